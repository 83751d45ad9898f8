#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/ui/widgets/WidgetKind.h"

namespace host {

// The host's class for widgets of a kind (kPanelWidgetBoss, kCheckBoxWidgetBoss, ...).
ClassID StandardWidgetClass(WidgetKind kind);

// The interfaces every class of a widget of this kind must have, the kind's data and the
// control view, parent link and subject of every widget; a view resource naming a class of
// its own is checked against them.
TableRef<PMIID> RequiredWidgetInterfaces(WidgetKind kind);

}  // namespace host
