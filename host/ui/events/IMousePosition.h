#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// Where the session's mouse is, in window coordinates (see IControlView::LocalToWindow); on the
// session boss. The host's input handling moves it before it hands an event to a handler, and
// a drag moves it to the drop point before the drop. At first (0, 0).
class IMousePosition : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMOUSEPOSITION;

    virtual PMPoint Get() const = 0;
    // Host only.
    virtual void Set(const PMPoint& where) = 0;
};

// The session's current mouse position; (0, 0) when no host runs.
PMPoint GetMousePosition();
