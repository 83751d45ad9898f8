#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"

// A user's input event as the host hands it to an event handler: its kind, where the mouse is
// (in window coordinates: see IControlView::LocalToWindow), the modifier keys and, for a button
// press, how many clicks it counts. The host owns the event for the handler call.
class IEvent {
public:
    enum EventType : int32 {
        kLButtonDn,
        kLButtonUp,
        kButtonDblClk,
        kMouseMove,
        kMouseExit,
        kKeyDown,
        kKeyUp,
    };

    virtual ~IEvent() = default;

    virtual EventType GetType() const = 0;
    virtual PMPoint GlobalWhere() const = 0;
    virtual bool16 ShiftKeyDown() const = 0;
    virtual bool16 CmdKeyDown() const = 0;
    // 1 for a single press, 2 for the second press of a double click; 0 for other events.
    virtual int32 GetClickCount() const = 0;
};
