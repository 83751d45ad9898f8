// Each verb of the runner's table runs its own handler: a verb mapped to another verb's, or to a
// group that runs some other verb for a name it does not know, changes what the verb says. Every
// verb is run three times on a new document: with no words, naming a text frame "t", and with
// "t 1"; what it says each time is compared with the verb's own row: the reason it refuses the
// line, or the start of what it prints (up to a colon), or that it ran saying nothing. The
// reasons are cut before " (" and "#" so that a list of names or an item's UID in them may
// change. The table holds every verb `vlhost --verbs` lists, and no other. Verbs whose three
// answers are alike (move, move-to, scale) are told apart by the end-to-end checks instead.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row per verb, holding the three Outcome() strings expected for it: "refused: REASON" when
// the runner refuses the verb's own line, "printed: START" for the first line the verb prints, and
// "ran" when it does neither. In these strings FOLDER matches the run's temporary folder, because
// Outcome() rewrites that folder's path to the word FOLDER before comparing. The verb field must
// be unique across kRows, and the set of verbs must match what `--verbs` prints.
struct VerbRow {
    // The verb as `--verbs` lists it. It is written at the start of the tested line and used in
    // the refusal prefix that Outcome() looks for.
    const char* verb;
    const char* withNoWords;
    const char* namingAFrame;
    const char* namingAFrameAndOne;
};

