/*
 * Simulates a user's mouse clicks on widgets. SendClick finds the widget's event handler, moves
 * the session's mouse to the widget's centre and hands the handler a sequence of InputEvents.
 */
#include "host/ui/events/MouseInput.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/events/IEventHandler.h"
#include "host/ui/events/IMousePosition.h"
#include "host/ui/events/InputEvent.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

PMPoint GetWidgetCentre(const IControlView* widget)
{
    const PMRect frame = widget->GetFrame();
    // Halving the frame's size gives the centre in the widget's own coordinates; for example, a
    // 100 by 40 frame gives (50, 20), which LocalToWindow then maps to window coordinates.
    return widget->LocalToWindow(PMPoint(frame.Width() / 2, frame.Height() / 2));
}

void MoveMouseTo(const PMPoint& where)
{
    InterfacePtr<IMousePosition> mouse(GetExecutionContextSession(), UseDefaultIID());
    if (mouse) {
        mouse->Set(where);
    }
}

bool SendClick(IControlView* widget, ClickKind kind)
{
    InterfacePtr<IEventHandler> handler(widget, UseDefaultIID());
    if (!handler) {
        return false;
    }
    const PMPoint where = GetWidgetCentre(widget);
    const bool shift = kind == ClickKind::kShiftClick;
    // The mouse moves first, so a handler that reads GetMousePosition sees the click's point.
    MoveMouseTo(where);
    InputEvent down(IEvent::kLButtonDn, where, 1);
    handler->LButtonDn(&down.WithShift(shift));
    InputEvent up(IEvent::kLButtonUp, where);
    handler->LButtonUp(&up.WithShift(shift));
    // Only a double click goes on past the first press and release.
    if (kind != ClickKind::kDoubleClick) {
        return true;
    }
    InputEvent second(IEvent::kButtonDblClk, where, 2);
    handler->ButtonDblClk(&second);
    InputEvent secondUp(IEvent::kLButtonUp, where);
    handler->LButtonUp(&secondUp);
    return true;
}

}  // namespace host
