#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IEvent;

// What a widget does with the user's input. The host hands each event to the event handler of
// the widget under the mouse (see MouseInput); each operation answers whether it handled the
// event. A widget without one gets the host's own handling of its kind (see ClickWidget).
//
// The operations in slot order: CanHaveKeyFocus, the mouse operations LButtonDn to MouseExit,
// the key operations KeyDown to KeyUp, the two focus notices right after KeyUp, TabletEvent,
// GestureEvent, MultiTouchEvent; then the destructor; then Update, PlatformEvent and
// CallSysEventHandler. A handler that wraps another (a row's handler adding a double click)
// forwards the operations between Release and the destructor.
class IEventHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IEVENTHANDLER;

    virtual bool16 CanHaveKeyFocus() const = 0;

    virtual bool16 LButtonDn(IEvent* e) = 0;
    virtual bool16 RButtonDn(IEvent* e) = 0;
    virtual bool16 LButtonUp(IEvent* e) = 0;
    virtual bool16 RButtonUp(IEvent* e) = 0;
    // The second press of a double click; the first came as LButtonDn and LButtonUp.
    virtual bool16 ButtonDblClk(IEvent* e) = 0;
    virtual bool16 MouseWheel(IEvent* e) = 0;
    virtual bool16 MouseMove(IEvent* e) = 0;
    virtual bool16 MouseDrag(IEvent* e) = 0;
    virtual bool16 MouseEnter(IEvent* e) = 0;
    virtual bool16 MouseExit(IEvent* e) = 0;

    virtual bool16 KeyDown(IEvent* e) = 0;
    virtual bool16 KeyCmd(IEvent* e) = 0;
    virtual bool16 KeyUp(IEvent* e) = 0;
    virtual void KeyFocusGained() = 0;
    virtual void KeyFocusLost() = 0;

    virtual bool16 TabletEvent(IEvent* e) = 0;
    virtual bool16 GestureEvent(IEvent* e) = 0;
    virtual bool16 MultiTouchEvent(IEvent* e) = 0;

    ~IEventHandler() override = default;

    // The widget must be drawn again.
    virtual bool16 Update(IEvent* e) = 0;
    // An event the host has no operation for; the host's version passes it on to
    // CallSysEventHandler.
    virtual bool16 PlatformEvent(IEvent* e) = 0;
    // Hands the event to the operating system's own handling (none here).
    virtual bool16 CallSysEventHandler(IEvent* e) = 0;
};