// What the verb said: "refused: REASON", "printed: START" or "ran".
const VerbRow kRows[] = {
    {"action", "refused: no action \"\"", "refused: no action \"t\"", "refused: no action \"t 1\""},
    {"actions", "printed: actions", "refused: takes no words", "refused: takes no words"},
    {"active-layer", "refused: no layer \"\" in a shown document",
     "refused: no layer \"t\" in a shown document",
     "refused: no layer \"t 1\" in a shown document"},
    {"apply-fields", "refused: give the data paths",
     "refused: no field \"t\" in the session's data",
     "refused: no field \"t\" in the session's data"},
    {"attribute", "refused: name the item and the tag or name",
     "refused: name the item and the tag or name", "refused: \"t\" is not tagged"},
    {"bind", "refused: give the item", "refused: give the item, and the data path",
     "refused: no field \"1\" in the session's data"},
    {"bind-text", "refused: give the item", "refused: give the item, the range, and the data path",
     "refused: give the item, the range, and the data path"},
    {"check-document", "refused: no data is loaded: load the data with session-data first",
     "refused: no data is loaded: load the data with session-data first",
     "refused: no data is loaded: load the data with session-data first"},
    {"choose", "refused: takes a panel, a list and an entry",
     "refused: takes a panel, a list and an entry", "refused: takes a panel, a list and an entry"},
    {"choose-entry", "refused: takes a panel, a widget and an entry",
     "refused: takes a panel, a widget and an entry",
     "refused: takes a panel, a widget and an entry"},
    {"choose-menu", "refused: takes a menu path and an item",
     "refused: takes a menu path and an item", "refused: the menu t has no item \"1\""},
    {"chooser", "refused: give a path or \"cancel\"",
     "refused: no line after it opens what it answers",
     "refused: no line after it opens what it answers"},
    {"chooser-answer", "refused: give the path, or cancel",
     "refused: no line after it opens what it answers",
     "refused: no line after it opens what it answers"},
    {"chooser-out", "refused: takes a path or cancel",
     "refused: no line after it opens what it answers", "refused: takes a path or cancel"},
    {"click", "refused: takes a panel and a widget", "refused: takes a panel and a widget",
     "refused: no panel \"t\""},
    {"click-in-row", "refused: takes a panel, a tree, a row and a widget",
     "refused: takes a panel, a tree, a row and a widget",
     "refused: takes a panel, a tree, a row and a widget"},
    {"close", "ran", "ran", "ran"},
    {"columns", "refused: expected 2 words", "refused: expected 2 words", "ran"},
    {"copy", "refused: the host refused the command", "refused: the host refused the command",
     "refused: the host refused the command"},
    {"cut", "refused: the host refused the command", "refused: the host refused the command",
     "refused: the host refused the command"},
    {"decode-image", "refused: give the image file", "refused: \"FOLDER/t\": cannot open the file",
     "refused: \"FOLDER/t 1\": cannot open the file"},
    {"delete", "refused: name the items", "ran", "refused: no item \"1\" in the front document"},
    {"delete-blank", "refused: wrong number of words", "printed: t",
     "refused: wrong number of words"},
    {"delete-links", "refused: give record or mapping", "refused: give record or mapping",
     "refused: give record or mapping"},
    {"deselect", "refused: name the items", "ran", "refused: no item \"1\" in the front document"},
    {"dialog", "refused: takes VIEW, steps, and ok or cancel",
     "refused: takes VIEW, steps, and ok or cancel",
     "refused: takes VIEW, steps, and ok or cancel"},
    {"double-click-row", "refused: takes a panel, a tree and a row",
     "refused: takes a panel, a tree and a row", "refused: takes a panel, a tree and a row"},
    {"draw-marks", "printed: draw-marks", "printed: draw-marks", "printed: draw-marks"},
    {"draw-panel", "refused: takes a panel's widget ID and a widget ID",
     "refused: takes a panel's widget ID and a widget ID",
     "refused: takes a panel's widget ID and a widget ID"},
    {"duplicate", "refused: give the item, the copy's name and, if any, the offset DX DY",
     "refused: give the item, the copy's name and, if any, the offset DX DY", "ran"},
    {"excel-report",
     "refused: takes the record set's name, the file, and \"changed\" for changed records only",
     "refused: takes the record set's name, the file, and \"changed\" for changed records only",
     "refused: no record set \"t\" in the session's data"},
    {"fill", "refused: expected 2 words", "refused: expected 2 words", "ran"},
    {"fit", "refused: give the item", "refused: give the mode: proportionally, fill or frame",
     "refused: give the mode: proportionally, fill or frame"},
    {"fit-frame", "refused: wrong number of words", "printed: t", "refused: wrong number of words"},
    {"graphic-attribute", "refused: expected 3 words", "refused: expected 3 words",
     "refused: expected 3 words"},
    {"graphic-frame", "refused: give the item's name and bounds",
     "refused: bounds need four numbers: left top right bottom",
     "refused: bounds need four numbers: left top right bottom"},
    {"group", "refused: name the items", "refused: name the items",
     "refused: no item \"1\" in the front document"},
    {"hide-layer", "refused: give the layer's name", "refused: no layer \"t\" in the document",
     "refused: no layer \"t 1\" in the document"},
    {"hide-panel", "refused: takes a panel", "refused: no panel \"t\"",
     "refused: no panel \"t 1\""},
    {"image", "refused: give the width, height and path",
     "refused: give the width, height and path", "refused: give the width, height and path"},
    {"insert-fields", "refused: give the item",
     "refused: give the item, the caret's index and the data paths",
     "refused: give the item, the caret's index and the data paths"},
    {"insert-text-field", "refused: give the item",
     "refused: give the item, the caret and the data path",
     "refused: give the item, the caret and the data path"},
    {"layer", "refused: give the layer's name, and \"locked\" for a locked layer", "ran",
     "refused: give the layer's name, and \"locked\" for a locked layer"},
    {"link", "refused: expected 2 words", "refused: expected 2 words",
     "refused: no item \"1\" in the front document"},
    {"mark", "refused: expected 4 words", "refused: expected 4 words", "refused: expected 4 words"},
    {"menu", "refused: takes a menu path", "printed: menu t", "printed: menu t"},
    {"menus", "printed: menus", "printed: menus", "printed: menus"},
    {"mouse-down", "refused: expected X Y [shift]", "refused: expected X Y [shift]",
     "refused: \"t\" is no number"},
    {"mouse-drag", "refused: expected X Y [shift]", "refused: expected X Y [shift]",
     "refused: \"t\" is no number"},
    {"mouse-up", "refused: expected X Y [shift]", "refused: expected X Y [shift]",
     "refused: \"t\" is no number"},
    {"move", "refused: give the item and two numbers", "refused: give the item and two numbers",
     "refused: give the item and two numbers"},
    {"move-to", "refused: give the item and two numbers", "refused: give the item and two numbers",
     "refused: give the item and two numbers"},
    {"name-selected", "refused: give a name to each of at most 0 selected item(s)",
     "refused: give a name to each of at most 0 selected item(s)",
     "refused: give a name to each of at most 0 selected item(s)"},
    {"new", "ran", "ran", "ran"},
    {"open", "refused: give the document's path",
     "refused: cannot open \"FOLDER/t\": cannot read \"FOLDER/t\": No such file or directory",
     "refused: cannot open \"FOLDER/t 1\": cannot read \"FOLDER/t 1\": No such file or directory"},
    {"output-package",
     "refused: give the folder, the base name and what to write, one or more of xml, csv, "
     "csv-all-data, pdf, jpeg, zip",
     "refused: give the folder, the base name and what to write, one or more of xml, csv, "
     "csv-all-data, pdf, jpeg, zip",
     "refused: give the folder, the base name and what to write, one or more of xml, csv, "
     "csv-all-data, pdf, jpeg, zip"},
    {"overset-option", "refused: wrong number of words", "refused: wrong number of words",
     "refused: wrong number of words"},
    {"panels", "printed: panels", "printed: panels", "printed: panels"},
    {"paste", "refused: the host refused the command: the clipboard is empty: copy or cut first",
     "refused: the host refused the command: the clipboard is empty: copy or cut first",
     "refused: the host refused the command: the clipboard is empty: copy or cut first"},
    {"place", "refused: expected 2 words", "refused: expected 2 words",
     "refused: \"FOLDER/1\": No such file or directory"},
    {"place-field", "refused: give the item",
     "refused: give the frame, the data path and, for an image, its file",
     "refused: no field \"1\" in the session's data"},
    {"preflight-rules", "printed: preflight rules", "refused: takes no words",
     "refused: takes no words"},
    {"print", "printed: spread 1", "printed: spread 1", "printed: spread 1"},
    {"print-attributes", "refused: expected 1 words", "printed: t", "refused: expected 1 words"},
    {"print-columns", "refused: expected 1 words", "printed: t", "refused: expected 1 words"},
    {"print-fields", "refused: give the item", "printed: t", "printed: t"},
    {"print-frame-definition", "refused: give the items", "refused: \"t\" is not tagged",
     "refused: \"t\" is not tagged"},
    {"print-links", "refused: expected 1 words", "ran", "refused: expected 1 words"},
    {"print-marks", "printed: print-marks", "printed: print-marks", "printed: print-marks"},
    {"print-panel", "refused: takes a panel", "refused: no panel \"t\"",
     "refused: no panel \"t 1\""},
    {"print-selected-fields", "printed: selected fields", "printed: selected fields",
     "printed: selected fields"},
    {"print-selection", "printed: selection", "printed: selection", "printed: selection"},
    {"print-story", "refused: expected 1 words", "ran", "ran"},
    {"print-structure", "printed: Root", "printed: Root", "printed: Root"},
    {"print-swatches", "ran", "ran", "ran"},
    {"print-texts", "ran", "printed: text frame t", "printed: text frame t"},
    {"rectangle", "refused: give the item's name and bounds",
     "refused: bounds need four numbers: left top right bottom",
     "refused: bounds need four numbers: left top right bottom"},
    {"redo", "refused: nothing to redo", "refused: nothing to redo", "refused: nothing to redo"},
    {"replace", "refused: expected 3 words", "refused: expected 3 words",
     "refused: expected 3 words"},
    {"resize", "refused: give the item and two numbers", "refused: give the item and two numbers",
     "refused: give the item and two numbers"},
    {"resize-option", "refused: wrong number of words", "refused: wrong number of words",
     "refused: \"t\" is not tagged"},
    {"resize-panel", "refused: takes a panel, a width and a height",
     "refused: takes a panel, a width and a height",
     "refused: takes a panel, a width and a height"},
    {"resolve-overset", "refused: wrong number of words", "printed: t",
     "refused: wrong number of words"},
    {"retag", "refused: name the item and the new tag", "refused: name the item and the new tag",
     "refused: \"t\" is not tagged"},
    {"save", "refused: cannot save \"Untitled-1\": \"Untitled-1\" was never saved and has no file",
     "printed: saved as \"FOLDER/t.indd\"", "printed: saved as \"FOLDER/t 1.indd\""},
    {"scale", "refused: give the item and two numbers", "refused: give the item and two numbers",
     "refused: give the item and two numbers"},
    {"script-method", "refused: give the four characters of the method or property",
     "refused: give the four characters of the method or property",
     "refused: give the four characters of the method or property"},
    {"script-property", "refused: give the four characters of the method or property",
     "refused: give the four characters of the method or property",
     "refused: give the four characters of the method or property"},
    {"select", "refused: name the items", "ran", "refused: no item \"1\" in the front document"},
    {"select-add", "refused: name the items", "ran",
     "refused: no item \"1\" in the front document"},
    {"select-all", "ran", "ran", "ran"},
    {"select-cell", "refused: expected 3 words", "refused: expected 3 words",
     "refused: expected 3 words"},
    {"select-element", "refused: give the item and the element's number",
     "refused: t has no data-field element 1", "refused: t has no data-field element 1"},
    {"select-none", "ran", "ran", "ran"},
    {"select-rows", "refused: takes a panel, a tree and rows",
     "refused: takes a panel, a tree and rows", "refused: takes a panel, a tree and rows"},
    {"select-text", "refused: expected ITEM START END", "refused: expected ITEM START END",
     "refused: expected ITEM START END"},
    {"selection-resize-option", "refused: give the resize word", "refused: give the resize word",
     "refused: give the resize word"},
    {"send-to-back", "refused: the host refused the command",
     "refused: the host refused the command", "refused: the host refused the command"},
    {"session-data", "refused: give the data file",
     "refused: cannot load \"FOLDER/t\": \"FOLDER/t\": the file does not exist",
     "refused: cannot load \"FOLDER/t 1\": \"FOLDER/t 1\": the file does not exist"},
    {"show-layer", "refused: give the layer's name", "refused: no layer \"t\" in the document",
     "refused: no layer \"t 1\" in the document"},
    {"show-panel", "refused: takes a panel", "refused: no panel \"t\"",
     "refused: no panel \"t 1\""},
    {"snapshot", "refused: give the spread, the scale and the PNG file",
     "refused: give the spread, the scale and the PNG file",
     "refused: give the spread, the scale and the PNG file"},
    {"spread", "ran", "refused: \"t\" is no count", "refused: \"t\" is no count"},
    {"swatch", "refused: expected 4 words", "refused: expected 4 words",
     "refused: expected 4 words"},
    {"table", "refused: expected 3 words", "refused: expected 3 words",
     "refused: expected 3 words"},
    {"tag", "refused: name the item and the tag or name",
     "refused: name the item and the tag or name",
     "refused: the host refused the command: the tag \"1\" is no XML name"},
    {"tag-table", "refused: expected 1 words", "refused: the story of \"t\" holds no table",
     "refused: expected 1 words"},
    {"template-preview", "refused: give the width, the height, the PNG file and the file shown",
     "refused: give the width, the height, the PNG file and the file shown",
     "refused: give the width, the height, the PNG file and the file shown"},
    {"text-attribute", "refused: expected 5 words", "refused: expected 5 words",
     "refused: expected 5 words"},
    {"text-frame", "refused: give the item's name and bounds",
     "refused: bounds need four numbers: left top right bottom",
     "refused: bounds need four numbers: left top right bottom"},
    {"thumbnail", "refused: give the width, the height, the PNG file and the file shown",
     "refused: give the width, the height, the PNG file and the file shown",
     "refused: give the width, the height, the PNG file and the file shown"},
    {"tool", "refused: no tool \"\"", "refused: no tool \"t\"", "refused: no tool \"t 1\""},
    {"tool-options", "refused: no tool is active", "refused: no tool is active",
     "refused: no tool is active"},
    {"tools", "printed: tools", "printed: tools", "printed: tools"},
    {"type", "refused: expected 3 words", "refused: expected 3 words", "refused: expected 3 words"},
    {"type-cell", "refused: expected 4 words", "refused: expected 4 words",
     "refused: expected 4 words"},
    {"type-in", "refused: expected a panel and a widget", "refused: expected a panel and a widget",
     "refused: expected a panel and a widget"},
    {"undo", "refused: nothing to undo", "ran", "ran"},
    {"undo-history", "printed: undo", "refused: takes no words", "refused: takes no words"},
    {"units", "refused: expected the horizontal and the vertical unit, pt or mm",
     "refused: expected the horizontal and the vertical unit, pt or mm",
     "refused: expected the horizontal and the vertical unit, pt or mm"},
    {"untag", "refused: name the item", "refused: \"t\" is not tagged", "refused: name the item"},
    {"update-link", "refused: expected 1 words",
     "refused: the host refused the command: ", "refused: expected 1 words"},
    {"update-text-field", "refused: give the item",
     "refused: give the item, the field's number and the data path",
     "refused: give the item, the field's number and the data path"},
};

