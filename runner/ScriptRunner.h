#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/document/xml/XMLReference.h"
#include "runner/LineCpuTimes.h"
#include "runner/OutputTally.h"
#include "runner/ScriptLineWords.h"
#include "runner/ScriptPaths.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

class IDocument;

namespace host {
struct ModalRecord;
class TestHost;
class UndoHistory;
}  // namespace host

namespace vlhost {

// One data-field element as the runner prints it: its tag, format code, data path, record key
// and the text it shows, with its story range for a text element.
std::string DescribeDataField(const XMLReference& reference);
// A database's undo and redo steps as `undo-history` prints them.
std::string DescribeUndoHistory(const host::UndoHistory& history);
// Whether a problem of the host is its writer saying that a file could not be written ("cannot
// write \"PATH\": REASON"): the words an output package's failure is told in (the count comes
// from host::WriteOutcomes).
bool IsFileNotWritten(const std::string& problem);

// Runs a session script on a running host, one user action per line, as the tests drive the
// host (through the test face's layout builder and actions). runner/VERBS.md documents the
// lines a script holds (every verb and its words) and what a run prints.
class ScriptRunner {
public:
    // `outputFolder`: where relative paths write (see ScriptPaths); empty: beside the script.
    // While it lives, every alert and chooser the session shows is printed as it is shown.
    ScriptRunner(host::TestHost& host, std::ostream& out, std::ostream& err,
                 const std::string& outputFolder = std::string());
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Progress ("line N of M") on `progress`, rewritten in place, while a script runs longer
    // than a second (for a terminal).
    void ShowProgressOn(std::ostream& progress) { mProgress = &progress; }
    // Each line's CPU time written to `times` as the line ends (see LineCpuTimes).
    void WriteLineCpuTimesTo(std::ostream& times) { mLineCpuTimes = LineCpuTimes(&times); }

    // Answers 0 when every line ran, 1 otherwise.
    int Run(const std::string& scriptPath);

