#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/ui/dialogs/DialogInput.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/dialogs/IDialogUsers.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/WidgetInput.h"
#include "runner/ScriptWords.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

namespace vlhost {

namespace {

// One thing the user does in a dialog before its last button.
struct DialogStep {
    std::string mAction;  // "click", "type" or "choose"
    WidgetID mWidget;
    std::string mValue;
};

// Does one step in the dialog; kFailure with `why` when the user could not.
ErrorCode doStep(IDialog& dialog, const DialogStep& step, std::string& why)
{
    InterfacePtr<IPanelControlData> tree(dialog.GetDialogPanel(), UseDefaultIID());
    IControlView* widget =
        tree ? tree->FindWidget(step.mWidget, IPanelControlData::kWholeTree) : nullptr;
    if (!widget) {
        why = "no such widget";
        return kFailure;
    }
    if (step.mAction == "click") {
        return host::ClickWidget(widget, why);
    }
    if (step.mAction == "type") {
        return host::TypeIntoWidget(widget, PMString(step.mValue), why);
    }
    int32 index = 0;
    std::string problem;
    if (!ReadCount(step.mValue, index, problem)) {
        why = problem;
        return kFailure;
    }
    return host::ChooseListEntry(widget, index, why);
}

}  // namespace

// dialog VIEW STEP... ok|cancel: answers the next modal dialog of the view. Each step is
// "click WIDGET", "type WIDGET TEXT" (one word) or "choose WIDGET INDEX"; IDs in decimal or
// 0x.... When the dialog opens, the steps run in order, then OK or Cancel; the runner writes
// "dialog VIEW: OK", "Cancel", or the widget an OK's validation refused. A step the dialog
// refuses, or a refused OK, cancels the dialog and refuses the line that opened it, with the
// words of the alert the step or the OK raised (or the step's or widget's failure): the run
// stops there.
bool ScriptRunner::RunDialog(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    uint32 view = 0;
    if (words.size() < 2 || !ReadID(words.front(), view) ||
        (words.back() != "ok" && words.back() != "cancel")) {
        problem = "takes VIEW, steps, and ok or cancel";
        return false;
    }
    std::vector<DialogStep> steps;
    for (std::size_t i = 1; i + 1 < words.size();) {
        const std::string& action = words[i];
        const bool hasValue = action == "type" || action == "choose";
        uint32 widget = 0;
        if ((action != "click" && !hasValue) || i + (hasValue ? 2 : 1) >= words.size() ||
            !ReadID(words[i + 1], widget)) {
            problem = "cannot read the step \"" + action +
                      "\": click WIDGET, type WIDGET TEXT "
                      "or choose WIDGET INDEX";
            return false;
        }
        steps.push_back({action, WidgetID(widget), hasValue ? words[i + 2] : std::string()});
        i += hasValue ? 3 : 2;
    }
    InterfacePtr<IDialogUsers> users(mHost.GetSession(), UseDefaultIID());
    if (!users) {
        problem = "the host has no dialog users";
        return false;
    }
    const bool ok = words.back() == "ok";
    users->Expect(RsrcID(view), [this, steps, ok](IDialog& dialog) {
        std::ostringstream name;
        name << "dialog " << dialog.GetResourceID().Get();
        InterfacePtr<IDialogUsers> users(mHost.GetSession(), UseDefaultIID());
        for (const DialogStep& step : steps) {
            std::string why;
            const std::size_t alertsBeforeStep = mAlertsShown;
            if (doStep(dialog, step, why) != kSuccess) {
                std::ostringstream failure;
                failure << name.str() << ": cannot " << step.mAction << " " << step.mWidget << ": "
                        << why;
                // A box that refuses what was typed says why in an alert: the line that opened
                // the dialog is refused with its words, as for a refused OK.
                if (mAlertsShown > alertsBeforeStep) {
                    mOut << "  " << failure.str() << "\n";
                    users->ReportFailure(mLastAlertText);
                    host::PressDialogButton(dialog, false);
                    return;
                }
                users->ReportFailure(failure.str());
                host::PressDialogButton(dialog, false);
                return;
            }
        }
        const std::size_t alertsBefore = mAlertsShown;
        const WidgetID refused = host::PressDialogButton(dialog, ok);
        if (refused.IsValid()) {
            std::ostringstream failure;
            failure << name.str() << ": OK refused, the widget " << refused;
            mOut << "  " << failure.str() << "\n";
            // The alert the dialog's check raised says why in the user's words; the line that
            // opened the dialog is refused with them.
            users->ReportFailure(mAlertsShown > alertsBefore ? mLastAlertText : failure.str());
            host::PressDialogButton(dialog, false);
            return;
        }
        mOut << "  " << name.str() << ": " << (ok ? "OK" : "Cancel") << "\n";
    });
    return true;
}

// chooser-out PATH|cancel: the next file or folder chooser answered with PATH, a file the
// script writes (its folder made when missing), or cancelled.
bool ScriptRunner::RunChooserOut(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (words.size() != 1) {
        problem = "takes a path or cancel";
        return false;
    }
    if (words[0] == "cancel") {
        mHost.QueueChooserCancel();
        return true;
    }
    if (std::filesystem::path(words[0]).filename().empty()) {
        problem = "cannot use the path \"" + words[0] + "\"";
        return false;
    }
    mHost.QueueChooserAnswer(WritePathOf(words[0]));
    return true;
}

}  // namespace vlhost
