/*
 * RunAndCheckLine wraps each line in a HeldFailures, clears the host's global error code,
 * dispatches through RunLine, then drains the host's problems, write outcomes and program starts
 * and checks the queued answers. Verbs() is a function-local static table built on first use and
 * shared by RunLine, which scans it in order for an exact name match, and by VerbNames, which
 * copies and sorts its names. A line counts as run only when its verb returns true, every queued
 * answer was taken and the test face reported nothing; otherwise `problem` gathers the verb's
 * reason and the reported failures.
 */
#include "host/core/commands/ErrorUtils.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/NearestNames.h"
#include "runner/ScriptRunner.h"
#include "runner/ScriptWords.h"

#include <algorithm>

// Running one line: its verb found in the table of verbs and run, then what it left taken in
// (the host's problems, writes and program starts, the answers before it, the test face's
// failures) to decide whether the line ran.
namespace vlhost {

namespace {

// While it lives, the failures the test face reports are held instead of going to the sink the
// host reports to, so that a refused line can give them as its reason.
class HeldFailures final : public host::FailureSink {
public:
    // ReportTo hands back the sink it replaces, kept in mPrevious so the destructor can put it
    // back; copying is deleted so that restoring and forwarding happen once.
    explicit HeldFailures(host::TestHost& host) : mHost(host), mPrevious(host.ReportTo(*this)) {}
    HeldFailures(const HeldFailures&) = delete;
    HeldFailures& operator=(const HeldFailures&) = delete;
    // RunAndCheckLine always calls Take before returning, so the destructor normally only restores
    // the previous sink; anything held but not taken is still passed on rather than lost.
    ~HeldFailures() { Forward(); }

    // Failures are appended in the order they arrive, and Take joins them in that order.
    void Fail(const std::string& message) override { mHeld.push_back(message); }

    // The failures held, joined with "; ", and none held any more.
    std::string Take()
    {
        // For held messages "a" and "b" this gives "a; b"; with none held it gives an empty
        // string, which RunAndCheckLine reads as nothing reported.
        std::string joined;
        for (const std::string& message : mHeld) {
            joined += (joined.empty() ? "" : "; ") + message;
        }
        mHeld.clear();
        return joined;
    }

private:
    // What was not taken goes where failures went before.
    void Forward()
    {
        // The previous sink is restored before the held messages are replayed, so they reach it
        // instead of being held here again.
        mHost.ReportTo(mPrevious);
        for (const std::string& message : mHeld) {
            mPrevious.Fail(message);
        }
    }

