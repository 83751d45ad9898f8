#pragma once

#include "host/core/base/Types.h"
#include "host/ui/events/MouseInput.h"

#include <string>

class IControlView;
class PMString;

namespace host {

// What a user does to a widget, handled as the host handles it, for the test face and the
// runner. A widget that is hidden (itself or a container above it) or disabled (likewise)
// takes no input, and neither does a kind that has no such input; each answers kSuccess, or
// kFailure with `refusal` saying why and nothing changed. Every change notifies, so observers
// hear it inside the call.

// Whether the widget takes input now (it and every container above it visible and enabled);
// false with `refusal` saying why.
bool CanTakeInput(const IControlView* widget, std::string& refusal);

// A click goes to the widget's event handler when it has one (SendClick: any widget, any kind
// of click). Otherwise the host handles the kind: a check box toggles (a mixed one turns on); a
// radio button turns on (its cluster follows); a button is pressed (PressButton); an icon check
// box toggles its boolean state; a shift-click is a click and a double click two clicks.
[[nodiscard]] ErrorCode ClickWidget(IControlView* widget, std::string& refusal,
                                    ClickKind kind = ClickKind::kClick);

// An edit, number, measurement or combo box gets the whole text at once, not translatable: one
// text change for observers. A number or measurement box with a range (NumberRange) refuses a
// text it does not take as the host does: an error alert naming the box and its range, the
// box's text unchanged, kFailure with `refusal` the alert's words.
[[nodiscard]] ErrorCode TypeIntoWidget(IControlView* widget, const PMString& text,
                                       std::string& refusal);

// A drop-down or combo box selects the entry; an index outside the list is refused.
[[nodiscard]] ErrorCode ChooseListEntry(IControlView* widget, int32 index, std::string& refusal);

// A button press: kTurnedOnMessage on the button's subject for the tri-state protocol, then
// for the boolean protocol (observers attach to buttons with either); the states stay.
void PressButton(IControlView* button);

}  // namespace host