// Drops the tail of a message that may differ between runs, so rows can match exactly. It cuts at
// the first " (" and then at the first "#" in what is left, which comes to the same as cutting at
// whichever mark comes first. For example, "no item \"x\" (a, b)" becomes "no item \"x\"", and
// "a#7 (b)" becomes "a#7" and then "a". Text with neither mark comes back unchanged.
std::string cutAtVaryingPart(std::string text)
{
    // The second find runs on text already shortened by the first erase. A "#" that only appeared
    // after a " (" is therefore gone by then.
    for (const char* mark : {" (", "#"}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) {
            text.erase(at);
        }
    }
    return text;
}

// Replaces every occurrence of `from` in `text` with `to`. Outcome() uses it to turn the temporary
// folder's path into FOLDER wherever it appears. For example, with from "/tmp/ab" and to "FOLDER",
// the text "/tmp/ab/t: /tmp/ab/t" becomes "FOLDER/t: FOLDER/t".
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The next search starts just past the inserted text, not at its start. A `to` that contains
    // `from` is therefore not replaced again, and the loop moves forward each time.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A run of `lines` in a fresh folder, started at once; Outcome() says what line `number`, the
// verb's, did.
class VerbRun {
public:
    // Writes the script into the run's own folder and starts the runner at once, without waiting.
    // Several VerbRuns can then run side by side, and Outcome() collects each one later. `number`
    // must be the script line holding the verb: 2 after "new" alone, 3 after "new" and a
    // text-frame line.
    VerbRun(const std::string& verb, const std::string& lines, std::size_t number)
        : mVerb(verb), mNumber(number)
    {
        // The script has to be on disk before the runner starts, because the runner is given its
        // path in the "run" arguments.
        runnertest::WriteFile(mFolder.Path() + "/run.vls", lines);
        // emplace builds the Runner only now, after the script is written. It sends the runner's
        // output to out.txt in the same folder, where Outcome() reads it.
        mRunner.emplace(mFolder.Path(), mFolder.Path() + "/out.txt",
                        std::vector<std::string>{"run", mFolder.Path() + "/run.vls"});
    }

