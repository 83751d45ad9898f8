/*
 * Passes a row's events on to an ordinary event handler aggregated on the same boss under
 * mWrappedIID, so a derived handler overrides only the operations it changes and calls this base
 * for the rest. Every event operation goes through Forward with a pointer to the matching
 * IEventHandler member. Nothing is cached, so the handler is looked up again on each call.
 */
#include "bases/CvlBaseEventHandlerWrap.h"

#include "host/core/objectmodel/InterfacePtr.h"

bool16 CvlBaseEventHandlerWrap::Forward(bool16 (IEventHandler::*operation)(IEvent*),
                                        IEvent* e) const
{
    // Held for the call: the ordinary handler may make the tree drop this row.
    InterfacePtr<IEventHandler> wrapped(this, mWrappedIID);
    // Calls the chosen member on the wrapped handler: &IEventHandler::ButtonDblClk, for example,
    // runs that handler's ButtonDblClk with the same event and answers its result.
    return wrapped ? ((*wrapped).*operation)(e) : kFalse;
}

// Not routed through Forward because it takes no event; it likewise answers false without the
// wrapped handler.
bool16 CvlBaseEventHandlerWrap::CanHaveKeyFocus() const
{
    InterfacePtr<IEventHandler> wrapped(this, mWrappedIID);
    return wrapped ? wrapped->CanHaveKeyFocus() : kFalse;
}

bool16 CvlBaseEventHandlerWrap::LButtonDn(IEvent* e)
{
    return Forward(&IEventHandler::LButtonDn, e);
}

bool16 CvlBaseEventHandlerWrap::RButtonDn(IEvent* e)
{
    return Forward(&IEventHandler::RButtonDn, e);
}

bool16 CvlBaseEventHandlerWrap::LButtonUp(IEvent* e)
{
    return Forward(&IEventHandler::LButtonUp, e);
}

bool16 CvlBaseEventHandlerWrap::RButtonUp(IEvent* e)
{
    return Forward(&IEventHandler::RButtonUp, e);
}

bool16 CvlBaseEventHandlerWrap::ButtonDblClk(IEvent* e)
{
    return Forward(&IEventHandler::ButtonDblClk, e);
}

bool16 CvlBaseEventHandlerWrap::MouseWheel(IEvent* e)
{
    return Forward(&IEventHandler::MouseWheel, e);
}

bool16 CvlBaseEventHandlerWrap::MouseMove(IEvent* e)
{
    return Forward(&IEventHandler::MouseMove, e);
}

bool16 CvlBaseEventHandlerWrap::MouseDrag(IEvent* e)
{
    return Forward(&IEventHandler::MouseDrag, e);
}

bool16 CvlBaseEventHandlerWrap::MouseEnter(IEvent* e)
{
    return Forward(&IEventHandler::MouseEnter, e);
}

bool16 CvlBaseEventHandlerWrap::KeyDown(IEvent* e)
{
    return Forward(&IEventHandler::KeyDown, e);
}

bool16 CvlBaseEventHandlerWrap::KeyCmd(IEvent* e)
{
    return Forward(&IEventHandler::KeyCmd, e);
}

bool16 CvlBaseEventHandlerWrap::KeyUp(IEvent* e)
{
    return Forward(&IEventHandler::KeyUp, e);
}