    // Every verb a script line may start with, sorted (what `vlhost --verbs` prints).
    static std::vector<std::string> VerbNames();

private:
    struct Line {
        std::string mVerb;
        std::vector<std::string> mWords;
        // The whole line, verb first, split once (see ScriptLineWords).
        ScriptLineWords mSplit;
        // The text from word `first` (after the verb) to the line's end (a text or a path),
        // its blanks as typed.
        std::string RestOf(std::size_t first) const
        {
            return std::string(mSplit.RestFrom(first + 1));
        }
    };
    struct Verb;
    // Every verb, with the member that runs it (that verb only).
    static const std::vector<Verb>& Verbs();
    // Runs line `number` of the script and takes in what it left: the host's problems printed,
    // its writes counted, its program starts printed, the answers given before it checked as
    // taken. False with `problem` when the verb refused the line, an answer was not taken or the
    // test face reported a failure meanwhile (the report is the reason, or added to it).
    bool RunAndCheckLine(const Line& line, std::size_t number, std::string& problem);
    // Runs one line; false with `problem` set when it fails (an unknown verb names the known
    // verbs nearest to it).
    bool RunLine(const Line& line, std::string& problem);
    // Below, each verb's member, Run<Verb>, runs that verb and no other (the table in
    // ScriptLineRun.cpp names it); what several verbs share is a helper told by a parameter what
    // differs, never by the verb's name.
    // The document verbs (ScriptDocumentVerbs.cpp).
    bool RunNew(const Line& line, std::string& problem);
    bool RunOpen(const Line& line, std::string& problem);
    bool RunSave(const Line& line, std::string& problem);
    bool RunClose(const Line& line, std::string& problem);
    bool RunUndo(const Line& line, std::string& problem);
    bool RunRedo(const Line& line, std::string& problem);
    bool RunUndoHistory(const Line& line, std::string& problem);
    bool RunPrint(const Line& line, std::string& problem);
    bool RunSpread(const Line& line, std::string& problem);
    bool RunLayer(const Line& line, std::string& problem);
    bool RunHideLayer(const Line& line, std::string& problem);
    bool RunShowLayer(const Line& line, std::string& problem);
    bool ShowLayer(IDocument* document, const Line& line, bool shown, std::string& problem);
    // The item verbs (ScriptItemVerbs.cpp): a new item of each kind.
    bool RunGraphicFrame(const Line& line, std::string& problem);
    bool RunTextFrame(const Line& line, std::string& problem);
    bool RunRectangle(const Line& line, std::string& problem);
    enum class ItemKind { kGraphicFrame, kTextFrame, kRectangle };
    bool AddItem(const Line& line, ItemKind kind, std::string& problem);
    // The edit verbs (ScriptItemVerbs.cpp).
    bool RunGroup(const Line& line, std::string& problem);
    bool RunMove(const Line& line, std::string& problem);
    bool RunMoveTo(const Line& line, std::string& problem);
    bool RunScale(const Line& line, std::string& problem);
    bool RunResize(const Line& line, std::string& problem);
    bool RunDuplicate(const Line& line, std::string& problem);
    bool RunDelete(const Line& line, std::string& problem);
    // The items `words` name from `first` to `last` (exclusive) added to `list`; false with
    // `problem` when a word names no item (or names none).
    bool FindItems(const std::vector<std::string>& words, std::size_t first, std::size_t last,
                   UIDList& list, std::string& problem) const;
    bool FindItemsToEdit(const Line& line, std::size_t first, UIDList& list,
                         std::string& problem) const;
    bool ReadItemAndTwoNumbers(const Line& line, bool pointAllowed, UIDList& list, PMReal& a,
                               PMReal& b, PMRect::PointIndex& point, std::string& problem) const;
    // The structure verbs (ScriptXMLVerbs.cpp).
    bool RunTag(const Line& line, std::string& problem);
    bool RunRetag(const Line& line, std::string& problem);
    bool RunUntag(const Line& line, std::string& problem);
    bool RunAttribute(const Line& line, std::string& problem);
    bool RunPrintStructure(const Line& line, std::string& problem);
    bool CheckElementWords(const Line& line, std::size_t wanted, bool exact, const char* usage,
                           std::string& problem) const;
    // The text verbs (ScriptTextVerbs.cpp).
    bool RunType(const Line& line, std::string& problem);
    bool RunReplace(const Line& line, std::string& problem);
    bool RunMark(const Line& line, std::string& problem);
    bool RunFill(const Line& line, std::string& problem);
    bool RunPrintStory(const Line& line, std::string& problem);
    // The text frame a text verb's first word names and its story, after its words are counted
    // (see CheckWordCount).
    bool FindCountedTextFrame(const Line& line, std::size_t wanted, bool more, UIDRef& frame,
                              UIDRef& story, std::string& problem) const;
    // The table verbs (ScriptTableVerbs.cpp).
    bool RunTable(const Line& line, std::string& problem);
    bool RunTypeCell(const Line& line, std::string& problem);
    bool RunSelectCell(const Line& line, std::string& problem);
    bool RunTagTable(const Line& line, std::string& problem);
    // The cell (from 1) of the first table in the story of the text frame the line's first three
    // words name; false with `problem` when there is none.
    bool FindTableCell(const Line& line, UIDRef& table, int32& row, int32& column,
                       std::string& problem) const;
    // The composition verbs (ScriptCompositionVerbs.cpp).
    bool RunLink(const Line& line, std::string& problem);
    bool RunColumns(const Line& line, std::string& problem);
    bool RunTextAttribute(const Line& line, std::string& problem);
    bool RunPrintColumns(const Line& line, std::string& problem);
    // The graphics verbs (ScriptGraphicsVerbs.cpp).
    bool RunSwatch(const Line& line, std::string& problem);
    bool RunGraphicAttribute(const Line& line, std::string& problem);
    bool RunImage(const Line& line, std::string& problem);
    bool RunPlace(const Line& line, std::string& problem);
    bool RunUpdateLink(const Line& line, std::string& problem);
    bool RunPrintSwatches(const Line& line, std::string& problem);
    bool RunPrintLinks(const Line& line, std::string& problem);
    bool RunPrintAttributes(const Line& line, std::string& problem);
    // The item a graphics verb's first word names, after its words are counted (`wanted`, or at
    // least that many with `more`) in a front document.
    bool FindGraphicsItem(const Line& line, std::size_t wanted, bool more, UIDRef& item,
                          std::string& problem);
    // The picture verbs (ScriptPictureVerbs.cpp).
    bool RunDecodeImage(const Line& line, std::string& problem);
    bool RunSnapshot(const Line& line, std::string& problem);
    // The picture widget verbs (ScriptPictureControlVerbs.cpp).
    bool RunThumbnail(const Line& line, std::string& problem);
    bool RunTemplatePreview(const Line& line, std::string& problem);
    bool DrawPictureControl(const Line& line, bool thumbnail, std::string& problem);
    // draw-panel (ScriptPanelDrawingVerbs.cpp).
    bool RunDrawPanel(const Line& line, std::string& problem);
    // The selection verbs (ScriptSelectionVerbs.cpp).
    bool RunSelect(const Line& line, std::string& problem);
    bool RunSelectAdd(const Line& line, std::string& problem);
    bool RunDeselect(const Line& line, std::string& problem);
    bool RunSelectNone(const Line& line, std::string& problem);
    bool RunSelectAll(const Line& line, std::string& problem);
    bool RunSelectText(const Line& line, std::string& problem);
    bool RunCopy(const Line& line, std::string& problem);
    bool RunCut(const Line& line, std::string& problem);
    bool RunPaste(const Line& line, std::string& problem);
    bool RunSendToBack(const Line& line, std::string& problem);
    bool RunPrintSelection(const Line& line, std::string& problem);
    bool RunNameSelected(const Line& line, std::string& problem);
    bool FindItemsToSelect(const Line& line, UIDList& items, std::string& problem) const;
    // The frame definition verbs (ScriptFrameVerbs.cpp).
    bool RunOversetOption(const Line& line, std::string& problem);
    bool RunResolveOverset(const Line& line, std::string& problem);
    bool RunResizeOption(const Line& line, std::string& problem);
    bool RunFitFrame(const Line& line, std::string& problem);
    bool RunDeleteBlank(const Line& line, std::string& problem);
    bool FindFrameOfLine(const Line& line, bool fits, UIDRef& frame, std::string& problem) const;
    bool PrintFrameDefinitions(const Line& line, std::string& problem);
    std::string DescribeSelection() const;
    // The item a script word names, and its element; false with `problem` when there is none.
    bool FindItem(const std::string& word, UIDRef& item, std::string& problem) const;
    // The text frame a script word names and its story; false with `problem` when the word names
    // no item or an item without a story.
    bool FindTextFrame(const std::string& word, UIDRef& frame, UIDRef& story,
                       std::string& problem) const;
    bool FindElement(const std::string& word, XMLReference& element, std::string& problem) const;
    // The action verbs (ScriptActionVerbs.cpp).
    bool RunActions(const Line& line, std::string& problem);
    bool RunAction(const Line& line, std::string& problem);
    // The dialog and chooser verbs (ScriptDialogVerbs.cpp, ScriptChooserVerbs.cpp).
    bool RunDialog(const Line& line, std::string& problem);
    bool RunChooserOut(const Line& line, std::string& problem);
    bool RunChooser(const Line& line, std::string& problem);
    // The tool verbs (ScriptToolVerbs.cpp).
    bool RunTools(const Line& line, std::string& problem);
    bool RunTool(const Line& line, std::string& problem);
    bool RunMouseDown(const Line& line, std::string& problem);
    bool RunMouseDrag(const Line& line, std::string& problem);
    bool RunMouseUp(const Line& line, std::string& problem);
    bool RunToolOptions(const Line& line, std::string& problem);
    enum class MouseStep { kDown, kDrag, kUp };
    bool MoveMouse(const Line& line, MouseStep step, std::string& problem);
    // The panel verbs (ScriptPaletteVerbs.cpp).
    bool RunPanels(const Line& line, std::string& problem);
    bool RunShowPanel(const Line& line, std::string& problem);
    bool RunHidePanel(const Line& line, std::string& problem);
    bool RunResizePanel(const Line& line, std::string& problem);
    bool RunPrintPanel(const Line& line, std::string& problem);
    bool RunClick(const Line& line, std::string& problem);
    bool RunSelectRows(const Line& line, std::string& problem);
    bool RunChooseEntry(const Line& line, std::string& problem);
    bool RunDoubleClickRow(const Line& line, std::string& problem);
    bool RunChooserAnswer(const Line& line, std::string& problem);
    // The menu verbs (ScriptPaletteVerbs.cpp).
    bool RunMenus(const Line& line, std::string& problem);
    bool RunMenu(const Line& line, std::string& problem);
    bool RunChooseMenu(const Line& line, std::string& problem);
    // The service verbs (ScriptServiceVerbs.cpp).
    bool RunPreflightRules(const Line& line, std::string& problem);
    bool RunScriptMethod(const Line& line, std::string& problem);
    bool RunScriptProperty(const Line& line, std::string& problem);
    bool ClickInPanel(WidgetID panel, const std::string& widgetWord, std::string& problem);
    // Before a line performs `action` (a click on the button that runs it, its menu item or the
    // action itself): false with `problem` when it is the record list's place action and
    // placing would do nothing for want of a selection (WhyPlacingRecordsStops); when it goes
    // on but would bind no field, a warning line says why first (WhyPlacingBindsNothing).
    bool CheckPlacingCanGoOn(ActionID action, std::string& problem);
    bool ChooseInPanel(WidgetID panel, const std::string& widgetWord, const std::string& indexWord,
                       std::string& problem);
    bool SelectRowsInPanel(const Line& line, bool doubleClick, std::string& problem);
    bool ChooseNamedEntryInPanel(const Line& line, std::string& problem);
    // An alert as "alert: KIND: TEXT", with the scripted answer when one was queued, or a
    // chooser as "  KIND \"TITLE\"", to `out`.
    void PrintModal(const host::ModalRecord& record);
    // Takes what the host's writers noted since the last call: the files not written counted
    // as failed outputs, those written told to the paths (counted when the script wrote them).
    void CountNewWriteOutcomes();
    // The host's problems not printed yet, each as "warning: PROBLEM", to `out`, but for those
    // a verb told already (mToldProblems).
    void PrintNewProblems();
    // The programs the host was asked to start since the last call, each as "start: PROGRAM
    // ARG..." (a word with a space quoted), to `out`; with a warning when the host was to start
    // it and could not.
    void PrintNewStarts();
    // After line `number` ran: false with `problem` when a dialog or chooser answered on the
    // lines before it did not open (see the file).
    bool CheckAnswersTaken(const Line& line, std::size_t number, std::string& problem);
    // The data-field verbs (ScriptDataFieldVerbs.cpp).
    bool RunSessionData(const Line& line, std::string& problem);
    bool RunBind(const Line& line, std::string& problem);
    bool RunBindText(const Line& line, std::string& problem);
    bool RunFit(const Line& line, std::string& problem);
    bool RunPrintFields(const Line& line, std::string& problem);
    bool RunInsertTextField(const Line& line, std::string& problem);
    bool RunUpdateTextField(const Line& line, std::string& problem);
    bool RunInsertFields(const Line& line, std::string& problem);
    bool RunPlaceField(const Line& line, std::string& problem);
    // The item a data-field verb's first word names, in a front document.
    bool FindDataFieldItem(const Line& line, UIDRef& item, std::string& problem) const;
    bool InsertOrUpdateTextField(const Line& line, const UIDRef& item, bool inserting,
                                 std::string& problem);
    bool BindField(const Line& line, bool overText, std::string& problem);
    // The selection suite verbs (ScriptSuiteVerbs.cpp).
    bool RunApplyFields(const Line& line, std::string& problem);
    bool RunPrintSelectedFields(const Line& line, std::string& problem);
    bool RunDeleteLinks(const Line& line, std::string& problem);
    bool RunSelectionResizeOption(const Line& line, std::string& problem);
    // The document check verbs (ScriptDifferenceVerbs.cpp).
    bool RunCheckDocument(const Line& line, std::string& problem);
    bool RunDrawMarks(const Line& line, std::string& problem);
    bool RunSelectElement(const Line& line, std::string& problem);
    bool RunPrintMarks(const Line& line, std::string& problem);
    void PrintMarks(const IDocument* document);
    bool RunOutputPackage(const Line& line, std::string& problem);
    bool RunExcelReport(const Line& line, std::string& problem);
    // The view verbs (ScriptViewVerbs.cpp).
    bool RunTypeIn(const Line& line, std::string& problem);
    bool RunUnits(const Line& line, std::string& problem);
    bool RunActiveLayer(const Line& line, std::string& problem);
    bool RunPrintTexts(const Line& line, std::string& problem);
    bool RunClickInRow(const Line& line, std::string& problem);

