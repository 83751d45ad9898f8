#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/dialogs/IDialog.h"

namespace host {

// The test face's user at an open dialog: a WidgetRobot over the dialog's widget tree, with the
// dialog's buttons (PressDialogButton: its OK or Cancel button when its view has one, which the
// dialog observer hears as from a user, else the dialog directly); each is one call into the
// host.
class DialogRobot : public WidgetRobot {
public:
    DialogRobot(TestHost& host, IDialog& dialog);

    IDialog& GetDialog() const { return *mDialog; }

    // The widget the controller's validation refused (the dialog stays open, to be corrected
    // and confirmed again or cancelled), or the null widget ID when the dialog applied and
    // closed. Fails the test when the dialog is not open, or when the press neither closed the
    // dialog nor was refused (an observer that does not call CDialogObserver's versions).
    WidgetID Ok();
    void Cancel();

private:
    TestHost& mHost;
    InterfacePtr<IDialog> mDialog;
};

}  // namespace host
