/*
 * Presses a dialog's OK or Cancel button inside host.Call and checks the outcome with GoogleTest,
 * judging by whether the dialog is still open afterwards. Ok answers the refused widget ID, or the
 * null ID when the dialog closed.
 */
#include "host/testkit/DialogRobot.h"

#include "host/testkit/TestHost.h"
#include "host/ui/dialogs/DialogInput.h"

#include <gtest/gtest.h>

namespace host {

DialogRobot::DialogRobot(TestHost& host, IDialog& dialog)
    : WidgetRobot(host, dialog.GetDialogPanel()), mHost(host), mDialog(&dialog, UseDefaultIID())
{}

WidgetID DialogRobot::Ok()
{
    if (!mDialog->IsOpen()) {
        ADD_FAILURE() << "OK on a dialog that is not open (view " << mDialog->GetResourceID()
                      << ")";
        return WidgetID();
    }
    // The press's answer is kept, and used only if the dialog is still open after the press.
    const WidgetID refused = mHost.Call([&] { return PressDialogButton(*mDialog, true); });
    if (!mDialog->IsOpen()) {
        return WidgetID();
    }
    // A dialog left open with no refused widget is a non-fatal failure, and the invalid ID is
    // still answered.
    EXPECT_TRUE(refused.IsValid())
        << "OK neither closed the dialog of view " << mDialog->GetResourceID()
        << " nor was refused: does its observer call "
           "CDialogObserver's versions?";
    return refused;
}

void DialogRobot::Cancel()
{
    if (!mDialog->IsOpen()) {
        ADD_FAILURE() << "Cancel on a dialog that is not open (view " << mDialog->GetResourceID()
                      << ")";
        return;
    }
    // The press's result is ignored here; only whether the dialog is still open decides.
    mHost.Call([&] { PressDialogButton(*mDialog, false); });
    EXPECT_FALSE(mDialog->IsOpen())
        << "Cancel did not close the dialog of view " << mDialog->GetResourceID();
}

}  // namespace host
