#include "runner/ScriptRunner.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/services/system/IProcessRunner.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialogUsers.h"

#include <ostream>

namespace vlhost {

namespace {

// A program's argument as a script would write it: in double quotes when it holds a space, a
// quote or a backslash, or is empty.
std::string quotedWord(const std::string& word)
{
    if (!word.empty() && word.find_first_of(" \t\"\\") == std::string::npos) {
        return word;
    }
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

void ScriptRunner::PrintNewStarts()
{
    InterfacePtr<IProcessRunner> runner(GetExecutionContextSession(), IID_IPROCESSRUNNER);
    if (!runner) {
        return;
    }
    const bool allowed = host::HostEnvironment::GetActiveSettings().mStartPrograms;
    const std::vector<host::ProcessStart>& starts = runner->GetStarts();
    for (; mPrintedStarts < starts.size(); ++mPrintedStarts) {
        const host::ProcessStart& start = starts[mPrintedStarts];
        std::string command;
        for (const std::string& argument : start.mArguments) {
            command += (command.empty() ? "" : " ") + quotedWord(argument);
        }
        mOut << "start: " << command << "\n";
        if (allowed && !start.mStarted) {
            mOut << "warning: the program could not be started: " << command << "\n";
        }
    }
}

// A dialog or chooser is answered on the lines before the one that opens it. The first line
// after those answers that is not one more answer must open them all; when it opened none, or
// not all, the line did not do what the script expected of it (Place records with nothing to
// place into opens no dialog) and is refused. A mouse gesture opens its dialog when it ends.
bool ScriptRunner::CheckAnswersTaken(const Line& line, std::size_t number, std::string& problem)
{
    static const char* const kAnsweringVerbs[] = {"dialog", "chooser", "chooser-out",
                                                  "chooser-answer"};
    for (const char* verb : kAnsweringVerbs) {
        if (line.mVerb == verb) {
            if (mAnswersGivenAt == 0) {
                mAnswersGivenAt = number;
                mAnswersGivenVerb = line.mVerb;
            }
            return true;
        }
    }
    if (line.mVerb == "mouse-down" || line.mVerb == "mouse-drag") {
        return true;
    }
    InterfacePtr<IDialogUsers> users(GetExecutionContextSession(), UseDefaultIID());
    const int32 dialogs = users ? users->CountWaiting() : 0;
    host::ModalInteractions& modals = mHost.GetModals();
    const std::size_t choosers = modals.CountUnusedAnswers();
    const std::size_t givenAt = mAnswersGivenAt;
    mAnswersGivenAt = 0;
    if (dialogs == 0 && choosers == 0) {
        return true;
    }
    const std::string what = dialogs > 0 && choosers > 0 ? "the dialog and chooser"
                             : dialogs > 0               ? "the dialog"
                                                         : "the chooser";
    problem = what + " answered " +
              (givenAt > 0 ? "from line " + std::to_string(givenAt) : std::string("before")) +
              " did not open: nothing here opens " + (dialogs + choosers > 1 ? "them" : "it");
    // The run stops here: the answers no dialog took are withdrawn, not reported again when
    // the host stops.
    if (users) {
        users->DropWaiting();
    }
    modals.DropUnusedAnswers();
    return false;
}

}  // namespace vlhost
