// What a run says it did is what it did: a save goes where the script writes (into the output
// folder when there is one), under a name the same word opens again, and the summary counts the
// file; a document check before any data is loaded is refused as the plug-in's own action is,
// not told as every field being in the data only.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kEdition = R"(<edition version="2.1">
  <sale-items name="S"><sale-item item-id="A" item-name="Chair" format-ref="item">
    <property name="price" value="12"/></sale-item></sale-items>
  <format-def><form id="item" name="Item"><field id="price" seq="1" name="Price"/></form>
  </format-def>
</edition>
)";

// The lines that make a document with one placed price, saved as "scripts/placed.indd".
constexpr const char* kPlacedDocument = "session-data data.xml\n"
                                        "new\n"
                                        "text-frame a 36 36 300 60\n"
                                        "insert-fields a 0 //S/A/price\n"
                                        "save placed.indd\n";

// Scripts in "scripts" of a temporary folder (with the edition as "data.xml"), run with the
// plug-in, HOME at "home" and the profile at "profile" there; each run's output kept apart.
class SavesAndChecksTest : public ::testing::Test {
protected:
    SavesAndChecksTest() { runnertest::WriteFile(Path("scripts/data.xml"), kEdition); }

    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    // `outputFolder` relative to the temporary folder; empty for none.
    int Run(const std::string& script, const std::string& outputFolder = std::string())
    {
        runnertest::WriteFile(Path("scripts/script.vls"), script);
        fs::create_directories(Path("home"));
        std::vector<std::string> words{"run", Path("scripts/script.vls"), "--profile",
                                       Path("profile")};
        if (!outputFolder.empty()) {
            words.insert(words.end(), {"--out", Path(outputFolder)});
        }
        runnertest::Runner runner(Path("home"), Path("output.txt"), words);
        return runner.Wait();
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

    host::TemporaryFolder mRoot;
};

}  // namespace

TEST_F(SavesAndChecksTest, ASaveGoesWhereTheScriptWritesOpensAgainByItsWordAndIsCounted)
{
    struct Row {
        const char* name;
        const char* script;  // run after the placed document was saved and closed
        const char* outputFolder;
        const char* printed;
        std::vector<const char*> written;  // files that must exist after the run
        const char* unchanged;             // a file the run must leave as it was; "" for none
    };
    const Row rows[] = {
        {"a path without an extension: the host's extension added, told, opened by the word",
         "open placed.indd\nsave noext\nclose\nopen noext\nprint-fields a\n",
         "",
         "saved as \"%/scripts/noext.indd\"\n",
         {"scripts/noext.indd"},
         ""},
        {"the same with an output folder",
         "open placed.indd\nsave noext\nclose\nopen noext\n",
         "out",
         "saved as \"%/out/noext.indd\"\n",
         {"out/noext.indd"},
         ""},
        {"a save without a path after an open with an output folder: into the folder",
         "open placed.indd\nsave\n",
         "out",
         "1 document saved, 1 file written",
         {"out/placed.indd"},
         "scripts/placed.indd"},
        {"an open of the folder's own copy saves over that copy",
         "open placed.indd\nsave\n",
         "out",
         "1 document saved, 1 file written",
         {"out/placed.indd"},
         "scripts/placed.indd"},
        {"a save without a path and without an output folder: over the file, counted",
         "open placed.indd\nsave\n",
         "",
         "1 document saved, 1 file written",
         {"scripts/placed.indd"},
         ""},
        {"a path with an extension of its own is kept",
         "open placed.indd\nsave copy.doc\n",
         "",
         "1 document saved, 1 file written",
         {"scripts/copy.doc"},
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("scripts/noext.indd"));
        fs::remove_all(Path("scripts/copy.doc"));
        if (std::string(row.name).find("folder's own copy") == std::string::npos) {
            fs::remove_all(Path("out"));
        }
        ASSERT_EQ(Run(kPlacedDocument), 0) << Output();
        const std::string before = runnertest::ReadFile(Path("scripts/placed.indd"));
        EXPECT_EQ(Run(row.script, row.outputFolder), 0) << Output();
        std::string printed = row.printed;
        const std::size_t root = printed.find('%');
        if (root != std::string::npos) {
            printed.replace(root, 1, mRoot.Path());
        }
        EXPECT_NE(Output().find(printed), std::string::npos) << Output();
        for (const char* file : row.written) {
            EXPECT_TRUE(fs::is_regular_file(Path(file))) << file;
        }
        if (*row.unchanged != '\0') {
            EXPECT_EQ(runnertest::ReadFile(Path(row.unchanged)), before) << row.unchanged;
        }
        EXPECT_FALSE(fs::exists(Path("scripts/noext"))) << Output();
    }
}

TEST_F(SavesAndChecksTest, ACheckWithoutDataIsRefusedAsTheActionIsAndGivesTheStatesWithIt)
{
    ASSERT_EQ(Run(kPlacedDocument), 0) << Output();
    struct Row {
        const char* name;
        const char* script;
        int status;
        const char* printed;
        const char* notPrinted;
    };
    const Row rows[] = {
        {"a reopened document before any data is loaded", "open placed.indd\ncheck-document\n", 1,
         "script.vls:2: check-document: no data is loaded: load the data with session-data "
         "first (Check Document is disabled until then)\n",
         "data only"},
        {"the same document once the data is loaded",
         "open placed.indd\nsession-data data.xml\ncheck-document\n", 0,
         "check-document: 1 field(s)\n  //S/A/price[1] equal\n  record //S/A equal\n", "data only"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("profile"));
        EXPECT_EQ(Run(row.script), row.status) << Output();
        EXPECT_NE(Output().find(row.printed), std::string::npos) << Output();
        EXPECT_EQ(Output().find(row.notPrinted), std::string::npos) << Output();
    }
}
