#include "runner/ScriptRunner.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IPageItemName.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "runner/InterruptedLine.h"
#include "runner/ScriptProgress.h"
#include "runner/ScriptWords.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <utility>

namespace vlhost {

// The largest script run (16 MiB): a session script is a few thousand lines; a larger file is
// refused by its size before it is read.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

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

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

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

ScriptRunner::ScriptRunner(host::TestHost& host, std::ostream& out, std::ostream& err,
                           const std::string& outputFolder)
    : mHost(host), mOut(out), mErr(err), mOutputFolder(outputFolder)
{
    mHost.GetModals().SetShowListener(
        [this](const host::ModalRecord& record) { PrintModal(record); });
}

ScriptRunner::~ScriptRunner()
{
    if (mHost.IsRunning()) {
        mHost.GetModals().SetShowListener({});
    }
}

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

// The run's last line: how far it got, what it saved and wrote, and how long it took.
static std::string DescribeRun(bool stopped, std::size_t stoppedAt, std::size_t linesRun,
                               int32 documentsSaved, std::size_t filesWritten,
                               std::size_t failedOutputs, double seconds)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", seconds);
    const auto counted = [](std::size_t count, const char* one, const char* many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    return (!stopped ? std::string("done: ")
                     : "stopped at line " + std::to_string(stoppedAt) + ": ") +
           counted(linesRun, "line run", "lines run") + ", " +
           counted(static_cast<std::size_t>(documentsSaved), "document saved", "documents saved") +
           ", " + counted(filesWritten, "file written", "files written") + ", " +
           (failedOutputs > 0 ? counted(failedOutputs, "output failed", "outputs failed") + ", "
                              : std::string()) +
           time;
}

int ScriptRunner::Run(const std::string& scriptPath)
{
    // What the host met while starting (a workspace file put aside) comes first.
    PrintNewProblems();
    std::string scriptError;
    std::string scriptText;
    if (host::ReadWholeFile(scriptPath, scriptText, scriptError, kMaxScriptBytes) != kSuccess) {
        mErr << "vlhost: " << scriptError << "\n";
        return 1;
    }
    // A byte-order mark, which many editors write at the start of a UTF-8 file, is no part of
    // the first line.
    if (scriptText.rfind(kByteOrderMark, 0) == 0) {
        scriptText.erase(0, sizeof kByteOrderMark - 1);
    }
    std::istringstream script(scriptText);
    mScriptFolder = std::filesystem::absolute(scriptPath).parent_path();
    mPaths = ScriptPaths(mScriptFolder.string(), mOutputFolder);
    std::vector<std::string> texts;
    for (std::string text; std::getline(script, text);) {
        texts.push_back(text);
    }
    int status = 0;
    std::size_t number = 0;
    std::size_t linesRun = 0;
    ScriptProgress progress(mProgress, texts.size());
    progress.ClearBefore(mOut);
    progress.ClearBefore(mErr);
    InterruptedLine interrupted;
    for (const std::string& text : texts) {
        progress.At(++number);
        interrupted.At(number);
        ScriptLineWords split;
        std::string problem;
        if (!split.Split(text, problem)) {
            mErr << scriptPath << ":" << number << ": " << problem << "\n";
            status = 1;
            break;
        }
        const std::vector<std::string>& words = split.GetWords();
        if (words.empty()) {
            continue;
        }
        Line line;
        line.mVerb = words.front();
        line.mWords.assign(words.begin() + 1, words.end());
        line.mSplit = std::move(split);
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
            mErr << scriptPath << ":" << number << ": " << line.mVerb << ": " << problem << "\n";
            status = 1;
            break;
        }
        // The summary counts the lines that ran, not the one refused.
        ++linesRun;
    }
    if (status == 0 && mAnswersGivenAt > 0) {
        // The script ended with answers no line after them opened.
        const std::size_t givenAt = mAnswersGivenAt;
        std::string unopened;
        if (!CheckAnswersTaken(Line{}, number, unopened)) {
            mErr << scriptPath << ":" << givenAt << ": " << mAnswersGivenVerb
                 << ": no line after it opens what it answers (the script ends first)\n";
            number = givenAt;
            status = 1;
        }
    }
    const double seconds = progress.GetSeconds();
    CountNewWriteOutcomes();
    mOut << DescribeRun(status != 0, number, linesRun, mDocumentsSaved, mPaths.CountFilesWritten(),
                        mOutputs.CountFailed(), seconds)
         << "\n";
    // A write that failed or an output step not done fails the run, though every line ran.
    return mOutputs.CountFailed() > 0 ? 1 : status;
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
          "layer"}},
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

// A step's name as the undo menu shows it (translated), followed by the name as stored when
// that is a localisation key: "Paste Without Record Links" (0x3b7c00kVLPaste...Key).
static std::string DescribeStepName(const std::string& name)
{
    const std::string shown = PMString(name).GetTranslatedString().GetUTF8String();
    return "\"" + shown + "\"" + (shown == name ? "" : " (" + name + ")");
}

