#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "runner/ScriptRunner.h"

#include <ostream>

// What a run tells besides the lines' own output: the alerts and choosers shown, the host's
// problems, and the outcomes of the host's writes.
namespace vlhost {

namespace {

const char* alertKindWord(host::ModalKind kind)
{
    switch (kind) {
    case host::ModalKind::kInformationAlert:
        return "information";
    case host::ModalKind::kWarningAlert:
        return "warning";
    case host::ModalKind::kErrorAlert:
        return "error";
    case host::ModalKind::kModalAlert:
        return "modal";
    case host::ModalKind::kFileOpenChooser:
    case host::ModalKind::kFileSaveChooser:
    case host::ModalKind::kFolderChooser:
        return nullptr;
    }
    return nullptr;
}

}  // namespace

void ScriptRunner::PrintModal(const host::ModalRecord& record)
{
    const char* alertKind = alertKindWord(record.mKind);
    if (alertKind == nullptr) {
        mOut << "  " << record.mKind << " \"" << record.mText << "\"\n";
        return;
    }
    mOut << "alert: " << alertKind << ": " << record.mText;
    mLastAlertText = record.mText;
    ++mAlertsShown;
    if (record.mAnsweredFromQueue) {
        const int16 button = record.mAnswer.mButton;
        const bool named =
            button >= 1 && static_cast<std::size_t>(button) <= record.mButtons.size();
        mOut << " (answered "
             << (named ? "\"" + record.mButtons[button - 1] + "\""
                       : "button " + std::to_string(button))
             << ")";
    }
    mOut << "\n";
}

void ScriptRunner::PrintNewProblems()
{
    const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
    for (; mPrintedProblems < problems.size(); ++mPrintedProblems) {
        const std::string& problem = problems[mPrintedProblems];
        // A trace log warning is said once a run: a data file read again (each document that
        // comes to the front) repeats its warnings word for word.
        const bool told = mToldProblems.erase(mPrintedProblems) != 0;
        if (!told && (problem.rfind("[WARN] ", 0) != 0 || mWarnedOnce.insert(problem).second)) {
            mOut << "warning: " << problem << "\n";
        }
    }
}

void ScriptRunner::CountNewWriteOutcomes()
{
    for (const host::WriteOutcome& outcome : mOutputs.TakeNewOutcomes()) {
        if (outcome.mKind != host::WriteOutcomeKind::kNotWritten) {
            mPaths.NoteReplaced(outcome.mPath);
        }
    }
}

bool IsFileNotWritten(const std::string& problem)
{
    return problem.rfind("cannot write ", 0) == 0;
}

}  // namespace vlhost