    std::string Outcome()
    {
        // Blocks until the process ends so the output is complete. The exit status is discarded,
        // so outcomes are told apart only by what was printed.
        mRunner->Wait();
        // Putting FOLDER in place of the real path makes the output the same in every temporary
        // folder. The refusal prefix below is built with the same word.
        const std::string printed =
            replaceAll(runnertest::ReadFile(mFolder.Path() + "/out.txt"), mFolder.Path(), "FOLDER");
        const std::string refusal =
            "FOLDER/run.vls:" + std::to_string(mNumber) + ": " + mVerb + ": ";
        // The output is read one line at a time.
        std::istringstream in(printed);
        std::string line;
        std::string firstPrinted;
        while (std::getline(in, line)) {
            // rfind(..., 0) == 0 tests for a prefix. The remainder after the prefix is the
            // runner's reason, with its varying tail cut off.
            if (line.rfind(refusal, 0) == 0) {
                return "refused: " + cutAtVaryingPart(line.substr(refusal.size()));
            }
            // Lines starting with warning, done:, stopped at or vlhost: are skipped because they
            // come from the runner itself, not from the verb. Without this, every verb that prints
            // nothing would show one of them instead of "ran".
            const bool runnersOwn = line.rfind("warning", 0) == 0 || line.rfind("done:", 0) == 0 ||
                                    line.rfind("stopped at", 0) == 0 ||
                                    line.rfind("vlhost:", 0) == 0;
            // Keeps only the first line that is not empty and not the runner's own, cut at its
            // first colon. A line "A: B" yields "printed: A", and a line without a colon is kept
            // whole. A refused setup line such as "FOLDER/run.vls:2: text-frame: …" lands here as
            // "printed: FOLDER/run.vls", which then fails the comparison.
            if (firstPrinted.empty() && !line.empty() && !runnersOwn) {
                firstPrinted = "printed: " + cutAtVaryingPart(line.substr(0, line.find(':')));
            }
        }
        // No refusal and nothing printed means the verb ran without saying anything.
        return firstPrinted.empty() ? "ran" : firstPrinted;
    }

private:
    // Used only to build the refusal prefix that Outcome() looks for.
    const std::string mVerb;
    // The script line of the verb: 2 for a bare verb, 3 after the text-frame line.
    const std::size_t mNumber;
    // Each run gets its own folder, so runs going side by side share no script, output or saved
    // document.
    const host::TemporaryFolder mFolder;
    // Held in an optional so it can be started in the constructor body, after the script is
    // written. Being declared last, it is destroyed before mFolder.
    std::optional<runnertest::Runner> mRunner;
};

}  // namespace

