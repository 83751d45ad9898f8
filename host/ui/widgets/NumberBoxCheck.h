#pragma once

#include "host/core/base/TypedID.h"

#include <string>

class IControlView;

// The host's own check of number and measurement boxes that have a range (NumberRange, from
// the view resource): what is no number, not finite or out of range is refused with the words
// of an error alert that names the box and its range.
namespace host {

// The alert's words when `box` has a range that refuses `text`; empty when it takes it, or
// the box has no range.
std::string DescribeRefusedBoxText(const IControlView* box, const std::string& text);

// When a dialog's OK is pressed (before the dialog's controller validates): the first shown
// and enabled box below `panel`, in tree order, whose text its range refuses. Answers its
// widget ID, with `alert` the words of the error alert; the null widget ID when every box takes
// its text (a hidden or disabled box is not the user's to mend and is not checked).
WidgetID FindRefusedNumberBox(IControlView* panel, std::string& alert);

}  // namespace host
