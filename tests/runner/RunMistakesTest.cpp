// The mistakes people make in a script, and what the runner answers: for each, the line it
// stops at, the status, and a message naming the file, the line, the cause and what to do.
// Text typed with '#' and blanks in it, names kept with a saved document, the item references
// the runner prints typed back, and the summary's count of the lines that ran.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#define VLHOST_EXAMPLES VLHOST_FIXTURES "/../../../examples/"

// A script in "scripts" of a temporary folder, run with HOME at "home" and the profile at
// "profile" there, with or without the plug-in.
class RunMistakesTest : public ::testing::Test {
protected:
    // Joins a path relative to the temporary root with a single slash, so every file a test writes
    // or reads stays inside the folder that mRoot owns.
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    // Writes the script, runs the runner on it and returns the runner's exit status; the tests
    // expect 0 for a clean run and 1 for a run the runner stops.
    int Run(const std::string& script, bool plugIn)
    {
        // The script always has the same name, so each run overwrites the last script and every
        // message the runner prints starts with "script.vls:".
        runnertest::WriteFile(Path("scripts/script.vls"), script);
        // The HOME folder is created before the runner starts, because the runner is given it as
        // its home and the script's own folder is created only by WriteFile.
        fs::create_directories(Path("home"));
        // The profile folder is passed explicitly, so a second Run in one test shares the first
        // run's profile, and the script's folder is shared as well.
        std::vector<std::string> words{"run", Path("scripts/script.vls"), "--profile",
                                       Path("profile")};
        // Without the plug-in the runner is told so with --no-plugin; cases that use panels, data
        // fields or tool dialogs set plugIn to true.
        if (!plugIn) {
            words.push_back("--no-plugin");
        }
        // The runner's output goes to output.txt under the root, which Output reads back once Wait
        // has returned.
        runnertest::Runner runner(Path("home"), Path("output.txt"), words);
        // Wait blocks until the runner process ends, so Output() after Run sees everything the run
        // wrote.
        return runner.Wait();
    }
    // Reads the whole output file as one string; callers search it with find rather than comparing
    // it whole, so text around the expected lines does not matter.
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

    // The temporary folder under which each test's scripts, home, profile, output and saved
    // documents live.
    host::TemporaryFolder mRoot;
};