std::string DescribeUndoHistory(const host::UndoHistory& history)
{
    std::string text = "undo: " + std::to_string(history.GetUndoCount()) + " step(s)\n";
    for (int32 i = 0; i < history.GetUndoCount(); ++i) {
        text += "  " + DescribeStepName(history.GetUndoName(i)) + "\n";
    }
    text += "redo: " + std::to_string(history.GetRedoCount()) + " step(s)\n";
    for (int32 i = 0; i < history.GetRedoCount(); ++i) {
        text += "  " + DescribeStepName(history.GetRedoName(i)) + "\n";
    }
    return text;
}

bool ScriptRunner::RunDocumentVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (line.mVerb == "new") {
        return mHost.NewDocument() != nullptr;
    }
    if (line.mVerb == "open") {
        if (words.empty()) {
            problem = "give the document's path";
            return false;
        }
        IDocument* opened = mHost.OpenDocument(PathOf(line.RestOf(0)));
        if (opened) {
            AdoptItemNames(opened);
        }
        return opened != nullptr;
    }
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    host::LayoutBuilder layout(mHost, document);
    if (line.mVerb == "save") {
        // The folder of a new path is made first, as a save dialog would let the user do.
        const bool saved = words.empty()
                               ? mHost.SaveDocument(document)
                               : mHost.SaveDocumentAs(document, WritePathOf(line.RestOf(0)));
        mDocumentsSaved += saved ? 1 : 0;
        return saved;
    }
    if (line.mVerb == "close") {
        return mHost.CloseDocument(document);
    }
    if (line.mVerb == "undo" || line.mVerb == "redo") {
        IDataBase* db = ::GetDataBase(document);
        const bool done = line.mVerb == "undo" ? mHost.Undo(db) : mHost.Redo(db);
        problem = "nothing to " + line.mVerb;
        return done;
    }
    if (line.mVerb == "undo-history") {
        if (!words.empty()) {
            problem = "takes no words";
            return false;
        }
        mOut << DescribeUndoHistory(::GetDataBase(document)->GetUndoHistory());
        return true;
    }
    if (line.mVerb == "print") {
        mOut << host::DescribeLayout(document, [this](UID uid) { return NameOf(uid); });
        return true;
    }
    if (line.mVerb == "spread") {
        int32 pages = 1;
        if (!words.empty() && !ReadCount(words[0], pages, problem)) {
            return false;
        }
        problem = "the host made no spread";
        return layout.AddSpread(pages).GetUID().IsValid();
    }
    // layer NAME [locked]
    if (words.empty() || (words.size() == 2 && words[1] != "locked") || words.size() > 2) {
        problem = "give the layer's name, and \"locked\" for a locked layer";
        return false;
    }
    const host::LayerLock lock =
        words.size() == 2 ? host::LayerLock::kLocked : host::LayerLock::kUnlocked;
    problem = "the host made no layer";
    return layout.AddLayer(words[0], lock).GetUID().IsValid();
}

IDocument* ScriptRunner::FrontDocument(std::string& problem) const
{
    IDocument* document = mHost.GetFrontDocument();
    if (!document) {
        problem = "no document is open";
    }
    return document;
}

std::string ScriptRunner::PathOf(const std::string& word) const
{
    return mPaths.ForReading(word);
}

std::string ScriptRunner::WritePathOf(const std::string& word)
{
    return mPaths.ForWriting(word);
}

std::string ScriptRunner::ChooserPathOf(const std::string& word)
{
    return mPaths.ForChooser(word);
}

std::string ScriptRunner::NameOf(UID uid) const
{
    std::string latest = "#" + std::to_string(uid.Get());
    int32 latestAt = -1;
    for (const auto& [name, item] : mItems) {
        const int32 at = mNamedAt.at(name);
        if (item == uid && at > latestAt) {
            latest = name;
            latestAt = at;
        }
    }
    // As a script types it back: a name with a blank, or empty, in quotes.
    const bool quoted = latest.empty() || latest.find_first_of(" \t\"") != std::string::npos;
    return quoted ? "\"" + latest + "\"" : latest;
}

void ScriptRunner::Name(const std::string& name, UID uid)
{
    mItems[name] = uid;
    mNamedAt[name] = ++mNameCount;
    // Kept with the item in the front document, so that a run that opens it again knows it.
    // Naming is the script's, not the user's edit: no undo step.
    InterfacePtr<IPageItemName> itemName(UIDRef(::GetDataBase(mHost.GetFrontDocument()), uid),
                                         UseDefaultIID());
    if (itemName) {
        mHost.Call([&] { itemName->SetName(name); });
    }
}

void ScriptRunner::AdoptItemNames(IDocument* document)
{
    IDataBase* db = ::GetDataBase(document);
    std::vector<UID> uids = db->GetUIDs();
    std::sort(uids.begin(), uids.end(), [](UID a, UID b) { return a.Get() < b.Get(); });
    // Of items sharing a name (a copy keeps its original's), the first made keeps it.
    std::set<std::string> adopted;
    for (const UID uid : uids) {
        InterfacePtr<IPageItemName> itemName(UIDRef(db, uid), UseDefaultIID());
        if (itemName && !itemName->GetName().empty() &&
            adopted.insert(itemName->GetName()).second) {
            mItems[itemName->GetName()] = uid;
            mNamedAt[itemName->GetName()] = ++mNameCount;
        }
    }
}

}  // namespace vlhost
