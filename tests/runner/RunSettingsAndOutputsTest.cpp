// Runs with the plug-in over a profile whose files are in the way: a settings file that cannot be
// saved when the host stops fails the run with a line naming it, whichever file it is; a
// configuration file that cannot be used is named itself, not through the workspace file read
// at the time; and the summary counts an output that failed once and no file it did not write.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A script in "scripts" of a temporary folder, run with the plug-in, HOME at "home" and the
// profile at "profile" there.
class RunSettingsAndOutputsTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    int Run(const std::string& script)
    {
        runnertest::WriteFile(Path("scripts/script.vls"), script);
        fs::create_directories(Path("home"));
        runnertest::Runner runner(
            Path("home"), Path("output.txt"),
            {"run", Path("scripts/script.vls"), "--profile", Path("profile")});
        return runner.Wait();
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

    host::TemporaryFolder mRoot;
};

}  // namespace

TEST_F(RunSettingsAndOutputsTest, ASettingsFileThatCannotBeSavedAtTheStopFailsTheRunNamingIt)
{
    struct Row {
        const char* name;
        const char* file;  // in the profile
        const char* said;  // what the line at the stop says before the file's name
    };
    const Row rows[] = {
        {"the workspace", "preferences/workspace.dat", "the session workspace is not saved: "},
        {"the template place options", "preferences/VERSOLIN/TmplPlaceOption.dat",
         "the template place options are not saved: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("profile"));
        // A folder in the file's place: no damage, so it stays, and nothing is saved over it.
        fs::create_directories(Path("profile/") + row.file);
        EXPECT_EQ(Run("new\n"), 1) << Output();
        EXPECT_NE(Output().find(std::string("vlhost: while the host stopped: ") + row.said + "\"" +
                                Path("profile/") + row.file + "\""),
                  std::string::npos)
            << Output();
        EXPECT_TRUE(fs::is_directory(Path("profile/") + row.file));
    }
}

TEST_F(RunSettingsAndOutputsTest, AConfigurationFileThatCannotBeUsedIsNamedItself)
{
    const char* const files[] = {"bundle/Resources/VERSOLIN_Config.xml",
                                 "resources/VL_NotDiff_cfg.xml"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        fs::remove_all(Path("profile"));
        // The workspace file is there: the configuration is read while it is read.
        ASSERT_EQ(Run("new\n"), 0) << Output();
        ASSERT_TRUE(fs::exists(Path("profile/preferences/workspace.dat")));
        runnertest::WriteFile(Path("profile/") + file, "<plugin-config>\n  <unclosed>\n");
        // The run ends before its first line: its checks would compare without the rules.
        EXPECT_EQ(Run("new\nprint\n"), 1) << Output();
        const std::string named = "\"" + Path("profile/") + file + "\"";
        EXPECT_NE(Output().find("vlhost: the configuration cannot be used: " + named +
                                ": line 3, column 1: "),
                  std::string::npos)
            << Output();
        EXPECT_NE(Output().find("; the script is not run\n"), std::string::npos) << Output();
        EXPECT_EQ(Output().find("done: "), std::string::npos) << Output();
        EXPECT_EQ(Output().find("workspace.dat\": [ERROR]"), std::string::npos) << Output();
    }
}

TEST_F(RunSettingsAndOutputsTest, AnOutputStepThatFailsIsCountedOnceAndWritesNoFile)
{
    // A folder where the package's PDF goes: the PDF step cannot write it.
    fs::create_directories(Path("scripts/package/p.pdf/inside"));
    EXPECT_EQ(Run("new\ntext-frame t 0 0 100 20\ntype t 0 Chair\noutput-package package p pdf\n"),
              1)
        << Output();
    EXPECT_NE(Output().find("output-package p: not done"), std::string::npos) << Output();
    EXPECT_NE(Output().find(", 0 files written, 1 output failed, "), std::string::npos) << Output();
    EXPECT_TRUE(fs::is_directory(Path("scripts/package/p.pdf/inside")));
}

TEST_F(RunSettingsAndOutputsTest, AnOutputPackageNotDoneSaysWhyAndOneThatIsDoneWritesItsFiles)
{
    struct Row {
        const char* name;
        const char* switches;
        const char* printed;
        int status;
    };
    const Row rows[] = {
        {"the all-data switch alone chooses no file", "csv-all-data",
         "output-package p: not done: nothing to write: no file is chosen (all "
         "data only changes what the CSV file holds: choose it too)\n",
         1},
        {"with the CSV file it names", "csv csv-all-data", "output-package p: done\n  p.csv\n", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("scripts/package"));
        EXPECT_EQ(Run(std::string("new\ntext-frame t 0 0 100 20\ntype t 0 Chair\n"
                                  "output-package package p ") +
                      row.switches + "\n"),
                  row.status)
            << Output();
        EXPECT_NE(Output().find(row.printed), std::string::npos) << Output();
        EXPECT_EQ(Output().find("(error 1)"), std::string::npos) << Output();
    }
}

TEST_F(RunSettingsAndOutputsTest, DamagedOrOversizedSettingsFilesSurviveARunByteForByteNamed)
{
    const std::string options = Path("profile/preferences/VERSOLIN/TmplPlaceOption.dat");
    const std::string filters = Path("profile/resources/imageFilter.lst");
    struct Row {
        const char* name;
        std::string optionBytes;
        std::string filterBytes;
    };
    std::string oversized = "## image-filter list file 1.0\nkept\n";
    oversized.resize((std::size_t{1} << 20) + 1, 'x');
    const Row rows[] = {
        {"one stray byte", std::string("\0\0\1\0\4\0\0\0\x7f", 9), oversized},
        {"cut", std::string("\0\0\1\0\4", 5), oversized},
        {"empty", "", oversized},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(Path("profile"));
        runnertest::WriteFile(options, row.optionBytes);
        runnertest::WriteFile(filters, row.filterBytes);
        EXPECT_EQ(Run("show-panel Images\ntype-in 0x3b7c82 0x3b7c87 bk\n"), 0) << Output();
        ASSERT_TRUE(fs::exists(options + ".unreadable"));
        EXPECT_EQ(runnertest::ReadFile(options + ".unreadable"), row.optionBytes);
        EXPECT_EQ(runnertest::ReadFile(filters + ".unreadable"), row.filterBytes);
        EXPECT_NE(Output().find("warning: the template place options are not read: \"" + options +
                                "\": it holds " + std::to_string(row.optionBytes.size()) +
                                " bytes, not 8; kept as \"" + options + ".unreadable\""),
                  std::string::npos)
            << Output();
        EXPECT_NE(Output().find("warning: the image filter history is not read: \"" + filters +
                                "\" is too large: "),
                  std::string::npos)
            << Output();
        EXPECT_NE(Output().find("; kept as \"" + filters + ".unreadable\""), std::string::npos)
            << Output();
        // The run's own settings went to new files.
        EXPECT_EQ(fs::file_size(options), 8u);
        EXPECT_EQ(runnertest::ReadFile(filters), "## image-filter list file 1.0\nbk\n");
    }
}
