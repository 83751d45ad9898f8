#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/document/xml/XMLReference.h"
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

// Runs a session script on a running host, one user action per line, as the tests drive the
// host (through the test face's layout builder and actions). A line is a verb and its words,
// separated by spaces; a '#' starts a comment at the start of a line (after blanks) or standing
// alone between blanks ("new  # a page"), and is part of its word anywhere else ("#14",
// "Bestseller #1"); blank lines are skipped. A text or a path at a line's end (TEXT..., PATH...)
// keeps its blanks as typed. An unknown verb names the verbs nearest to it ("did you mean
// \"session-data\"?"). Page items get names in the script (the first word after the verb that
// makes them), kept with the items in the document (a run that opens it knows them), and are
// named that way in `print`; an item without a name prints as "#UID", which an ITEM word takes
// too (a name with a blank prints in quotes, as it is typed). The first line that fails stops the run with "SCRIPT:LINE: VERB: REASON" on `err`
// (the reason the test face reported when the verb itself gave none). What a user would see is
// printed on `out` as it happens: every alert as "alert: KIND: TEXT" (KIND information, warning,
// error or modal; with " (answered \"BUTTON\")" when the script queued the answer), every
// chooser as "  KIND \"TITLE\"", and each problem the host meets (at start, such as a
// workspace file put aside, and after each line; the plug-in's trace log warnings and errors
// among them, "[WARN] ..." and "[ERROR] ...", a warning said once a run) as "warning: PROBLEM".
//
// Verbs (bounds are pasteboard coordinates left top right bottom; a spread number counts from 1):
//   new                                       a new document, in front
//   open PATH | save [PATH] | close           the front document (save PATH saves it as PATH,
//                                             its folder made when missing)
//   spread [PAGES]                            a spread below the last one
//   layer NAME [locked]                       a content layer in front of the others
//   graphic-frame NAME L T R B [on LAYER] [spread N]
//   text-frame NAME L T R B [columns N] [on LAYER] [spread N]
//   rectangle NAME L T R B [on LAYER] [spread N]
//   group NAME ITEM ITEM...                   the items grouped, the group named NAME
//   move ITEM DX DY | move-to ITEM X Y        by a distance | its top-left onto a point
//   scale ITEM FX FY                          about its top-left
//   resize ITEM W H [POINT]                   keeping POINT (default top-left) in place
//   duplicate ITEM COPY [DX DY]               a copy in the same parent, named COPY
//   delete ITEM...
//   tag ITEM TAG [in ITEM] [at N]             an element over ITEM, the child of the other
//                                             item's element (default the root) at N (default
//                                             last)
//   retag ITEM TAG | untag ITEM               the item's element: a new tag | removed, keeping
//                                             the item, its children moved up
//   attribute ITEM NAME [VALUE...]            an attribute of the item's element
//   type ITEM INDEX TEXT...                   TEXT (the rest of the line) typed into the story
//                                             of the text frame ITEM before index INDEX
//   replace ITEM START LENGTH [TEXT...]       LENGTH indices from START replaced by TEXT
//   mark ITEM START END TAG                   an element over the story's text [START, END)
//   fill ITEM MARKED...                       marked text typed at the story's end, its
//                                             elements made: "Price: [vl-field-price|4980]"
//   print-story ITEM                          the story, its markers shown as in `fill`
//   table ITEM ROWS COLUMNS                   an empty table at the end of ITEM's story
//   type-cell ITEM ROW COLUMN TEXT...         TEXT typed at the end of a cell of the first
//                                             table of ITEM's story (rows, columns from 1)
//   select-cell ITEM ROW COLUMN [START LENGTH]
//                                             that cell's text selected (default all of it)
//   tag-table ITEM                            the first table tagged as a user reaches it: a
//                                             caret in its first cell, the plug-in's text
//                                             suite applied ("Table", one "Cell" per cell)
//   link ITEM NEXT                            the empty text frame NEXT after ITEM in ITEM's
//                                             thread: it shows the text ITEM's thread leaves
//   columns ITEM COUNT                        the text frame's number of columns (1 to 40)
//   text-attribute ITEM START LENGTH NAME VALUE
//                                             a text attribute over the story's indices: NAME
//                                             point-size (pt), horizontal-scale and
//                                             vertical-scale (%), tracking (1/1000 em),
//                                             leading (pt, or "auto"), auto-leading (%)
//   print-columns ITEM                        the text frame's columns with the story indices
//                                             each shows, "[0, 16) [16, 20)", and "overset"
//                                             when text is left after its thread, else "fits"
//   overset-option ITEM KIND LIMIT STEP [rollback]
//                                             an overset option added to the frame's list:
//                                             KIND 0 point size (pt), 1 horizontal and 2
//                                             vertical scale (%), 3 leading (pt), 4 tracking
//                                             (1/1000 em); the value is lowered by STEP while
//                                             the text is overset, never below LIMIT
//   resolve-overset ITEM                      the frame's overset options tried in list order;
//                                             the result and the story's attributes (one value
//                                             over the whole story: mixed sizes become one)
//   resize-option ITEM WORD                   the frame definition's resize word of the tagged
//                                             item (0x1001 left, 0x1002 right, 0x1004 up,
//                                             0x1008 down; 0x10010000... shrink to content)
//   fit-frame ITEM                            the frame grown while overset (text) or fitted to
//                                             its content (graphic) by that word; the result
//                                             and the bounds
//   delete-blank ITEM                         the text frame deleted when its story is empty
//                                             and its frame definition asks for it; the result
//   print-frame-definition ITEM...            the frame definition of each item's data-field
//                                             element (its flags, image place index and scale
//                                             type, resize word), to `out`
//   swatch NAME R G B                         the document's swatch of that name, made (RGB,
//                                             each 0 to 1) when there is none
//   graphic-attribute ITEM NAME VALUE         fill or stroke (a swatch's name, or none),
//                                             stroke-weight (points), opacity (percent) or
//                                             nonprinting (yes or no)
//   image W H PATH...                         writes an image of W x H pixels (a file to
//                                             place; its folder made when missing) in the
//                                             format its extension names: .png, .jpg or
//                                             .jpeg, .tif or .tiff (any other is refused);
//                                             whole or not at all, a failure naming the path
//                                             and the reason
//   place FRAME PATH...                       the file placed into the graphic frame FRAME,
//                                             replacing its content, with a link to the file
//   update-link FRAME                         the size of FRAME's linked file read again
//   print-swatches                            the front document's swatches, to `out`
//   print-links ITEM | print-attributes ITEM  the item's (a frame's content's) links | its
//                                             graphic attributes, to `out`
//   decode-image PATH...                      the image file decoded (PNG, JPEG, BMP, GIF,
//                                             PSD, TIFF): "PATH": FORMAT W x H, to `out`
//   snapshot SPREAD SCALE PATH...             the front document's spread drawn at SCALE (1 is
//                                             a pixel a point) and written as a PNG file:
//                                             "snapshot of spread N: W x H pixels", to `out`;
//                                             a scale making too large an image is refused
//                                             with the size and the largest scale that works
//   thumbnail W H PNG IMAGE...                the plug-in's image thumbnail control, W x H,
//                                             showing the image file, drawn into the PNG file;
//                                             what it drew, one call a line, to `out`
//   template-preview W H PNG TEMPLATE...      the same for the plug-in's template preview
//                                             control showing the template document (drawn by
//                                             a preview provider when one can, else from a
//                                             snapshot of its first spread)
//   select ITEM... | select-add ITEM...       the items selected | added to the selection
//   deselect ITEM... | select-none            the items | everything deselected
//   select-all                                every item on an unlocked layer selected
//   select-text ITEM START END                the text [START, END) of the story of ITEM
//   copy | cut                                the selected items to the clipboard (cut
//                                             deletes them, one undo step)
//   paste [NAME...]                           the clipboard's items into the front document
//                                             (any open document's copies), selected, named
//                                             NAME... in order
//   send-to-back                              the selected items behind their layer's others
//   print-selection                           the front document's selection, to `out`
//   name-selected NAME...                     the selected items (what an action pasted,
//                                             say) named NAME... in selection order
//   undo | redo                               on the front document
//   undo-history                              the front document's undo steps (the latest
//                                             first) and redo steps, each by the name its menu
//                                             shows and, for a localisation key, the key, to
//                                             `out`
//   print                                     the front document's layout, to `out`
//   print-structure                           the front document's XML structure, to `out`
//   actions                                   every action with its state and name, to `out`
//   action ID|NAME                            chooses the action as from its menu (fails when
//                                             it is unknown or disabled); the alerts it showed,
//                                             to `out`
//   session-data PATH                         the session's data file, loaded
//   bind ITEM DATA-PATH                       the session's field at DATA-PATH bound to the
//                                             untagged frame ITEM: a new data-field element
//                                             tagged after the field's format, with its data
//   bind-text ITEM START END DATA-PATH        the same over the text [START, END) of ITEM's
//                                             story
//   fit FRAME proportionally|fill|frame       FRAME's placed content scaled by the smaller
//                                             factor, the larger one, or to the frame, its
//                                             top-left on the frame's (one undo step)
//   insert-fields ITEM INDEX DATA-PATH...     the session's fields placed one after the other
//                                             from the caret INDEX of ITEM's story, each a
//                                             data field showing its value (the facade's
//                                             InsertDataFieldsInText)
//   place-field FRAME DATA-PATH [FILE]        FRAME bound to the field (retagged when bound to
//                                             another format); with FILE the field is given as
//                                             an image file standing for it, which is placed
//                                             too, in the same call (PlaceFieldInFrame)
//   print-fields ITEM                         the item's data-field elements: tag, format code,
//                                             data path, record key, shown text (and range)
//   insert-text-field ITEM AT DATA-PATH       a text data field for the session's field typed
//                                             at the caret AT of ITEM's story, the format's
//                                             name as its placeholder (one undo step)
//   update-text-field ITEM N DATA-PATH        ITEM's N-th data field (as print-fields numbers
//                                             them) given the session's field at DATA-PATH; a
//                                             placeholder becomes the new format's name
//   check-document                            the front document checked against the session's
//                                             data; each data path's state and each record's,
//                                             to `out`
//   draw-marks                                the difference marks of the last check drawn on a
//                                             new marker layer; their number, to `out`
//   output-package FOLDER NAME [xml] [csv] [csv-all-data] [pdf] [jpeg] [zip]
//                                             the plug-in's output package of the front
//                                             document (IvlModelUtils) with those switches
//                                             (one at least),
//                                             into FOLDER (made when missing); its result
//                                             ("done") and the folder's names, to `out`
//   excel-report SET FILE [changed]           the Excel difference report of the record set
//                                             named SET (every record, or those that differ)
//                                             written to FILE, as the report menu writes it
//   select-element ITEM [N]                   the item's N-th bound data-field element (from
//                                             1) selected as the plug-in selects it: its text,
//                                             or the frame that holds it
//   apply-fields DATA-PATH...                the session's fields applied to what is selected,
//                                             as the data-field suite does (frames: each
//                                             field into the selected frames' data fields of
//                                             its code, blank text frames deleted, frames
//                                             fitted; text: placed at the selection, the story
//                                             tagged first); one undo step
//   print-selected-fields                     the data-field elements of the selection (a text
//                                             selection ends with the enclosing one, "nil"
//                                             outside any), to `out`
//   delete-links record|mapping               the selected items' data fields: their record
//                                             links cleared | their elements removed
//   selection-resize-option WORD              the resize word of the selected text and graphic
//                                             frames' definitions, set and read back, to `out`
//   dialog VIEW STEP... ok|cancel             answers the next modal dialog of the view: the
//                                             steps (click WIDGET, type WIDGET TEXT with TEXT
//                                             one word or quoted, choose WIDGET INDEX) then
//                                             OK or Cancel,
//                                             "dialog VIEW: OK" (or Cancel) to `out`; a refused
//                                             step or OK fails the run and cancels the dialog
//   chooser PATH|cancel                       answers the next file or folder chooser with
//                                             PATH (a file that exists is read, any other
//                                             written), or cancels it
//   chooser-out PATH|cancel                   answers the next file or folder chooser with
//                                             PATH (a file the script writes; its
//                                             folder made when missing), or cancels it
//   print-marks                               the rectangles on the front document's marker
//                                             layer: bounds and graphic attributes, to `out`
//   tools                                     the session's tools, the active one marked
//   tool NAME|none                            the tool named NAME (the rest of the line) made
//                                             active, or none
//   tool-options                              the active tool's options as the tool box asks
//                                             for them; the tool's answer, to `out`
//   mouse-down X Y [shift] | mouse-drag X Y [shift] | mouse-up X Y [shift]
//                                             the mouse pressed, dragged or released at the
//                                             pasteboard point (X, Y) in the front document's
//                                             layout view (shift held with "shift"): the
//                                             active tool's tracker follows it; what the test
//                                             tools heard from their trackers since, to `out`
//   panels                                    every panel with its widget ID, name and state
//                                             (shown, hidden or not made), to `out`
//   show-panel PANEL | hide-panel PANEL       the panel (its widget ID or its name) made when
//                                             needed and shown (its observers attach) | hidden
//   resize-panel PANEL W H                    the panel resized as far as its view lets it:
//                                             "panel \"NAME\": W x H" to `out`
//   print-panel PANEL                         the panel as a person sees it, one shown
//                                             widget a line (PrintShownWidgetTree), to `out`
//   draw-panel PANEL WIDGET                   the widget (its ID) of the shown panel (its
//                                             widget ID) drawn into a recording port: the
//                                             number of drawing operations and each image
//                                             drawn (size, place, scale), to `out`
//   click PANEL WIDGET                        a click on the widget (its ID) of the shown panel
//   choose-entry PANEL WIDGET INDEX           the entry INDEX (from 0) of the drop-down WIDGET
//                                             (its ID) of the shown panel chosen by the user
//   select-rows PANEL TREE ROW...             the rows (from 1, in display order) of the tree
//                                             view TREE (its widget ID) of the shown panel
//                                             selected, as the user clicks the first and
//                                             command-clicks the others
//   double-click-row PANEL TREE ROW           a double click on the row (from 1) of the tree
//                                             view TREE of the shown panel
//   click-in-row PANEL TREE ROW WIDGET        a click on the widget WIDGET (its ID) in the row
//                                             (from 1) of the tree view TREE of the shown
//                                             panel PANEL (widget IDs): a row's check box
//   choose PANEL LIST ENTRY...                the entry shown as ENTRY chosen in the drop-down
//                                             list LIST (its widget ID) of the shown panel
//                                             (its widget ID, or a one-word name)
//   chooser-answer PATH...|cancel             the answer of the next file or folder chooser:
//                                             PATH (as for chooser) or cancel
//                                             (unanswered choosers cancel)
//   type-in PANEL WIDGET [TEXT...]            TEXT (the rest of the line) typed into the widget
//                                             (its ID) of the shown panel (its ID) and
//                                             committed, as the user types it
//   units H V                                 the ruler units, horizontal and vertical: pt
//                                             (the default) or mm
//   active-layer NAME                         the front layout view's active layer
//   print-texts                               every text frame of the front document with its
//                                             bounds, layer and story, to `out`
//   menus                                     every menu path that has items, to `out`
//   menu PATH                                 the menu's items as it opens (its dynamic items
//                                             rebuilt): position, action, state (enabled,
//                                             disabled or checked) and name, to `out`
//   choose-menu PATH ITEM                     chooses the item (its action's ID or name) as the
//                                             user does: a disabled one is refused and fails
//                                             the line; the alerts it showed, to `out`
//   preflight-rules                           every preflight rule ("ID" (category)) and, with
//                                             a front document, the rule object it makes there:
//                                             its description and rule set, to `out`
//   script-method ID [PARAMETER TEXT...]      a script calls the method ID (four characters,
//                                             eSpk) with the text parameter (pSed), TEXT the
//                                             rest of the line; script-property ID reads a
//                                             property: the code, the values answered and the
//                                             alerts shown, to `out`
// Paths: a relative path names a file beside the script, or in the output folder for what the
// script writes when one is given (ScriptPaths); a word in double quotes may hold spaces
// ("chair detail.png"). A UTF-8 byte-order mark at the script's start is skipped. The run ends
// with a summary line on `out`: "done: N lines run, N documents saved, N files written, S s"
// (or "stopped at line N: ...", the refused line not counted as run), with ", N output(s) failed"
// before the time when files could not be written (what the host's writers noted as not written,
// host::WriteOutcomes, whatever their messages say) or an output package was not done, each
// failed output counted once: the run then answers 1 though every line ran. A dialog answer the
// dialog refuses (its OK refused by its check, a step refused) refuses the line that opened it,
// with the words of the alert the OK raised. A file counts as written
// only when the write replaced what was at its path. The answers of `dialog`, `chooser`, `chooser-out`
// and `chooser-answer` must be taken by the first other line after them (a mouse gesture:
// by its `mouse-up`); a line that leaves them unused is refused: "the dialog answered from
// line N did not open". A line that places the record list's selected records (`click` on its
// place button, `action` or `choose-menu` of the place action) when placing would do nothing
// for want of a selection (no record selected in the list, or nothing in the document to place
// into) is refused, saying what to select. Each
// program the host is asked to start ("Open with ..." in the image list) prints as
// "start: PROGRAM ARG..." (words with spaces quoted) on `out`. Without "on" or
// "spread" items go onto
// "Layer 1" of the first spread. Story indices count the element markers (one at each end of
// an element) and end before the story's end-of-story character. A command the host refuses
// (a locked layer, a tag that is no XML name, a range crossing an element, a file that does
// not exist, ...) fails the line with the cause the command gave (ErrorUtils'
// PMGetGlobalErrorCause), else "the host refused the command". An output package not done
// prints the cause it logged: "output-package NAME: not done: CAUSE".
// One data-field element as the runner prints it: its tag, format code, data path, record key
// and the text it shows, with its story range for a text element.
std::string DescribeDataField(const XMLReference& reference);
// A database's undo and redo steps as `undo-history` prints them.
std::string DescribeUndoHistory(const host::UndoHistory& history);
// Whether a problem of the host is its writer saying that a file could not be written ("cannot
// write \"PATH\": REASON"): the words an output package's failure is told in (the count comes
// from host::WriteOutcomes).
bool IsFileNotWritten(const std::string& problem);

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

    // Answers 0 when every line ran, 1 otherwise.
    int Run(const std::string& scriptPath);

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
    struct VerbGroup;
    // Every verb, with the member that runs it.
    static const std::vector<VerbGroup>& Verbs();
    // Runs one line; false with `problem` set when it fails (an unknown verb names the known
    // verbs nearest to it).
    bool RunLine(const Line& line, std::string& problem);
    bool RunDocumentVerb(const Line& line, std::string& problem);
    bool RunItemVerb(const Line& line, std::string& problem);
    bool RunEditVerb(const Line& line, std::string& problem);
    bool RunXMLVerb(const Line& line, std::string& problem);
    bool RunTagVerb(const Line& line, std::string& problem);
    bool RunTextVerb(const Line& line, std::string& problem);
    bool RunTableVerb(const Line& line, std::string& problem);
    bool RunCompositionVerb(const Line& line, std::string& problem);
    bool RunGraphicsVerb(const Line& line, std::string& problem);
    bool RunPictureVerb(const Line& line, std::string& problem);
    bool RunPictureControlVerb(const Line& line, std::string& problem);
    bool RunPanelDrawingVerb(const Line& line, std::string& problem);
    bool RunSelectionVerb(const Line& line, std::string& problem);
    bool RunFrameVerb(const Line& line, std::string& problem);
    bool PrintFrameDefinitions(const Line& line, std::string& problem);
    std::string DescribeSelection() const;
    // The item a script word names, and its element; false with `problem` when there is none.
    bool FindItem(const std::string& word, UIDRef& item, std::string& problem) const;
    // The text frame a script word names and its story; false with `problem` when the word names
    // no item or an item without a story.
    bool FindTextFrame(const std::string& word, UIDRef& frame, UIDRef& story,
                       std::string& problem) const;
    bool FindElement(const std::string& word, XMLReference& element, std::string& problem) const;
    bool RunActionVerb(const Line& line, std::string& problem);
    bool RunDialogVerb(const Line& line, std::string& problem);
    bool RunChooserVerb(const Line& line, std::string& problem);
    bool AnswerNextChooser(const std::vector<std::string>& words, std::string& problem);
    bool RunToolVerb(const Line& line, std::string& problem);
    bool RunPaletteVerb(const Line& line, std::string& problem);
    bool RunMenuVerb(const Line& line, std::string& problem);
    bool RunServiceVerb(const Line& line, std::string& problem);
    bool ClickInPanel(WidgetID panel, const std::string& widgetWord, std::string& problem);
    // Before a line performs `action` (a click on the button that runs it, its menu item or the
    // action itself): false with `problem` when it is the record list's place action and
    // placing would do nothing for want of a selection (WhyPlacingRecordsStops); when it goes
    // on but would bind no field, a warning line says why first (WhyPlacingBindsNothing).
    bool CheckPlacingCanGoOn(ActionID action, std::string& problem);
    bool ChooseInPanel(WidgetID panel, const std::string& widgetWord, const std::string& indexWord,
                       std::string& problem);
    bool SelectRowsInPanel(const Line& line, std::string& problem);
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
    bool RunDataFieldVerb(const Line& line, std::string& problem);
    bool RunSuiteVerb(const Line& line, std::string& problem);
    bool RunTextFieldVerb(const Line& line, UIDRef item, std::string& problem);
    bool RunPlacingVerb(const Line& line, const UIDRef& item, std::string& problem);
    bool RunDifferenceVerb(const Line& line, std::string& problem);
    void PrintMarks(const IDocument* document);
    bool RunPackageVerb(const Line& line, std::string& problem);
    bool RunReportVerb(const Line& line, std::string& problem);
    bool RunViewVerb(const Line& line, std::string& problem);
    bool TypeInPanel(const Line& line, std::string& problem);
    bool RunRowVerb(const Line& line, std::string& problem);

    IDocument* FrontDocument(std::string& problem) const;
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
    std::string mOutputFolder;
    ScriptPaths mPaths;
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