// Runs each script once, checks that the runner exits with 1, prints the expected message with the
// script's full path in front, and prints a summary naming the stopping line and how many lines
// ran before it.
TEST_F(RunMistakesTest, EachMistakeStopsAtItsLineSayingWhyAndWhatToDo)
{
    // One mistake: a label for the trace, the script, whether the plug-in is loaded, the expected
    // message (sometimes only its start, when the rest lists names that may vary) and the count
    // the summary reports.
    struct Case {
        const char* mMistake;
        std::string mScript;
        bool mPlugIn;
        // "script.vls:LINE: VERB: MESSAGE" as the runner writes it.
        std::string mMessage;
        std::size_t mLinesRun;
    };
    const std::string csv = "new\nsession-data " VLHOST_FIXTURES "/csv/items.csv\n"
                            "text-frame price 0 0 100 20\n";
    const std::string catalogue = "new\nsession-data " VLHOST_EXAMPLES "catalogue.xml\n"
                                  "text-frame t 0 0 100 20\n";
    // Opens the Records panel on stock.xml, which the click, action and grid cases need; those
    // cases run with the plug-in.
    const std::string records = "new\nsession-data " VLHOST_EXAMPLES "stock.xml\n"
                                "show-panel Records\n";
    // The grid dialog answered with one box typed, for the three records selected.
    const auto grid = [&records](const std::string& box, const std::string& typed) {
        return records +
               "text-frame stock-title 36 36 336 66\ntype stock-title 0 Anvil\n"
               "bind-text stock-title 0 5 //Stock/T-1/title\nselect stock-title\n"
               "select-rows Records 0x3b7c4c 1 2 3\n"
               "dialog 3100 type " +
               box + " " + typed + " ok\nclick Records 0x3b7c50\nsave doc.indd\n";
    };
    // 1e308 written out in digits, as a number box takes it (no exponent).
    const std::string hugeDigits = "1" + std::string(308, '0');
    // Each message is expected word for word as far as it is written. A message cut short, such as
    // the panel one ending at "(the panels: " or the action one ending after its colon, checks
    // only its start. Every case here expects exit status 1 from Run.
    const Case cases[] = {
        {"apply-fields with nothing selected", catalogue + "apply-fields //Furniture/F-210/title\n",
         true,
         "script.vls:4: apply-fields: nothing is selected in the document: select the frames "
         "holding data fields of their codes, or a range of text\n",
         3},
        {"a cell past the table's rows",
         "new\ntext-frame t 0 0 200 100\ntable t 2 2\ntype-cell t 3 1 Lamp\n", false,
         "script.vls:4: type-cell: the table of \"t\" has 2 row(s) and 2 column(s): row 3, "
         "column 1 is no cell of it (rows 1 to 2, columns 1 to 2)\n",
         3},
        {"a table without rows", "new\ntext-frame t 0 0 200 100\ntable t 0 2\n", false,
         "script.vls:3: table: the host refused the command: a table has at least one row and "
         "one column, not 0 x 2\n",
         2},
        {"a group across spreads",
         "new\nspread\nrectangle a 0 0 10 10\nrectangle b 0 900 10 910 spread 2\ngroup g a b\n",
         false,
         "script.vls:5: group: the host refused the command: the items to group must be page "
         "items on one spread\n",
         4},
        {"a link to a frame holding text",
         "new\ntext-frame a 0 0 100 20\ntext-frame b 0 30 100 50\ntype b 0 x\nlink a b\n", false,
         "script.vls:5: link: the host refused the command: the next frame must be empty and "
         "alone in its thread (it holds 1 character(s) of text or is linked already)\n",
         4},
        {"a link of a frame to its own thread",
         "new\ntext-frame a 0 0 100 20\ntext-frame b 0 30 100 50\nlink a b\nlink a b\n", false,
         "script.vls:5: link: the host refused the command: the frames are in one thread "
         "already\n",
         4},
        {"too many columns", "new\ntext-frame t 0 0 200 100\ncolumns t 41\n", false,
         "script.vls:3: columns: the host refused the command: a text frame has 1 to 40 columns, "
         "not 41\n",
         2},
        {"an opacity above 100",
         "new\ngraphic-frame f 0 0 10 10\ngraphic-attribute f opacity 150\n", false,
         "script.vls:3: graphic-attribute: the host refused the command: a graphic attribute's "
         "value is not one it takes (a swatch of the document or none, a weight of 0 or more, "
         "an opacity from 0 to 100)\n",
         2},
        {"a colour out of its range", "new\nswatch Sage 2 0.5 0.5\n", false,
         "script.vls:2: swatch: the host refused the command: a colour's values go from 0 to 1, "
         "one for each of its space's components\n",
         1},
        {"an output package of nothing", "new\noutput-package pkg teas\n", false,
         "script.vls:2: output-package: give the folder, the base name and what to write, one "
         "or more of xml, csv, csv-all-data, pdf, jpeg, zip (output-package FOLDER NAME xml "
         "pdf)\n",
         1},
        {"a snapshot too large", "new\nsnapshot 1 12 big.png\n", false,
         "script.vls:2: snapshot: at scale 12 the image would be 7344 x 9504 pixels, more than "
         "an image may have (32767 pixels a side, 256 MiB at 4 bytes a pixel); the largest "
         "scale that works is 11.76\n",
         1},
        {"a verb mistyped", "new\nsesion-data " VLHOST_EXAMPLES "stock.xml\n", false,
         "script.vls:2: sesion-data: unknown verb: did you mean \"session-data\"?\n", 1},
        {"a verb unlike any", "new\nfrobnicate\n", false,
         "script.vls:2: frobnicate: unknown verb (the verbs: vlhost --help)\n", 1},
        {"a panel mistyped", "new\nshow-panel Recrods\n", true,
         "script.vls:2: show-panel: no panel \"Recrods\": did you mean \"Records\"? (the "
         "panels: ",
         1},
        {"a field path in the wrong case",
         csv + "insert-fields price 0 //SHTINFCATEGORY/A-1/price[3]\n", true,
         "script.vls:4: insert-fields: no field \"//SHTINFCATEGORY/A-1/price[3]\" in the "
         "session's data: did you mean //SHTINFCATEGORY/A-1/PRICE[3]?\n",
         3},
        {"the name column without index", csv + "insert-fields price 0 //SHTINFCATEGORY/A-1/NAME\n",
         true,
         "script.vls:4: insert-fields: no field \"//SHTINFCATEGORY/A-1/NAME\" in the session's "
         "data: the record's name is not a field; did you mean //SHTINFCATEGORY/A-1/DESC[2] or "
         "//SHTINFCATEGORY/A-1/PRICE[3]?\n",
         3},
        {"a field with an index it does not have, every candidate named",
         catalogue + "insert-fields t 0 //Furniture/F-210/finish[1]/colour[3]\n", true,
         "script.vls:4: insert-fields: no field \"//Furniture/F-210/finish[1]/colour[3]\" in the "
         "session's data: did you mean //Furniture/F-210/finish[1]/colour[1] or "
         "//Furniture/F-210/finish[1]/colour[2]?\n",
         3},
        {"a record set in the wrong case",
         catalogue + "insert-fields t 0 //furniture/F-210/title\n", true,
         "script.vls:4: insert-fields: no field \"//furniture/F-210/title\" in the session's "
         "data: did you mean //Furniture/F-210/title?\n",
         3},
        {"a record id a letter off", catalogue + "bind t //Furniture/F-21/price\n", true,
         "script.vls:4: bind: no field \"//Furniture/F-21/price\" in the session's data: did "
         "you mean //Furniture/F-210/price?\n",
         3},
        // F-100 is as near to "f-210" as the limit allows, but the id in another case is meant.
        {"a record id in the wrong case", catalogue + "apply-fields //Furniture/f-210/title\n",
         true,
         "script.vls:4: apply-fields: no field \"//Furniture/f-210/title\" in the session's "
         "data: did you mean //Furniture/F-210/title?\n",
         3},
        {"a record set unlike any", catalogue + "insert-fields t 0 //Books/B-999/title\n", true,
         "script.vls:4: insert-fields: no field \"//Books/B-999/title\" in the session's "
         "data\n",
         3},
        {"a record id unlike any", catalogue + "insert-fields t 0 //Furniture/B-999/title\n", true,
         "script.vls:4: insert-fields: no field \"//Furniture/B-999/title\" in the session's "
         "data\n",
         3},
        {"the place button with no record selected", records + "click Records 0x3b7c50\n", true,
         "script.vls:4: click: no record is selected in the record list: select the records to "
         "place in the \"Records\" panel first (select-rows)\n",
         3},
        {"the place action with no record selected", records + "action 0x3b7c48\n", true,
         "script.vls:4: action: no record is selected in the record list: ", 3},
        // The dialog's check refuses its OK with an alert: the click that opened it is refused
        // with the alert's words, and the undo and save after it never run.
        {"a grid of records that does not fit on the spread",
         records + "text-frame stock-title 36 36 336 66\ntype stock-title 0 Anvil\n"
                   "bind-text stock-title 0 5 //Stock/T-1/title\nselect stock-title\n"
                   "select-rows Records 0x3b7c4c 1 2 3\n"
                   "dialog 3100 type 0x3b7c70 0 type 0x3b7c72 0 type 0x3b7c74 3 ok\n"
                   "click Records 0x3b7c50\nundo\nsave doc.indd\n",
         true, "script.vls:10: click: The columns do not fit on the spread.\n", 9},
        // A number box refuses what is no number or out of its range with an alert that names
        // the box and its range: the click that opened the dialog is refused with its words.
        {"columns that are no number", grid("0x3b7c74", "abc"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"abc\".\n",
         9},
        {"no columns", grid("0x3b7c74", "0"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"0\".\n",
         9},
        {"fewer than no columns", grid("0x3b7c74", "-1"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"-1\".\n",
         9},
        {"columns written with an exponent", grid("0x3b7c74", "1e9"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"1e9\".\n",
         9},
        {"columns that are not a number", grid("0x3b7c74", "nan"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"nan\".\n",
         9},
        {"a negative item width", grid("0x3b7c6c", "-50"), true,
         "script.vls:10: click: The box \"Width\" takes a number from 0 to 1000000000000000, not "
         "\"-50\".\n",
         9},
        {"an item width beyond what the host takes", grid("0x3b7c6c", "10000000000000000"), true,
         "script.vls:10: click: The box \"Width\" takes a number from 0 to 1000000000000000, not "
         "\"10000000000000000\".\n",
         9},
        // Counts near the largest a box takes: the rows they need are counted without
        // overflow, and the grid they ask for is refused for what it is, naming the box typed.
        {"the most columns a box takes", grid("0x3b7c74", "2147483647"), true,
         "script.vls:10: click: The columns do not fit on the spread.\n", 9},
        {"one column fewer", grid("0x3b7c74", "2147483646"), true,
         "script.vls:10: click: The columns do not fit on the spread.\n", 9},
        {"more columns than a box takes", grid("0x3b7c74", "2147483648"), true,
         "script.vls:10: click: The box \"Columns\" takes a whole number from 1 to 2147483647, "
         "not \"2147483648\".\n",
         9},
        // The rectangle dialog of the layout frame tool keeps to the same limit: a frame's
        // edge made of its size stays finite.
        {"a layout frame wider than the host takes",
         "new\ntool Layout Frame Tool\ndialog 3800 type 0x3b7cd3 " + hugeDigits +
             " type 0x3b7cd4 30 ok\nmouse-down 200 200\nmouse-up 200 200\nsave doc.indd\n",
         true,
         "script.vls:5: mouse-up: The box \"Width\" takes a number from -1000000000000000 to "
         "1000000000000000, not \"" +
             hugeDigits + "\".\n",
         4},
        {"a layout frame taller than the host takes the other way",
         "new\ntool Layout Frame Tool\ndialog 3800 type 0x3b7cd3 50 type 0x3b7cd4 "
         "-10000000000000000 ok\nmouse-down 200 200\nmouse-up 200 200\nsave doc.indd\n",
         true,
         "script.vls:5: mouse-up: The box \"Height\" takes a number from -1000000000000000 to "
         "1000000000000000, not \"-10000000000000000\".\n",
         4},
        // An overset step finer than the dialog's step boxes take is refused by the verb too.
        {"an overset step of a ten-millionth",
         "new\ntext-frame t 0 0 100 20\noverset-option t 0 6 0.0000001\nresolve-overset t\n", true,
         "script.vls:3: overset-option: \"0.0000001\" is no step an overset option takes (a "
         "number from 0.01 to 1000000000000000)\n",
         2},
        {"an overset step of 0", "new\ntext-frame t 0 0 100 20\noverset-option t 1 80 0\n", true,
         "script.vls:3: overset-option: \"0\" is no step an overset option takes (a number from "
         "0.01 to 1000000000000000)\n",
         2},
        // Numbers so large that bounds computed from them would be infinite.
        {"bounds too large for the host", "new\ntext-frame t 0 0 1e308 20\n", false,
         "script.vls:2: text-frame: \"1e308\" is no number the host takes (at most 1e15 either "
         "way)\n",
         1},
        {"a move too far for the host", "new\ntext-frame t 0 0 10 20\nmove t -1e16 0\n", false,
         "script.vls:3: move: \"-1e16\" is no number the host takes (at most 1e15 either way)\n",
         2},
        {"bounds that overflow", "new\ntext-frame t 0 0 1e309 20\n", false,
         "script.vls:2: text-frame: \"1e309\" is no number\n", 1},
        {"an item that is not there", "new\nprint\nprint\nmove nothing 1 1\n", false,
         "script.vls:4: move: no item \"nothing\" in the front document\n", 3},
        // The run stops at the first of the answers, not at the script's last line.
        {"answers at the end that no dialog took",
         "new\nprint\ndialog 100 cancel\ndialog 101 ok\n\n# nothing opens them\n", false,
         "script.vls:3: dialog: no line after it opens what it answers (the script ends "
         "first)\n",
         4},
    };
    // A failed expectation names the case through SCOPED_TRACE, since all the cases share one
    // test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mMistake);
        // The output is streamed into the failure so that a wrong status shows what the runner
        // said instead.
        EXPECT_EQ(Run(c.mScript, c.mPlugIn), 1) << Output();
        const std::string output = Output();
        // mMessage starts at the file name, so it is prefixed with the scripts folder to match the
        // full script path the runner writes.
        EXPECT_NE(output.find(Path("scripts/") + c.mMessage), std::string::npos) << output;
        // Drops everything up to the first colon, the one after "script.vls": for "script.vls:4:
        // type-cell: ..." this leaves "4: type-cell: ...".
        const std::string line = c.mMessage.substr(c.mMessage.find(':') + 1);
        const std::string stopped = "stopped at line " + line.substr(0, line.find(':')) + ": " +
                                    std::to_string(c.mLinesRun) +
                                    (c.mLinesRun == 1 ? " line run" : " lines run");
        EXPECT_NE(output.find(stopped), std::string::npos) << output;
    }
}

// A '#' after a blank, or at the start of a line after blanks, begins a comment; a '#' joined to a
// word, such as "#1", and runs of blanks inside the text are kept.
TEST_F(RunMistakesTest, TextKeepsItsHashesAndBlanksAndOnlyALoneHashStartsAComment)
{
    // Six lines, of which only the first is wholly a comment; "Sale:" is typed at offset 0, in
    // front of the first caption.
    ASSERT_EQ(Run("  # a page with a caption\n"
                  "new\n"
                  "text-frame caption 0 0 300 20  # the caption\n"
                  "type caption 0 Bestseller #1 of  2026\n"
                  "type caption 0 Sale: # the rest is a comment\n"
                  "print-story caption\n",
                  false),
              0)
        << Output();
    // The blank before "# the rest" is dropped together with the comment, so "Sale:" meets
    // "Bestseller" with no space, while the double blank in "of  2026" survives.
    EXPECT_NE(Output().find("Sale:Bestseller #1 of  2026\n"), std::string::npos) << Output();
    // The comment text never reaches the story.
    EXPECT_EQ(Output().find("the rest"), std::string::npos) << Output();
    // The line that is only a comment is not counted: of six lines, five ran.
    EXPECT_NE(Output().find("done: 5 lines run"), std::string::npos) << Output();
}

// The first run names one frame with a quoted name holding a blank and leaves the pasted copy
// unnamed, then saves; the second run opens the saved document and reaches all three items by name
// or by the printed reference.
TEST_F(RunMistakesTest, NamesSurviveASaveAndAnUnnamedItemIsTypedAsPrinted)
{
    ASSERT_EQ(Run("new\ntext-frame \"price tag\" 0 0 100 20\nrectangle box 0 40 10 50\n"
                  "select box\ncopy\npaste\nprint-selection\nsave doc.indd\n",
                  false),
              0)
        << Output();
    std::smatch pasted;
    const std::string first = Output();
    // print-selection reports the pasted copy as "#" and digits; the captured reference is typed
    // back as the item's name in the second script.
    ASSERT_TRUE(std::regex_search(first, pasted, std::regex("selection: (#[0-9]+)\n"))) << first;
    // A new run opens the document: the names given in the first are there.
    ASSERT_EQ(Run("open doc.indd\ntype \"price tag\" 0 9.50\nmove box 5 0\nmove " +
                      pasted[1].str() + " 0 100\nprint\n",
                  false),
              0)
        << Output();
    // Typing into the frame leaves its bounds at (0, 0, 100, 20).
    EXPECT_NE(Output().find("text frame \"price tag\" (0, 0, 100, 20)"), std::string::npos)
        << Output();
    // Bounds print as left, top, right, bottom: moving (0, 40, 10, 50) by 5 across gives (5, 40,
    // 15, 50).
    EXPECT_NE(Output().find("rectangle box (5, 40, 15, 50)"), std::string::npos) << Output();
    // Only the start of the pasted copy's line is checked, since its bounds depend on where paste
    // put it before it was moved down by 100.
    EXPECT_NE(Output().find("rectangle " + pasted[1].str() + " ("), std::string::npos) << Output();
}

}  // namespace

TEST_F(RunMistakesTest, AFileNoImageReaderTakesIsRefusedNamingItNotPlacedAtAMadeUpSize)
{
    // One hundred bytes are written for both rows; the TIFF row then empties its file and regrows
    // it.
    std::string noise(100, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // 151 is odd and so has no factor in common with 256, which makes the 100 values of (i *
        // 151 + 7) % 256 all differ from one another.
        noise[i] = static_cast<char>((i * 151 + 7) % 256);
    }
    struct Row {
        const char* name;
        const char* file;
    };
    const Row rows[] = {{"100 bytes of noise", "noise.jpg"}, {"4 GB of zeros", "zeros.tif"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Path("scripts/") + row.file;
        runnertest::WriteFile(path, noise);
        // The noise written just before is replaced: the file is emptied and then given a size of
        // 4 << 30, that is 4294967296 bytes.
        if (std::string(row.file) == "zeros.tif") {
            // Sparse: no disk taken, and never read whole.
            runnertest::WriteFile(path, "");
            fs::resize_file(path, std::uintmax_t{4} << 30);
        }
        // Exit status 1 means the runner stopped at the place line rather than going on to the
        // save.
        EXPECT_EQ(Run(std::string("new\ngraphic-frame g 0 0 100 100\nplace g ") + row.file +
                          "\nsave doc.indd\n",
                      false),
                  1)
            << Output();
        // The message quotes the file's full path, built the same way as the path written above,
        // and lists the formats an image reader takes.
        EXPECT_NE(Output().find("script.vls:3: place: \"" + path +
                                "\" is no file an image reader takes (PNG, JPEG, GIF, BMP, PSD, "
                                "TIFF, EPS or PDF)\n"),
                  std::string::npos)
            << Output();
        // Neither row leaves a saved document behind, which shows that the save after the refused
        // place did not run.
        EXPECT_FALSE(fs::exists(Path("scripts/doc.indd")));
        // The file is removed before the next row, which keeps the 4 GiB file from staying in the
        // temporary folder.
        fs::remove(path);
    }
}
