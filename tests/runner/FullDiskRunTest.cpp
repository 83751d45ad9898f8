// Runs whose disk fills up under a file they write: the runner is started with a library
// preloaded that fails the system's writes to a chosen file (WriteFaultsPreload.c), as a full
// disk would, also inside libraries that write files of their own.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs "vlhost run SCRIPT" with its profile beside the script, its output (standard output and
// error) in `outputPath`, and the writes to files whose path contains `failedWrites` failing
// (none when empty); answers the exit status, or -1.
int runWithFailedWrites(const std::string& script, const std::string& outputPath,
                        const std::string& failedWrites)
{
    std::vector<std::string> environment{std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH,
                                         "VL_TEST_FAILED_WRITES=" + failedWrites};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("LD_PRELOAD=", 0) != 0 && text.rfind("VL_TEST_FAILED_WRITES=", 0) != 0) {
            environment.push_back(text);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words{VLHOST_RUNNER_PATH, "run", script, "--profile",
                                   script + ".profile"};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, VLHOST_RUNNER_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

// A full disk under the library's rows or under a part it builds at close fails the report
// line and the run (status 1), names the file and the system's reason, and leaves the previous
// report as it was. The library asks for its files in order: the rows of the description sheet
// ("library-1.tmp"), those of the difference sheet ("library-2.tmp"), then one per part.
TEST(FullDiskRun, AFullDiskInTheLibrarysFilesFailsTheRunAndKeepsThePreviousReport)
{
    const host::TemporaryFolder folder;
    runnertest::WriteFile(folder.Path() + "/catalogue.xml",
                          "<edition>\n  <sale-items name=\"S\">\n"
                          "    <sale-item item-id=\"A\" item-name=\"Chair\">\n"
                          "      <property name=\"price\" value=\"40\"/>\n"
                          "    </sale-item>\n  </sale-items>\n</edition>\n");
    const std::string script = folder.Path() + "/report.vls";
    runnertest::WriteFile(script, "session-data catalogue.xml\nexcel-report S report.xlsx\n");
    const std::string report = folder.Path() + "/report.xlsx";
    const std::string output = folder.Path() + "/out.txt";
    const std::string previous = "previous report, left as it was";
    for (const char* file : {"/library-1.tmp", "/library-2.tmp", "/library-4.tmp"}) {
        SCOPED_TRACE(file);
        runnertest::WriteFile(report, previous);
        EXPECT_EQ(runWithFailedWrites(script, output, file), 1) << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(printed.find("excel-report: the report was not written: cannot write \"" +
                               report + "\": No space left on device"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(runnertest::ReadFile(report), previous);
    }
    // The same run without a failed write writes the report.
    EXPECT_EQ(runWithFailedWrites(script, output, ""), 0) << runnertest::ReadFile(output);
    EXPECT_NE(runnertest::ReadFile(report), previous);
}

// The same report from the plug-in's report menu, written by the plug-in module (whose copy of
// the workbook code the library is not bound to): a full disk under the library's files says
// the system's reason and names the file the user chose in the alert, never "came out damaged",
// and leaves the previous report as it was.
TEST(FullDiskRun, AFullDiskInTheLibrarysFilesOfAReportFromTheMenuSaysTheSystemsReason)
{
    const host::TemporaryFolder folder;
    runnertest::WriteFile(folder.Path() + "/catalogue.xml",
                          "<edition>\n  <sale-items name=\"S\">\n"
                          "    <sale-item item-id=\"A\" item-name=\"Chair\">\n"
                          "      <property name=\"price\" value=\"40\"/>\n"
                          "    </sale-item>\n  </sale-items>\n</edition>\n");
    const std::string script = folder.Path() + "/menu.vls";
    runnertest::WriteFile(script, "new\nsession-data catalogue.xml\n"
                                  "dialog 3300 choose 0x3b7ce5 0 choose 0x3b7ce6 0 ok\n"
                                  "chooser-out report.xlsx\naction 0x3b7cde\n");
    const std::string report = folder.Path() + "/report.xlsx";
    const std::string output = folder.Path() + "/out.txt";
    const std::string previous = "previous report, left as it was";
    for (const char* file : {"/library-1.tmp", "/library-2.tmp", "/library-4.tmp"}) {
        SCOPED_TRACE(file);
        runnertest::WriteFile(report, previous);
        EXPECT_EQ(runWithFailedWrites(script, output, file), 1) << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(printed.find("alert: warning: The Excel difference report could not be "
                               "written. \"" +
                               report + "\": No space left on device\n"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(runnertest::ReadFile(report), previous);
    }
    EXPECT_EQ(runWithFailedWrites(script, output, ""), 0) << runnertest::ReadFile(output);
    EXPECT_NE(runnertest::ReadFile(output).find("The Excel difference report was written."),
              std::string::npos);
}

// An image whose write fails names the file the script gave, never a temporary one, with the
// system's reason, fails the run, and leaves nothing behind.
TEST(FullDiskRun, AnImageWhoseWriteFailsNamesItsFileAndTheReason)
{
    const host::TemporaryFolder folder;
    const std::string output = folder.Path() + "/out.txt";
    for (const char* file : {"g.tif", "h.tiff", "i.png", "j.jpg"}) {
        SCOPED_TRACE(file);
        const std::string script = folder.Path() + "/image.vls";
        runnertest::WriteFile(script, std::string("image 8 6 ") + file + "\n");
        EXPECT_EQ(runWithFailedWrites(script, output, file), 1) << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(printed.find("image: cannot write \"" + folder.Path() + "/" + file +
                               "\": No space left on device"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(printed.find(".saving"), std::string::npos) << printed;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/" + file));
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"image.vls", "image.vls.profile", "out.txt"}));
}