// Checks that kRows has exactly one row per verb that `vlhost --verbs` lists. The listing is read
// one verb per line, and the row verbs are compared to it as sets.
TEST(VerbDispatch, EveryVerbOfTheTableHasARow)
{
    host::TemporaryFolder folder;
    const std::string output = folder.Path() + "/verbs.txt";
    runnertest::Runner runner(folder.Path(), output, {"--verbs"});
    // A failed listing stops the test here, since comparing against a partial or empty set would
    // only give misleading differences.
    ASSERT_EQ(runner.Wait(), 0);
    std::set<std::string> listed;
    std::istringstream in(runnertest::ReadFile(output));
    // Each line of the listing becomes one entry of the set.
    for (std::string line; std::getline(in, line);) {
        listed.insert(line);
    }
    std::set<std::string> rows;
    for (const VerbRow& row : kRows) {
        // insert().second is false when the verb was already present, which reports a duplicate
        // row before the sets are compared.
        EXPECT_TRUE(rows.insert(row.verb).second) << "two rows for " << row.verb;
    }
    // Set equality fails both for a listed verb with no row and for a row whose verb the runner
    // does not list.
    EXPECT_EQ(rows, listed);
}

// Each batch starts all three runs of two verbs, six processes in all, before waiting on any of
// them. It then compares each run's Outcome() with its row. The batch's runs are released at the
// end of the outer loop's iteration, before the next batch starts.
TEST(VerbDispatch, EachVerbRunsItsOwnHandler)
{
    // Three runs a verb, side by side, two verbs at a time.
    constexpr std::size_t kVerbsAtOnce = 2;
    // The number of rows, taken from the array's size.
    const std::size_t count = sizeof(kRows) / sizeof(kRows[0]);
    // Steps through the rows two at a time. If the count is odd, the last batch holds a single
    // verb.
    for (std::size_t first = 0; first < count; first += kVerbsAtOnce) {
        // Runs are held by pointer, so each stays at one address while the vector grows.
        std::vector<std::unique_ptr<VerbRun>> runs;
        // min keeps the last batch from reading past the end of kRows.
        for (std::size_t i = first; i < std::min(count, first + kVerbsAtOnce); ++i) {
            const std::string verb = kRows[i].verb;
            runs.push_back(std::make_unique<VerbRun>(verb, "new\n" + verb + "\n", 2));
            runs.push_back(std::make_unique<VerbRun>(
                verb, "new\ntext-frame t 0 0 100 100\n" + verb + " t\n", 3));
            // The same script with an extra word "1", to reach each verb's handling of a second
            // argument.
            runs.push_back(std::make_unique<VerbRun>(
                verb, "new\ntext-frame t 0 0 100 100\n" + verb + " t 1\n", 3));
        }
        // Walks the batch in the same order the runs were pushed. Each Outcome() waits only for
        // its own process, which has been running alongside the others.
        for (std::size_t i = first; i < std::min(count, first + kVerbsAtOnce); ++i) {
            // Tags any failed expectation with the verb, because the three comparisons share one
            // test.
            SCOPED_TRACE(kRows[i].verb);
            // Each verb pushed three runs in turn, so verb i's runs begin at 3 × (i − first). For
            // example, with first = 2 and i = 3 this gives run = 3, so that verb uses runs[3],
            // runs[4] and runs[5].
            const std::size_t run = 3 * (i - first);
            // The run with no words must give the row's first outcome.
            EXPECT_EQ(runs[run]->Outcome(), kRows[i].withNoWords);
            // The run naming frame t must give the row's second outcome.
            EXPECT_EQ(runs[run + 1]->Outcome(), kRows[i].namingAFrame);
            // The run naming "t 1" must give the row's third outcome.
            EXPECT_EQ(runs[run + 2]->Outcome(), kRows[i].namingAFrameAndOne);
        }
    }
}
