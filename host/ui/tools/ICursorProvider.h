#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/tools/CursorChoice.h"

class IControlView;

// The cursor a tool shows over a view (on the tool's boss). The host asks the active tool's
// provider whenever the mouse moves over a layout view, and on each press and drag, and keeps
// the answer as the current cursor (ICursorMgr).
class ICursorProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICURSORPROVIDER;

    // `globalWhere` is in window coordinates; `view` is the view under the mouse.
    virtual CursorChoice GetCursor(const PMPoint& globalWhere, const IControlView* view) = 0;
};
