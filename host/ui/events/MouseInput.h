#pragma once

#include "host/core/geometry/PMPoint.h"

class IControlView;

namespace host {

// How a user clicks.
enum class ClickKind {
    kClick,
    // A click with the shift key held.
    kShiftClick,
    // Two clicks in a row: the second press comes as a double click.
    kDoubleClick,
};

// The centre of the widget, in window coordinates.
PMPoint GetWidgetCentre(const IControlView* widget);

// Moves the session's mouse (see IMousePosition).
void MoveMouseTo(const PMPoint& where);

// A user's click at the widget's centre, handed to the widget's event handler: the mouse moves
// there, then LButtonDn and LButtonUp (click count 1, shift held for a shift-click); a double
// click goes on with ButtonDblClk (click count 2) and LButtonUp. Each call is made whatever
// the one before answered. The handler is held for the calls, so it may release the widget.
// Answers false, sending nothing, when the widget has no event handler.
bool SendClick(IControlView* widget, ClickKind kind);

}  // namespace host
