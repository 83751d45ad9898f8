#pragma once

#include "host/core/base/TypedID.h"

class IDialog;

namespace host {

// What a user does to an open dialog's buttons, for the test face and the runner: presses its
// OK (or Cancel) button when the dialog's view has one (kOKButtonWidgetID,
// kCancelButtonWidgetID; the dialog observer hears the press), else confirms (or cancels) the
// dialog directly. Answers the widget the validation refused, or the null widget ID (also for a
// cancel and for a dialog that is not open).
WidgetID PressDialogButton(IDialog& dialog, bool ok);

}  // namespace host
