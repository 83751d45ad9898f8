#pragma once

#include "host/testkit/WidgetState.h"

#include <string>

class IControlView;

namespace host {

// A panel as a person sees it, for the runner's print-panel. One line a widget that is shown
// (a hidden widget and what it holds are left out), indented two spaces a level:
//     check box 0x3b7d65 "Delete when blank" (0, 0, 200, 20) on
//     drop-down 0x3b7d68 (10, 40, 150, 60) entries ["Top left", "Top right"] selected "Top right"
//     hosted view 0x62c "F-210 Folding chair" (0, 0, 180, 20) colours #B22222 on white highlighted
//     panel 0x3b7c56 (0, 0, 200, 20) expanded
// The kind, the widget ID (what a script names it by), the shown text, the frame; on, off or
// mixed for a check box (never its picture; a push button's state is left out); the entries of
// a list with the text of the selected one ("nothing selected" when none is); the text and
// background colours of a widget that has its own (a name for black, white and the six pure
// colours, else #RRGGBB), in its current state; greyed for a disabled widget; whether a tree
// row is expanded and whether it is highlighted. A tree row's internal node description is not
// shown.
std::string DescribeShownWidget(const WidgetState& state);
std::string PrintShownWidgetTree(const IControlView* root);

// The colour as a name (black, white, red, green, blue, yellow, cyan, magenta) or #RRGGBB.
std::string DescribeColor(const RGBColor& color);

}  // namespace host
