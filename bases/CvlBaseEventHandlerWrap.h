#pragma once

#include "host/ui/events/CEventHandler.h"

// The base of the plug-in's row event handlers that add behaviour (usually to a double click)
// to a tree row while its ordinary handler keeps doing the rest. The row's boss aggregates the
// ordinary handler under an interface ID of its own, which the derived class gives; every
// operation from CanHaveKeyFocus to KeyUp goes to that handler with the same event and answers
// what it answers. Mouse-exit, tablet, gesture and multi-touch events keep the host's default
// (they never reach the ordinary handler), the two focus notices after KeyUp do nothing, and the
// operations after the destructor stay the host's. A boss without the ordinary handler handles
// nothing: every forwarded operation answers false.
class CvlBaseEventHandlerWrap : public CEventHandler {
public:
    CvlBaseEventHandlerWrap(IPMUnknown* boss, PMIID wrappedIID)
        : CEventHandler(boss), mWrappedIID(wrappedIID)
    {}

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

    bool16 KeyDown(IEvent* e) override;
    bool16 KeyCmd(IEvent* e) override;
    bool16 KeyUp(IEvent* e) override;
    void KeyFocusGained() override {}
    void KeyFocusLost() override {}

    PMIID GetWrappedIID() const { return mWrappedIID; }

protected:
    // The ordinary handler's answer to the operation; false when the boss has none.
    bool16 Forward(bool16 (IEventHandler::*operation)(IEvent*), IEvent* e) const;

private:
    PMIID mWrappedIID;
};
