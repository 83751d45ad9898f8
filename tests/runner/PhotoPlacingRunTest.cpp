// A user placing records with photos from the record list, as a script plays it: a record whose
// photo file is missing is told on a warning line and its frame shows no other record's photo;
// the list's "Update" leaves a photo whose file did not change as it is (no undo step, the
// user's fill kept) and places a rewritten one again, filled as before; in the session that
// placed the photos as after the document is saved, closed and opened again.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace photoplacingtest {

// The photo frame bound to P-1 and placed, the three records placed in a grid of three columns
// from it, the third frame filled (after which the case's lines run, "BETWEEN"); then two
// updates, the second after p-3.png is rewritten wider. Each "print" and "undo-history" line
// marks a state the test reads back.
const char* const kScript = R"(image 40 30 p-1.png
image 50 30 p-3.png
new
session-data shop.xml
graphic-frame photo 0 0 100 100
place-field photo //Shop/P-1/photo p-1.png
select photo
show-panel Records
select-rows Records 0x3b7c4c 1 2 3
dialog 3100 type 0x3b7c70 0 type 0x3b7c72 0 type 0x3b7c74 3 ok
click Records 0x3b7c50
print
name-selected third
print-fields third
fit third fill
BETWEEN
undo-history
select-rows Records 0x3b7c4c 1 2 3
click Records 0x3b7c51
undo-history
print
image 80 30 p-3.png
select-rows Records 0x3b7c4c 1 2 3
click Records 0x3b7c51
print
)";

// The text from the first line starting with `start`, counting `occurrence` such lines from 1,
// to the next line starting with `start` (or "undo: " / "spread " / "done: "), whichever
// comes first.
std::string Block(const std::string& output, const std::string& start, int occurrence)
{
    std::size_t at = std::string::npos;
    std::size_t from = 0;
    for (int i = 0; i < occurrence; ++i) {
        at = output.find("\n" + start, from);
        if (at == std::string::npos) {
            return std::string();
        }
        from = at + 1;
    }
    std::size_t end = output.size();
    for (const char* next : {"\nundo: ", "\nspread ", "\ndone: ", "\nthird: "}) {
        const std::size_t found = output.find(next, at + 1);
        end = found != std::string::npos && found < end ? found : end;
    }
    return output.substr(at + 1, end - at - 1);
}

TEST(PhotoPlacingRun, APhotoIsShownForItsRecordOrNotAtAllAndUpdatedOnlyWhenItsFileChanged)
{
    struct Case {
        const char* name;
        const char* between;  // the lines between the user's fill and the first update
    } const cases[] = {
        {"in the session that placed the photos", ""},
        {"after the document is saved, closed and opened again",
         "save shop.indd\nclose\nopen shop.indd\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = kScript;
        script.replace(script.find("BETWEEN\n"), 8, c.between);
        host::TemporaryFolder root;
        const std::string folder = root.Path() + "/work";
        // Three records, each naming its photo; the script writes p-1.png and p-3.png, not p-2.png.
        runnertest::WriteFile(
            folder + "/shop.xml",
            runnertest::ReadFile(VLHOST_SOURCE_DIR "/tests/fixtures/panels/photos.xml"));
        runnertest::WriteFile(folder + "/script.vls", script);
        runnertest::Runner runner(
            root.Path(), root.Path() + "/output.txt",
            {"run", folder + "/script.vls", "--profile", root.Path() + "/profile"});
        ASSERT_EQ(runner.Wait(), 0) << runnertest::ReadFile(root.Path() + "/output.txt");
        const std::string output = runnertest::ReadFile(root.Path() + "/output.txt");
        SCOPED_TRACE(output);

        EXPECT_NE(output.find("\nwarning: [WARN] placing: the record //Shop/P-2 names the image "
                              "file \"p-2.png\", which is in none of the image folders; its "
                              "frame shows no image\n"),
                  std::string::npos);
        // P-2's copy of the photo frame is deleted (blank items deleted): two frames stay, the
        // grid's third cell P-3's.
        EXPECT_EQ(Block(output, "spread ", 1), "spread 1: 1 page (0, 0, 612, 792)\n"
                                               "  layer \"Layer 1\"\n"
                                               "    graphic frame photo (0, 0, 100, 100)\n"
                                               "      placed content #15 (0, 0, 100, 75)\n"
                                               "    graphic frame #23 (200, 0, 300, 100)\n"
                                               "      placed content #28 (200, 0, 300, 60)");
        EXPECT_NE(Block(output, "third: ", 1).find("record-key=\"P-3\" text=\"p-3.png\""),
                  std::string::npos);

        // The update of unchanged photos adds no undo step and moves nothing: the user's fill
        // stays.
        const std::string filled = Block(output, "undo: ", 1);
        EXPECT_EQ(Block(output, "undo: ", 2), filled);
        EXPECT_NE(
            Block(output, "spread ", 2).find("      placed content #28 (200, 0, 366.667, 100)"),
            std::string::npos);
        // p-3.png rewritten at 80 x 30: placed again, and filled as the user filled it.
        const std::string rewritten = Block(output, "spread ", 3);
        EXPECT_EQ(rewritten.find("#28"), std::string::npos);
        EXPECT_NE(rewritten.find(" (200, 0, 466.667, 100)"), std::string::npos);
    }
}

}  // namespace photoplacingtest