    IDocument* FrontDocument(std::string& problem) const;
    // The document file a script word opens: the path read (see ScriptPaths), or when there is
    // no file there, the one `save` wrote for the word (its extension added).
    std::string DocumentPathOf(const std::string& word) const;
    // Saves the document as the path `word` names (its extension added as the host adds it,
    // and then told), or with no word where the script writes the word it was opened by (into
    // the output folder when there is one), else over its own file; the file noted as written.
    bool SaveFrontDocument(IDocument* document, const std::string& word);
    // A path the script reads | writes | answers a chooser with (see ScriptPaths).
    std::string PathOf(const std::string& word) const;
    std::string WritePathOf(const std::string& word);
    std::string ChooserPathOf(const std::string& word);
    // The item's name: the one given last to its UID (items of two documents may share a UID),
    // quoted when it holds a blank; "#UID" for an item without one. FindItem takes either.
    std::string NameOf(UID uid) const;
    // Gives the item in the front document the name, also kept in the document with the item.
    void Name(const std::string& name, UID uid);
    // The names kept in an opened document's items, given to them again.
    void AdoptItemNames(IDocument* document);

    host::TestHost& mHost;
    // The folder of the running script: where a relative session data file is.
    std::filesystem::path mScriptFolder;
    std::ostream& mOut;
    std::ostream& mErr;
    std::ostream* mProgress = nullptr;
    LineCpuTimes mLineCpuTimes;
    std::string mOutputFolder;
    ScriptPaths mPaths;
    // The relative word each document file was opened by: a save without a path writes it
    // where the script writes that word.
    std::map<std::string, std::string> mOpenedAs;
    // For the run's summary: documents saved.
    int32 mDocumentsSaved = 0;
    // For the run's summary and status: files the host could not write and output steps not
    // done (the run goes on, and ends with status 1).
    // The files the host's writers could not write and the output steps not done.
    OutputTally mOutputs;
    // The alerts shown so far and the words of the last: a dialog whose OK is refused gives
    // the alert its validation raised as the reason.
    std::size_t mAlertsShown = 0;
    std::string mLastAlertText;
    // Item names of the script; UIDs stay valid across save, close and open.
    std::map<std::string, UID> mItems;
    // When each name was given (a count of the names given).
    std::map<std::string, int32> mNamedAt;
    int32 mNameCount = 0;
    // How many reports of each tool (by class) the mouse verbs printed.
    std::map<uint32, std::size_t> mPrintedReports;
    // How many of the host's problems have been printed.
    std::size_t mPrintedProblems = 0;
    // The host's problems (by their place) a verb told in its own line, not printed again.
    std::set<std::size_t> mToldProblems;
    // The trace log warnings printed, each printed once.
    std::set<std::string> mWarnedOnce;
    // How many of the host's program starts have been printed.
    std::size_t mPrintedStarts = 0;
    // The first of the lines answering dialogs or choosers not opened yet; 0 for none.
    std::size_t mAnswersGivenAt = 0;
    std::string mAnswersGivenVerb;
};

}  // namespace vlhost
