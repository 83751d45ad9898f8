#pragma once

#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/tools/CursorChoice.h"

// The session's cursor (on the session boss): the one last asked of the active tool over a
// layout view ("no cursor" at first, and whenever no tool is active), and the cursor the host
// supplies itself to tools that ask (CToolCursorProvider; "no cursor" unless set).
class ICursorMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICURSORMGR;

    virtual CursorChoice GetCurrentCursor() const = 0;
    virtual CursorChoice GetHostCursor() const = 0;

    // Host only (the layout view's event handling and the test face).
    virtual void SetCurrentCursor(const CursorChoice& cursor) = 0;
    virtual void SetHostCursor(const CursorChoice& cursor) = 0;
};
