/*
 * Gives every event handler operation a default: each event answers kFalse (not handled) and the
 * focus notices do nothing. A derived handler therefore overrides only what it handles and leaves
 * the rest to the host.
 */
#include "host/ui/events/CEventHandler.h"

// There is no key focus by default; a handler that wants keyboard input must answer true here.
bool16 CEventHandler::CanHaveKeyFocus() const
{
    return kFalse;
}

bool16 CEventHandler::LButtonDn(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::RButtonDn(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::LButtonUp(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::RButtonUp(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::ButtonDblClk(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MouseWheel(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MouseMove(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MouseDrag(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MouseEnter(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MouseExit(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::KeyDown(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::KeyCmd(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::KeyUp(IEvent*)
{
    return kFalse;
}

void CEventHandler::KeyFocusGained() {}

void CEventHandler::KeyFocusLost() {}

bool16 CEventHandler::TabletEvent(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::GestureEvent(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::MultiTouchEvent(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::Update(IEvent*)
{
    return kFalse;
}

bool16 CEventHandler::PlatformEvent(IEvent* e)
{
    // This is a virtual call, so a handler that overrides CallSysEventHandler also changes how
    // platform events end, without overriding PlatformEvent.
    return CallSysEventHandler(e);
}

bool16 CEventHandler::CallSysEventHandler(IEvent*)
{
    return kFalse;
}
