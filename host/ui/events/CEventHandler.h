#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/events/IEventHandler.h"

// The host's event handler base: it handles nothing (every operation answers false, the focus
// notices do nothing) and passes a platform event on to CallSysEventHandler, which handles
// nothing either. Handlers derive from it and override what they handle.
class CEventHandler : public CPMUnknown<IEventHandler> {
public:
    explicit CEventHandler(IPMUnknown* boss) : CPMUnknown<IEventHandler>(boss) {}

    bool16 CanHaveKeyFocus() const override;

    bool16 LButtonDn(IEvent* e) override;
    bool16 RButtonDn(IEvent* e) override;
    bool16 LButtonUp(IEvent* e) override;
    bool16 RButtonUp(IEvent* e) override;
    bool16 ButtonDblClk(IEvent* e) override;
    bool16 MouseWheel(IEvent* e) override;
    bool16 MouseMove(IEvent* e) override;
    bool16 MouseDrag(IEvent* e) override;
    bool16 MouseEnter(IEvent* e) override;
    bool16 MouseExit(IEvent* e) override;

    bool16 KeyDown(IEvent* e) override;
    bool16 KeyCmd(IEvent* e) override;
    bool16 KeyUp(IEvent* e) override;
    void KeyFocusGained() override;
    void KeyFocusLost() override;

    bool16 TabletEvent(IEvent* e) override;
    bool16 GestureEvent(IEvent* e) override;
    bool16 MultiTouchEvent(IEvent* e) override;

    bool16 Update(IEvent* e) override;
    bool16 PlatformEvent(IEvent* e) override;
    bool16 CallSysEventHandler(IEvent* e) override;
};
