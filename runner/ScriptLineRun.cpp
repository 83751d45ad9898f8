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
    explicit HeldFailures(host::TestHost& host) : mHost(host), mPrevious(host.ReportTo(*this)) {}
    HeldFailures(const HeldFailures&) = delete;
    HeldFailures& operator=(const HeldFailures&) = delete;
    ~HeldFailures() { Forward(); }

    void Fail(const std::string& message) override { mHeld.push_back(message); }

    // The failures held, joined with "; ", and none held any more.
    std::string Take()
    {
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
        mHost.ReportTo(mPrevious);
        for (const std::string& message : mHeld) {
            mPrevious.Fail(message);
        }
    }

    host::TestHost& mHost;
    host::FailureSink& mPrevious;
    std::vector<std::string> mHeld;
};

}  // namespace

bool ScriptRunner::RunAndCheckLine(const Line& line, std::size_t number, std::string& problem)
{
    HeldFailures failures(mHost);
    // A refusal's cause is this line's: what an earlier line left is cleared.
    mHost.Call([] { ErrorUtils::PMSetGlobalErrorCode(kSuccess); });
    bool ran = RunLine(line, problem);
    PrintNewProblems();
    CountNewWriteOutcomes();
    PrintNewStarts();
    std::string unopened;
    const bool answersTaken = CheckAnswersTaken(line, number, unopened);
    if (ran && !answersTaken) {
        ran = false;
        problem = unopened;
    }
    // What the test face reports while the line runs (a dialog whose OK or step was
    // refused, a dialog no answer was queued for) refuses the line: the lines after it
    // would act on what it did not do.
    const std::string reported = failures.Take();
    if (ran && !reported.empty()) {
        ran = false;
    }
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

// Each verb with the member that runs it.
struct ScriptRunner::VerbGroup {
    bool (ScriptRunner::*mRun)(const Line& line, std::string& problem);
    std::vector<const char*> mVerbs;
};

const std::vector<ScriptRunner::VerbGroup>& ScriptRunner::Verbs()
{
    static const std::vector<VerbGroup> kVerbs = {
        {&ScriptRunner::RunGraphicsVerb,
         {"swatch", "graphic-attribute", "image", "place", "update-link", "print-swatches",
          "print-links", "print-attributes"}},
        {&ScriptRunner::RunDocumentVerb,
         {"new", "open", "save", "close", "undo", "redo", "undo-history", "print", "spread",
          "layer", "hide-layer", "show-layer"}},
        {&ScriptRunner::RunActionVerb, {"actions", "action"}},
        {&ScriptRunner::RunDialogVerb, {"dialog", "chooser-out"}},
        {&ScriptRunner::RunChooserVerb, {"chooser"}},
        {&ScriptRunner::RunToolVerb,
         {"tools", "tool", "mouse-down", "mouse-drag", "mouse-up", "tool-options"}},
        {&ScriptRunner::RunPaletteVerb,
         {"panels", "show-panel", "hide-panel", "resize-panel", "print-panel", "click",
          "select-rows", "choose-entry", "double-click-row", "choose", "chooser-answer"}},
        {&ScriptRunner::RunViewVerb, {"type-in", "units", "active-layer", "print-texts"}},
        {&ScriptRunner::RunRowVerb, {"click-in-row"}},
        {&ScriptRunner::RunMenuVerb, {"menus", "menu", "choose-menu"}},
        {&ScriptRunner::RunServiceVerb, {"preflight-rules", "script-method", "script-property"}},
        {&ScriptRunner::RunPictureVerb, {"decode-image", "snapshot"}},
        {&ScriptRunner::RunPictureControlVerb, {"thumbnail", "template-preview"}},
        {&ScriptRunner::RunPanelDrawingVerb, {"draw-panel"}},
        {&ScriptRunner::RunFrameVerb,
         {"overset-option", "resolve-overset", "resize-option", "fit-frame", "delete-blank",
          "print-frame-definition"}},
        {&ScriptRunner::RunDataFieldVerb,
         {"session-data", "bind", "bind-text", "fit", "print-fields", "insert-text-field",
          "update-text-field", "insert-fields", "place-field"}},
        {&ScriptRunner::RunDifferenceVerb,
         {"check-document", "draw-marks", "select-element", "print-marks"}},
        {&ScriptRunner::RunPackageVerb, {"output-package"}},
        {&ScriptRunner::RunReportVerb, {"excel-report"}},
        {&ScriptRunner::RunSuiteVerb,
         {"apply-fields", "print-selected-fields", "delete-links", "selection-resize-option"}},
        {&ScriptRunner::RunItemVerb, {"graphic-frame", "text-frame", "rectangle"}},
        {&ScriptRunner::RunTextVerb, {"type", "replace", "mark", "fill", "print-story"}},
        {&ScriptRunner::RunTableVerb, {"table", "type-cell", "select-cell", "tag-table"}},
        {&ScriptRunner::RunCompositionVerb, {"link", "columns", "text-attribute", "print-columns"}},
        {&ScriptRunner::RunSelectionVerb,
         {"select", "select-add", "deselect", "select-none", "select-all", "select-text", "copy",
          "cut", "paste", "send-to-back", "print-selection", "name-selected"}},
        {&ScriptRunner::RunXMLVerb, {"tag", "retag", "untag", "attribute", "print-structure"}},
        {&ScriptRunner::RunEditVerb,
         {"group", "move", "move-to", "scale", "resize", "duplicate", "delete"}},
    };
    return kVerbs;
}

std::vector<std::string> ScriptRunner::VerbNames()
{
    std::vector<std::string> names;
    for (const VerbGroup& group : Verbs()) {
        names.insert(names.end(), group.mVerbs.begin(), group.mVerbs.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool ScriptRunner::RunLine(const Line& line, std::string& problem)
{
    std::vector<std::string> known;
    for (const VerbGroup& group : Verbs()) {
        for (const char* verb : group.mVerbs) {
            if (line.mVerb == verb) {
                return (this->*group.mRun)(line, problem);
            }
            known.emplace_back(verb);
        }
    }
    const std::vector<std::string> nearest = NearestWords(line.mVerb, known);
    problem =
        "unknown verb" + (nearest.empty() ? std::string(" (the verbs: vlhost --help)")
                                          : ": did you mean " + JoinQuoted(nearest, " or ") + "?");
    return false;
}

}  // namespace vlhost
