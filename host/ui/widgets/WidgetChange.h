#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/IPMUnknown.h"

namespace host {

// Counts a redraw request on the widget that `widget` (any interface of it) belongs to;
// nothing for a boss without a control view.
void InvalidateWidget(const IPMUnknown* widget);

// Broadcasts `message` on the widget's own subject for `protocol`, changed by `data` (the
// widget's data interface that changed); nothing for a widget without a subject. The subject
// is held for the broadcast, so an observer that releases the widget does not end it early.
void BroadcastWidgetChange(const IPMUnknown* data, ClassID message, PMIID protocol);

}  // namespace host