    host::TestHost& mHost;
    // A reference, so the sink it names must outlive this object.
    host::FailureSink& mPrevious;
    std::vector<std::string> mHeld;
};

}  // namespace

// `number` is the script line's number; CheckAnswersTaken records it as the line where answers
// were first given.
bool ScriptRunner::RunAndCheckLine(const Line& line, std::size_t number, std::string& problem)
{
    // Made first so that failures reported by every later step, including the drains after the
    // verb, are held for this line.
    HeldFailures failures(mHost);
    // A refusal's cause is this line's: what an earlier line left is cleared.
    mHost.Call([] { ErrorUtils::PMSetGlobalErrorCode(kSuccess); });
    // The drains below run whether or not the verb succeeded, so a refused line's problems, writes
    // and starts are still printed and counted.
    bool ran = RunLine(line, problem);
    PrintNewProblems();
    CountNewWriteOutcomes();
    PrintNewStarts();
    std::string unopened;
    // Called even after a failed verb because it also resets mAnswersGivenAt and withdraws untaken
    // answers; its message goes to its own string so it cannot overwrite a reason the verb already
    // gave.
    const bool answersTaken = CheckAnswersTaken(line, number, unopened);
    // Only a line the verb accepted takes the unopened-answer message as its reason.
    if (ran && !answersTaken) {
        ran = false;
        problem = unopened;
    }
    // What the test face reports while the line runs (a dialog whose OK or step was
    // refused, a dialog no answer was queued for) refuses the line: the lines after it
    // would act on what it did not do.
    const std::string reported = failures.Take();
    // Any report refuses a line the verb accepted, even though the verb itself returned true.
    if (ran && !reported.empty()) {
        ran = false;
    }
    // For a verb reason "x" and a report "y" the problem becomes "x; y"; with no reason and no
    // report it becomes "refused".
    if (!ran) {
        // The test face's own report is the reason when the verb gave none.
        if (problem.empty()) {
            problem = reported.empty() ? "refused" : reported;
        } else if (!reported.empty()) {
            problem += "; " + reported;
        }
    }
    return ran;
}

// A verb with the member that runs it, that verb alone: what a line's verb runs is decided here
// and nowhere else.
struct ScriptRunner::Verb {
    const char* mName;
    // A pointer to a member function with the signature every run method shares, called on this
    // object through ->*.
    bool (ScriptRunner::*mRun)(const Line& line, std::string& problem);
};

const std::vector<ScriptRunner::Verb>& ScriptRunner::Verbs()
{
    // Built once on the first call; RunLine compares names exactly and stops at the first entry
    // that matches, so a line's verb must equal one name in full.
    static const std::vector<Verb> kVerbs = {
        {"swatch", &ScriptRunner::RunSwatch},
        {"graphic-attribute", &ScriptRunner::RunGraphicAttribute},
        {"image", &ScriptRunner::RunImage},
        {"place", &ScriptRunner::RunPlace},
        {"update-link", &ScriptRunner::RunUpdateLink},
        {"print-swatches", &ScriptRunner::RunPrintSwatches},
        {"print-links", &ScriptRunner::RunPrintLinks},
        {"print-attributes", &ScriptRunner::RunPrintAttributes},
        {"new", &ScriptRunner::RunNew},
        {"open", &ScriptRunner::RunOpen},
        {"save", &ScriptRunner::RunSave},
        {"close", &ScriptRunner::RunClose},
        {"undo", &ScriptRunner::RunUndo},
        {"redo", &ScriptRunner::RunRedo},
        {"undo-history", &ScriptRunner::RunUndoHistory},
        {"print", &ScriptRunner::RunPrint},
        {"spread", &ScriptRunner::RunSpread},
        {"layer", &ScriptRunner::RunLayer},
        {"hide-layer", &ScriptRunner::RunHideLayer},
        {"show-layer", &ScriptRunner::RunShowLayer},
        {"actions", &ScriptRunner::RunActions},
        {"action", &ScriptRunner::RunAction},
        {"dialog", &ScriptRunner::RunDialog},
        {"chooser-out", &ScriptRunner::RunChooserOut},
        {"chooser", &ScriptRunner::RunChooser},
        {"tools", &ScriptRunner::RunTools},
        {"tool", &ScriptRunner::RunTool},
        {"mouse-down", &ScriptRunner::RunMouseDown},
        {"mouse-drag", &ScriptRunner::RunMouseDrag},
        {"mouse-up", &ScriptRunner::RunMouseUp},
        {"tool-options", &ScriptRunner::RunToolOptions},
        {"panels", &ScriptRunner::RunPanels},
        {"show-panel", &ScriptRunner::RunShowPanel},
        {"hide-panel", &ScriptRunner::RunHidePanel},
        {"resize-panel", &ScriptRunner::RunResizePanel},
        {"print-panel", &ScriptRunner::RunPrintPanel},
        {"click", &ScriptRunner::RunClick},
        {"select-rows", &ScriptRunner::RunSelectRows},
        {"choose-entry", &ScriptRunner::RunChooseEntry},
        {"double-click-row", &ScriptRunner::RunDoubleClickRow},
        {"choose", &ScriptRunner::ChooseNamedEntryInPanel},
        {"chooser-answer", &ScriptRunner::RunChooserAnswer},
        {"type-in", &ScriptRunner::RunTypeIn},
        {"units", &ScriptRunner::RunUnits},
        {"active-layer", &ScriptRunner::RunActiveLayer},
        {"print-texts", &ScriptRunner::RunPrintTexts},
        {"click-in-row", &ScriptRunner::RunClickInRow},
        {"menus", &ScriptRunner::RunMenus},
        {"menu", &ScriptRunner::RunMenu},
        {"choose-menu", &ScriptRunner::RunChooseMenu},
        {"preflight-rules", &ScriptRunner::RunPreflightRules},
        {"script-method", &ScriptRunner::RunScriptMethod},
        {"script-property", &ScriptRunner::RunScriptProperty},
        {"decode-image", &ScriptRunner::RunDecodeImage},
        {"snapshot", &ScriptRunner::RunSnapshot},
        {"thumbnail", &ScriptRunner::RunThumbnail},
        {"template-preview", &ScriptRunner::RunTemplatePreview},
        {"draw-panel", &ScriptRunner::RunDrawPanel},
        {"overset-option", &ScriptRunner::RunOversetOption},
        {"resolve-overset", &ScriptRunner::RunResolveOverset},
        {"resize-option", &ScriptRunner::RunResizeOption},
        {"fit-frame", &ScriptRunner::RunFitFrame},
        {"delete-blank", &ScriptRunner::RunDeleteBlank},
        {"print-frame-definition", &ScriptRunner::PrintFrameDefinitions},
        {"session-data", &ScriptRunner::RunSessionData},
        {"bind", &ScriptRunner::RunBind},
        {"bind-text", &ScriptRunner::RunBindText},
        {"fit", &ScriptRunner::RunFit},
        {"print-fields", &ScriptRunner::RunPrintFields},
        {"insert-text-field", &ScriptRunner::RunInsertTextField},
        {"update-text-field", &ScriptRunner::RunUpdateTextField},
        {"insert-fields", &ScriptRunner::RunInsertFields},
        {"place-field", &ScriptRunner::RunPlaceField},
        {"check-document", &ScriptRunner::RunCheckDocument},
        {"draw-marks", &ScriptRunner::RunDrawMarks},
        {"select-element", &ScriptRunner::RunSelectElement},
        {"print-marks", &ScriptRunner::RunPrintMarks},
        {"output-package", &ScriptRunner::RunOutputPackage},
        {"excel-report", &ScriptRunner::RunExcelReport},
        {"apply-fields", &ScriptRunner::RunApplyFields},
        {"print-selected-fields", &ScriptRunner::RunPrintSelectedFields},
        {"delete-links", &ScriptRunner::RunDeleteLinks},
        {"selection-resize-option", &ScriptRunner::RunSelectionResizeOption},
        {"graphic-frame", &ScriptRunner::RunGraphicFrame},
        {"text-frame", &ScriptRunner::RunTextFrame},
        {"rectangle", &ScriptRunner::RunRectangle},
        {"type", &ScriptRunner::RunType},
        {"replace", &ScriptRunner::RunReplace},
        {"mark", &ScriptRunner::RunMark},
        {"fill", &ScriptRunner::RunFill},
        {"print-story", &ScriptRunner::RunPrintStory},
        {"table", &ScriptRunner::RunTable},
        {"type-cell", &ScriptRunner::RunTypeCell},
        {"select-cell", &ScriptRunner::RunSelectCell},
        {"tag-table", &ScriptRunner::RunTagTable},
        {"link", &ScriptRunner::RunLink},
        {"columns", &ScriptRunner::RunColumns},
        {"text-attribute", &ScriptRunner::RunTextAttribute},
        {"print-columns", &ScriptRunner::RunPrintColumns},
        {"select", &ScriptRunner::RunSelect},
        {"select-add", &ScriptRunner::RunSelectAdd},
        {"deselect", &ScriptRunner::RunDeselect},
        {"select-none", &ScriptRunner::RunSelectNone},
        {"select-all", &ScriptRunner::RunSelectAll},
        {"select-text", &ScriptRunner::RunSelectText},
        {"copy", &ScriptRunner::RunCopy},
        {"cut", &ScriptRunner::RunCut},
        {"paste", &ScriptRunner::RunPaste},
        {"send-to-back", &ScriptRunner::RunSendToBack},
        {"print-selection", &ScriptRunner::RunPrintSelection},
        {"name-selected", &ScriptRunner::RunNameSelected},
        {"tag", &ScriptRunner::RunTag},
        {"retag", &ScriptRunner::RunRetag},
        {"untag", &ScriptRunner::RunUntag},
        {"attribute", &ScriptRunner::RunAttribute},
        {"print-structure", &ScriptRunner::RunPrintStructure},
        {"group", &ScriptRunner::RunGroup},
        {"move", &ScriptRunner::RunMove},
        {"move-to", &ScriptRunner::RunMoveTo},
        {"scale", &ScriptRunner::RunScale},
        {"resize", &ScriptRunner::RunResize},
        {"duplicate", &ScriptRunner::RunDuplicate},
        {"delete", &ScriptRunner::RunDelete},
    };
    return kVerbs;
}

std::vector<std::string> ScriptRunner::VerbNames()
{
    std::vector<std::string> names;
    for (const Verb& verb : Verbs()) {
        names.emplace_back(verb.mName);
    }
    // The sort works on a copy, leaving the table in the order RunLine scans.
    std::sort(names.begin(), names.end());
    return names;
}

bool ScriptRunner::RunLine(const Line& line, std::string& problem)
{
    std::vector<std::string> known;
    // `known` collects each name passed over; on a miss the loop never returns early, so it ends
    // up holding every name in the table.
    for (const Verb& verb : Verbs()) {
        if (line.mVerb == verb.mName) {
            return (this->*verb.mRun)(line, problem);
        }
        known.emplace_back(verb.mName);
    }
    // When NearestWords offers no candidate, the message points to the help listing instead of
    // suggesting a verb.
    const std::vector<std::string> nearest = NearestWords(line.mVerb, known);
    problem =
        "unknown verb" + (nearest.empty() ? std::string(" (the verbs: vlhost --help)")
                                          : ": did you mean " + JoinQuoted(nearest, " or ") + "?");
    return false;
}

}  // namespace vlhost
