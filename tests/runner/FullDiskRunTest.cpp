// Runs whose disk fills up under a file they write: the runner is started with a library
// preloaded that fails the system's writes to a chosen file (WriteFaultsPreload.c), as a full
// disk would, also inside libraries that write files of their own.

#include "host/core/files/SavingFiles.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs "vlhost run SCRIPT" with its profile beside the script, its output (standard output and
// error) in `outputPath`, the write faults library preloaded and `variables` ("NAME=VALUE") of
// that library set; answers the exit status, 128 + the signal that ended it, or -1.
int runWithPreload(const std::string& script, const std::string& outputPath,
                   const std::vector<std::string>& variables)
{
    std::vector<std::string> environment{std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH};
    environment.insert(environment.end(), variables.begin(), variables.end());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("LD_PRELOAD=", 0) != 0 && text.rfind("VL_TEST_", 0) != 0) {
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
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const sigset_t defaults = runnertest::RunnerHandledSignals();
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, VLHOST_RUNNER_PATH, &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The same with the writes to files whose path contains `failedWrites` failing (none when
// empty) and, with `failedFolderSyncs`, the syncs of folders whose path contains it.
int runWithFailedWrites(const std::string& script, const std::string& outputPath,
                        const std::string& failedWrites,
                        const std::string& failedFolderSyncs = std::string())
{
    return runWithPreload(script, outputPath,
                          {"VL_TEST_FAILED_WRITES=" + failedWrites,
                           "VL_TEST_FAILED_FOLDER_SYNCS=" + failedFolderSyncs});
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

// Every writer of a run tells the runner what became of its file in one way, whatever its
// message says: a full disk under any file the run writes fails the run (status 1) and the
// summary counts that file once as a failed output, whether the line is refused (a document,
// an image) or the run goes on with a warning (a package file, the image filter history, the
// template place options).
TEST(FullDiskRun, EachWriterCountsAFileItCouldNotWriteOnceAsAFailedOutput)
{
    const std::string edition = "<edition>\n  <sale-items name=\"S\">\n"
                                "    <sale-item item-id=\"A\" item-name=\"Chair\">\n"
                                "      <property name=\"price\" value=\"40\"/>\n"
                                "    </sale-item>\n  </sale-items>\n</edition>\n";
    const std::string layout = "new\ntext-frame t 0 0 100 20\ntype t 0 Chair\n";
    const std::string package = layout + "output-package package p xml csv pdf jpeg\n";
    struct Row {
        const char* name;
        std::string script;
        const char* failedFile;  // the writes to paths containing it fail
        // Instead, a folder stands at this path of the run's folder (a file with no bytes
        // makes no write that could fail).
        const char* folderInPlace = nullptr;
    };
    const Row rows[] = {
        {"a document", "new\nsave doc.indd\n", "doc.indd"},
        {"an image", "image 8 6 i.png\n", "i.png"},
        {"a snapshot", "new\nsnapshot 1 1 s.png\n", "s.png"},
        {"a thumbnail", "image 8 6 pic.png\nthumbnail 40 30 t.png pic.png\n", "t.png"},
        // The library's first file of rows: the report is not made.
        {"an Excel report", "session-data catalogue.xml\nexcel-report S r.xlsx\n", "library-1.tmp"},
        {"the package's XML report", package, "p.xml"},
        {"the package's CSV file", package, "", "package/p.csv"},
        {"the package's PDF", package, "p.pdf"},
        {"the package's JPEG", package, "p.jpg"},
        {"the package's zip", layout + "output-package package p xml zip\n", "p.zip"},
        // Said as a warning, the run going on.
        {"the image filter history", "show-panel Images\ntype-in 0x3b7c82 0x3b7c87 chair\n",
         "imageFilter.lst"},
        // Not saved from the place options dialog, and again not at the stop: one file.
        {"the template place options",
         "new\ntool Template Tool\ndialog 4300 click 0x3b7d41 ok\ntool-options\n",
         "TmplPlaceOption.dat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        runnertest::WriteFile(folder.Path() + "/catalogue.xml", edition);
        const std::string script = folder.Path() + "/run.vls";
        runnertest::WriteFile(script, row.script);
        const std::string output = folder.Path() + "/out.txt";
        const std::string inPlace =
            row.folderInPlace ? folder.Path() + "/" + row.folderInPlace : std::string();
        if (!inPlace.empty()) {
            std::filesystem::create_directories(inPlace);
        }
        EXPECT_EQ(runWithFailedWrites(script, output, row.failedFile), 1)
            << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(printed.find(", 1 output failed, "), std::string::npos) << printed;
        // The same run with nothing failing fails nothing.
        if (!inPlace.empty()) {
            std::filesystem::remove(inPlace);
        }
        EXPECT_EQ(runWithFailedWrites(script, output, ""), 0) << runnertest::ReadFile(output);
    }
}

// A file renamed into place is written even when its folder cannot be synced after: the
// document counts as saved, the image and the Excel report as written, and a warning says that
// the folder's entry may not survive a crash; the run ends with status 0.
TEST(FullDiskRun, AFileReplacedWhoseFolderCannotBeSyncedCountsAsWrittenWithAWarning)
{
    const host::TemporaryFolder folder;
    const std::string script = folder.Path() + "/run.vls";
    runnertest::WriteFile(folder.Path() + "/catalogue.xml",
                          "<edition>\n  <sale-items name=\"S\">\n"
                          "    <sale-item item-id=\"A\" item-name=\"Chair\"/>\n"
                          "  </sale-items>\n</edition>\n");
    runnertest::WriteFile(script, "new\nsave written-here/doc.indd\nimage 8 6 written-here/i.png\n"
                                  "session-data catalogue.xml\n"
                                  "excel-report S written-here/r.xlsx\n");
    const std::string output = folder.Path() + "/out.txt";
    EXPECT_EQ(runWithFailedWrites(script, output, "", "written-here"), 0)
        << runnertest::ReadFile(output);
    const std::string printed = runnertest::ReadFile(output);
    EXPECT_NE(printed.find("done: 5 lines run, 1 document saved, 3 files written, "),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("warning: \"" + folder.Path() +
                           "/written-here/doc.indd\" is written, but its folder cannot be "
                           "synced: Input/output error"),
              std::string::npos)
        << printed;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/written-here/doc.indd"));
    // The report is written: no alert says otherwise.
    EXPECT_EQ(printed.find("could not be written"), std::string::npos) << printed;
}

// A run ended by a signal in the middle of a save, during a line or while the host saves its
// settings at the stop, leaves no temporary file beside the file, names the file that is not
// saved, and ends by the signal; the summary printed before the stop stays.
TEST(FullDiskRun, ASignalDuringASaveRemovesItsTemporaryFileAndNamesTheFileNotSaved)
{
    struct Row {
        const char* name;
        int signal;
        const char* interruptedFile;
        const char* folder;  // where the file is, in the run's folder
        const char* said;    // what says where the run was
    };
    const Row rows[] = {
        {"Ctrl-C while a document is saved", SIGINT, "doc.indd", "",
         "vlhost: interrupted at line 2\n"},
        {"SIGTERM while the workspace is saved at the stop", SIGTERM, "workspace.dat",
         "run.vls.profile/preferences/", "vlhost: interrupted while the host stopped\n"},
        {"SIGHUP while the workspace is saved at the stop", SIGHUP, "workspace.dat",
         "run.vls.profile/preferences/", "vlhost: interrupted while the host stopped\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        const std::string script = folder.Path() + "/run.vls";
        runnertest::WriteFile(script, "new\nsave doc.indd\n");
        const std::string output = folder.Path() + "/out.txt";
        EXPECT_EQ(runWithPreload(script, output,
                                 {std::string("VL_TEST_INTERRUPTED_WRITES=") + row.interruptedFile,
                                  "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(row.signal)}),
                  128 + row.signal)
            << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        const std::string target = folder.Path() + "/" + row.folder + row.interruptedFile;
        EXPECT_NE(printed.find("vlhost: \"" + target +
                               "\" is not saved: interrupted while it was written\n" + row.said),
                  std::string::npos)
            << printed;
        EXPECT_TRUE(host::ListSavingFilesOf(target).empty()) << printed;
    }
}

// An allocation that fails in a line stops the run at that line with "out of memory", names
// the file whose save it ended as not saved, leaves no temporary file and the previous file as
// it was, and ends with status 1, never an abort. The allocation fails at a chosen writing call
// (the runner's fault hook, VLHOST_TEST_FAILED_WRITING_CALL): the save's first write, its sync,
// its rename.
TEST(FullDiskRun, AnAllocationThatFailsInASaveStopsTheRunAtItsLineNamingTheFile)
{
#ifndef VLHOST_TEST_HOOKS
    GTEST_SKIP() << "the runner is built without its fault hook (VL_RUNNER_TEST_HOOKS)";
#endif
    const struct Row {
        const char* failedCall;  // the number of the writing call that fails
        const char* call;
    } rows[] = {{"1", "write"}, {"2", "sync"}, {"4", "rename"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        const host::TemporaryFolder folder;
        const std::string script = folder.Path() + "/run.vls";
        runnertest::WriteFile(script, "new\nsave doc.indd\n");
        const std::string document = folder.Path() + "/doc.indd";
        runnertest::WriteFile(document, "previous");
        const std::string output = folder.Path() + "/out.txt";
        EXPECT_EQ(runWithPreload(script, output,
                                 {std::string("VLHOST_TEST_FAILED_WRITING_CALL=") + row.failedCall,
                                  "VLHOST_TEST_WRITING_CALL_FAILURE=out-of-memory"}),
                  1)
            << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(
            printed.find(script + ":2: save: out of memory; \"" + document + "\" is not saved\n"),
            std::string::npos)
            << printed;
        EXPECT_NE(printed.find(std::string(", failed: ") + row.call + " \"" + document),
                  std::string::npos)
            << printed;
        EXPECT_EQ(runnertest::ReadFile(document), "previous");
        EXPECT_TRUE(host::ListSavingFilesOf(document).empty()) << printed;
        EXPECT_EQ(printed.find("terminate"), std::string::npos) << printed;
    }
}

// A run whose process is ended by a signal the runner did not send (killed outright, a CPU
// time limit) in the middle of a save: the runner says so with the line, names the file as not
// saved, removes its temporary file and ends with status 1. The signal comes from inside the
// document's write (the write faults library, preloaded), so it lands there every time.
TEST(FullDiskRun, ARunKilledByASignalTheRunnerDidNotSendSaysWhereAndWhatWasNotSaved)
{
    const struct Row {
        int signal;
        const char* said;
    } rows[] = {{SIGKILL, "Killed"}, {SIGXCPU, "CPU time limit exceeded"}};
    // No core file of the run ended by its CPU time limit (the limit is inherited).
    struct rlimit core {};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &core), 0);
    core.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &core), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        const host::TemporaryFolder folder;
        const std::string script = folder.Path() + "/run.vls";
        runnertest::WriteFile(script, "new\nsave doc.indd\n");
        const std::string document = folder.Path() + "/doc.indd";
        runnertest::WriteFile(document, "previous");
        const std::string output = folder.Path() + "/out.txt";
        EXPECT_EQ(runWithPreload(script, output,
                                 {"VL_TEST_INTERRUPTED_WRITES=doc.indd",
                                  "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(row.signal)}),
                  1)
            << runnertest::ReadFile(output);
        const std::string printed = runnertest::ReadFile(output);
        EXPECT_NE(printed.find(std::string("vlhost: the run's process ended by a signal the "
                                           "runner did not send (") +
                               row.said + ") at line 2\nvlhost: \"" + document +
                               "\" is not saved: the run's process ended while it was written\n"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(runnertest::ReadFile(document), "previous");
        EXPECT_TRUE(host::ListSavingFilesOf(document).empty()) << printed;
    }
}

// A signal while a package's file is made for its zip file names the zip file the user asked
// for, never the file in the package's own folder, once, and leaves no temporary file.
TEST(FullDiskRun, ASignalDuringAPackageNamesTheFileTheUserAskedFor)
{
    const host::TemporaryFolder folder;
    const std::string script = folder.Path() + "/run.vls";
    runnertest::WriteFile(script, "new\ntext-frame t 0 0 100 20\ntype t 0 Chair\n"
                                  "output-package package shop pdf zip\n");
    const std::string output = folder.Path() + "/out.txt";
    EXPECT_EQ(runWithPreload(script, output,
                             {"VL_TEST_INTERRUPTED_WRITES=shop.pdf",
                              "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(SIGINT)}),
              128 + SIGINT)
        << runnertest::ReadFile(output);
    const std::string printed = runnertest::ReadFile(output);
    const std::string archive = folder.Path() + "/package/shop.zip";
    EXPECT_NE(printed.find("vlhost: \"" + archive +
                           "\" is not saved: interrupted while it was written\n"
                           "vlhost: interrupted at line 4\n"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("is not saved"), printed.rfind("is not saved")) << printed;
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_TRUE(host::ListSavingFilesOf(archive).empty()) << printed;
}
