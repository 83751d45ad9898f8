// How a run ends and what it says: the command line's own answers (version, an unknown
// command), a script saved with a byte-order mark, the image files the image verb writes, a
// dialog answered that never opens, output that cannot be written, a file-size limit, a run
// interrupted, whose output keeps every line printed before, and a runner killed outright, whose
// worker writes nothing after it.

#include "host/core/files/SavingFiles.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Scripts in "scripts" of a temporary folder, run without the plug-in, HOME at "home" and the
// profile at "profile" there.
class RunEndingsTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    int RunCommand(std::vector<std::string> words, const std::string& output = std::string(),
                   std::optional<rlim_t> fileSizeLimit = std::nullopt)
    {
        fs::create_directories(Path("home"));
        runnertest::Runner runner(Path("home"), output.empty() ? Path("output.txt") : output, words,
                                  fileSizeLimit);
        return runner.Wait();
    }
    int Run(const std::string& script, const std::string& output = std::string(),
            std::optional<rlim_t> fileSizeLimit = std::nullopt)
    {
        runnertest::WriteFile(Path("scripts/script.vls"), script);
        return RunCommand(
            {"run", Path("scripts/script.vls"), "--no-plugin", "--profile", Path("profile")},
            output, fileSizeLimit);
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }
    // Starts the script, output on "output.txt", and returns once it has written
    // "images/10.png" (the run is well under way); the test ends it.
    std::unique_ptr<runnertest::Runner> StartLongRun(const std::string& script)
    {
        runnertest::WriteFile(Path("scripts/many.vls"), script);
        fs::create_directories(Path("home"));
        auto runner = std::make_unique<runnertest::Runner>(
            Path("home"), Path("output.txt"),
            std::vector<std::string>{"run", Path("scripts/many.vls"), "--no-plugin", "--profile",
                                     Path("profile")});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline &&
               !fs::exists(Path("scripts/images/10.png"))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return runner;
    }
    // The output without the time of the summary line.
    std::string OutputWithoutTime() const
    {
        std::string output = Output();
        const std::size_t seconds = output.rfind(", ");
        return seconds == std::string::npos ? output : output.substr(0, seconds);
    }

    host::TemporaryFolder mRoot;
};

TEST_F(RunEndingsTest, TheCommandLineNamesWhatItTakes)
{
    struct Case {
        std::vector<std::string> mWords;
        int mStatus;
        const char* mOutput;
    };
    const Case cases[] = {
        {{"--version"}, 0, "vlhost " VLHOST_VERSION "\n"},
        {{"frobnicate"}, 2, "vlhost: unknown command frobnicate\nusage: vlhost data FILE"},
        {{"run"}, 2, "vlhost: run takes one script\nusage: "},
        {{"data", "a.xml", "--out", "x"}, 2, "vlhost: --out, --plugin, --no-plugin, "},
        {{"data", "a.xml", "--line-cpu", "x"},
         2,
         "--start-programs and --line-cpu belong to the run"},
        {{"run", "a.vls", "--line-cpu"}, 2, "vlhost: give a value after --line-cpu\n"},
        {{"--help"},
         0,
         "The verbs of a session script, one per line, and their words: "
         "runner/VERBS.md,\nand by task in the table \"Verbs by task\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mWords.front());
        EXPECT_EQ(RunCommand(c.mWords), c.mStatus);
        EXPECT_NE(Output().find(c.mOutput), std::string::npos) << Output();
    }
}

// The per-line CPU diagnostic: a line for each line that ran (blank and comment lines have
// none), its number in the script, its verb and whole microseconds; the refused line too, where
// the run stopped; a file that cannot be written stops the run before its first line.
TEST_F(RunEndingsTest, EachLinesCpuTimeIsWrittenAsTheLineEnds)
{
    struct Case {
        const char* mScript;
        int mStatus;
        std::vector<std::pair<int, std::string>> mLines;  // number, verb
    };
    const Case cases[] = {
        {"new\n\n# a frame\ntext-frame t 0 0 100 20\nprint-texts\n",
         0,
         {{1, "new"}, {4, "text-frame"}, {5, "print-texts"}}},
        {"new\nmove nothing 1 1\nprint-texts\n", 1, {{1, "new"}, {2, "move"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mScript);
        runnertest::WriteFile(Path("scripts/script.vls"), c.mScript);
        ASSERT_EQ(RunCommand({"run", Path("scripts/script.vls"), "--no-plugin", "--profile",
                              Path("profile"), "--line-cpu", Path("cpu.tsv")}),
                  c.mStatus)
            << Output();
        std::vector<std::pair<int, std::string>> written;
        std::istringstream lines(runnertest::ReadFile(Path("cpu.tsv")));
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t verbAt = line.find('\t');
            const std::size_t timeAt = line.find('\t', verbAt + 1);
            ASSERT_NE(timeAt, std::string::npos) << line;
            const std::string microseconds = line.substr(timeAt + 1);
            EXPECT_FALSE(microseconds.empty()) << line;
            EXPECT_EQ(microseconds.find_first_not_of("0123456789"), std::string::npos) << line;
            written.emplace_back(std::stoi(line.substr(0, verbAt)),
                                 line.substr(verbAt + 1, timeAt - verbAt - 1));
        }
        EXPECT_EQ(written, c.mLines);
    }
    fs::create_directories(Path("a-folder"));
    EXPECT_EQ(RunCommand({"run", Path("scripts/script.vls"), "--no-plugin", "--profile",
                          Path("profile"), "--line-cpu", Path("a-folder")}),
              1);
    EXPECT_NE(Output().find("vlhost: cannot write the lines' CPU times to \"" + Path("a-folder")),
              std::string::npos)
        << Output();
}

TEST_F(RunEndingsTest, AScriptWithAByteOrderMarkRunsAsTheSameScriptWithout)
{
    const std::string script = "new\ntext-frame t 0 0 100 20\ntype t 0 Chair\nprint-texts\n";
    ASSERT_EQ(Run(script), 0) << Output();
    const std::string without = OutputWithoutTime();
    ASSERT_EQ(Run("\xEF\xBB\xBF" + script), 0) << Output();
    EXPECT_EQ(OutputWithoutTime(), without);
    EXPECT_NE(without.find("done: 4 lines run"), std::string::npos) << without;
}

TEST_F(RunEndingsTest, TheImageVerbWritesTheFormatItsExtensionNames)
{
    struct Case {
        const char* mFile;
        std::string mStart;  // the format's first bytes
    };
    const Case cases[] = {
        {"a.png", "\x89PNG"}, {"b.jpg", "\xFF\xD8\xFF"}, {"c.JPEG", "\xFF\xD8\xFF"},
        {"d.tif", "II*"},     {"e.tiff", "II*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mFile);
        ASSERT_EQ(Run(std::string("image 8 6 ") + c.mFile + "\ndecode-image " + c.mFile + "\n"), 0)
            << Output();
        EXPECT_EQ(runnertest::ReadFile(Path("scripts/") + c.mFile).substr(0, c.mStart.size()),
                  c.mStart);
        EXPECT_NE(Output().find(" 8 x 6"), std::string::npos) << Output();
    }
}

TEST_F(RunEndingsTest, AnImageThatCannotBeWrittenIsRefusedWithThePathAndTheReason)
{
    struct Case {
        const char* mFile;
        const char* mReason;
    };
    runnertest::WriteFile(Path("scripts/kept.png/inside"), "a folder in the way");
    const Case cases[] = {
        {"f.gif", "f.gif\": \".gif\" is no image format this verb writes (.png, .jpg, .jpeg, "
                  ".tif or .tiff)"},
        {"noextension", "noextension\": it has no extension"},
        {"kept.png", "cannot write \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mFile);
        EXPECT_EQ(Run(std::string("image 8 6 ") + c.mFile + "\n"), 1);
        EXPECT_NE(
            Output().find(std::string("script.vls:1: image: cannot write \"") + Path("scripts/")),
            std::string::npos)
            << Output();
        EXPECT_NE(Output().find(c.mReason), std::string::npos) << Output();
        EXPECT_FALSE(fs::exists(Path("scripts/f.gif")));
    }
    EXPECT_EQ(runnertest::ReadFile(Path("scripts/kept.png/inside")), "a folder in the way");
}

TEST_F(RunEndingsTest, ADialogAnsweredThatNeverOpensStopsTheRunAtTheLineThatShouldOpenIt)
{
    EXPECT_EQ(Run("new\ndialog 100 cancel\nchooser-out x.txt\nprint\nprint\n"), 1);
    EXPECT_NE(Output().find("script.vls:4: print: the dialog and chooser answered from line 2 "
                            "did not open: nothing here opens them\n"),
              std::string::npos)
        << Output();
    EXPECT_NE(Output().find("stopped at line 4: 3 lines run"), std::string::npos) << Output();
    // Withdrawn: not reported again when the host stops.
    EXPECT_EQ(Output().find("never ran"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("unused"), std::string::npos) << Output();
}

TEST_F(RunEndingsTest, OutputThatCannotBeWrittenFailsTheRun)
{
    EXPECT_EQ(RunCommand({"--version"}, "/dev/full"), 1);
    EXPECT_EQ(Run("new\nprint\n", "/dev/full"), 1);
    EXPECT_EQ(Run("new\nprint\n"), 0) << Output();
}

// Standard output on a file that a file-size limit fills, standard error on a file of its own:
// the run fails and says so on standard error (the C library's buffer took the lines that were
// never written, so the stream alone looks fine).
TEST_F(RunEndingsTest, StandardOutputCutByAFileSizeLimitFailsTheRunAndSaysSo)
{
    // Many short lines, each written out on its own.
    std::string script = "new\n";
    for (int i = 0; i < 300; ++i) {
        script += "print-selection\n";
    }
    runnertest::WriteFile(Path("scripts/script.vls"), script);
    fs::create_directories(Path("home"));
    runnertest::Runner runner(
        Path("home"), Path("output.txt"),
        {"run", Path("scripts/script.vls"), "--no-plugin", "--profile", Path("profile")}, 2048,
        Path("errors.txt"));
    EXPECT_EQ(runner.Wait(), 1);
    EXPECT_NE(
        runnertest::ReadFile(Path("errors.txt")).find("vlhost: cannot write to standard output\n"),
        std::string::npos)
        << runnertest::ReadFile(Path("errors.txt"));
}

// Under a file-size limit (SIGXFSZ at its default, as a shell leaves it) a write past the limit
// is a write error like any other: the previous file stays, the file and the reason are named,
// nothing is counted as written and the run fails.
TEST_F(RunEndingsTest, AFileSizeLimitIsAWriteErrorThatKeepsThePreviousFile)
{
    struct Row {
        const char* name;
        const char* script;
        const char* file;
    };
    // A document of forty text frames: large enough that the limit leaves room for the output.
    std::string document = "new\n";
    for (int i = 0; i < 40; ++i) {
        const std::string frame = "t" + std::to_string(i);
        document += "text-frame " + frame + " 0 " + std::to_string(i * 10) + " 200 " +
                    std::to_string(i * 10 + 10) + "\ntype " + frame + " 0 " + std::string(80, 'a') +
                    "\n";
    }
    document += "save doc.indd\n";
    const Row rows[] = {
        {"a document", document.c_str(), "doc.indd"},
        {"an image", "image 600 400 picture.png\n", "picture.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Path(std::string("scripts/") + row.file);
        ASSERT_EQ(Run(row.script), 0) << Output();
        const std::string previous = runnertest::ReadFile(path);
        ASSERT_GT(previous.size(), 2000u);
        EXPECT_EQ(Run(row.script, std::string(), previous.size() / 2), 1) << Output();
        EXPECT_EQ(runnertest::ReadFile(path), previous);
        EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
        EXPECT_NE(Output().find("\"" + path + "\": File too large"), std::string::npos) << Output();
        EXPECT_NE(Output().find(", 0 files written, "), std::string::npos) << Output();
    }
}

// Standard output on a file: what a run interrupted printed before the interruption is there,
// every line of it; the file being written when the signal came is named as not saved, and the
// line it was interrupted at follows as the last. The signal is sent from inside the write of
// "images/10.png" (the write faults library, preloaded), so that it lands there every time.
TEST_F(RunEndingsTest, AnInterruptedRunKeepsEveryLineItPrintedThenTheInterruptedLine)
{
    std::string script;
    for (int i = 0; i < 40; ++i) {
        const std::string image = "images/" + std::to_string(i) + ".png";
        script += "image 4 4 " + image + "\ndecode-image " + image + "\n";
    }
    runnertest::WriteFile(Path("scripts/many.vls"), script);
    fs::create_directories(Path("home"));
    runnertest::Runner runner(
        Path("home"), Path("output.txt"),
        {"run", Path("scripts/many.vls"), "--no-plugin", "--profile", Path("profile")},
        std::nullopt, std::string(),
        {std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH,
         "VL_TEST_INTERRUPTED_WRITES=/scripts/images/10.png",
         "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(SIGINT)});
    EXPECT_EQ(runner.Wait(), 128 + SIGINT);

    // Line 2k + 1 writes image k and line 2k + 2 decodes it: images 0 to 9 decoded, each with
    // its line, then the write of image 10 (line 21) interrupted.
    std::string expected;
    for (int k = 0; k < 10; ++k) {
        expected += "\"images/" + std::to_string(k) + ".png\": PNG 4 x 4\n";
    }
    expected += "vlhost: \"" + Path("scripts/images/10.png") +
                "\" is not saved: interrupted while it was written\n"
                "vlhost: interrupted at line 21\n";
    EXPECT_EQ(Output(), expected);
    EXPECT_TRUE(host::ListSavingFilesOf(Path("scripts/images/10.png")).empty());
    EXPECT_FALSE(fs::exists(Path("scripts/images/10.png")));
}

// A signal the caller ignored stays ignored, in the runner and in the run's process: a run
// started with `nohup` goes on when the terminal hangs up, one started in the background of a
// shell goes on when Ctrl-C (or Ctrl-\\) ends the foreground job. The signal goes to the
// runner's whole process group, as a terminal sends it, from inside the write of
// "images/10.png"; a signal not ignored still interrupts the run there.
TEST_F(RunEndingsTest, ASignalIgnoredAtTheStartStaysIgnored)
{
    struct Case {
        const char* name;
        int sent;
        std::vector<int> ignored;
        int status;
    };
    const Case cases[] = {
        {"nohup, the terminal hangs up", SIGHUP, {SIGHUP}, 0},
        {"a background job, Ctrl-C", SIGINT, {SIGINT, SIGQUIT}, 0},
        {"a background job, Ctrl-\\", SIGQUIT, {SIGINT, SIGQUIT}, 0},
        {"nohup, Ctrl-C still interrupts", SIGINT, {SIGHUP}, 128 + SIGINT},
    };
    std::string script;
    for (int i = 0; i < 12; ++i) {
        script += "image 4 4 images/" + std::to_string(i) + ".png\n";
    }
    runnertest::WriteFile(Path("scripts/many.vls"), script);
    fs::create_directories(Path("home"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("scripts/images"));
        runnertest::Runner runner(
            Path("home"), Path("output.txt"),
            {"run", Path("scripts/many.vls"), "--no-plugin", "--profile", Path("profile")},
            std::nullopt, std::string(),
            {std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH,
             "VL_TEST_INTERRUPTED_WRITES=/scripts/images/10.png",
             "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(c.sent), "VL_TEST_INTERRUPT_GROUP=1"},
            c.ignored);
        EXPECT_EQ(runner.Wait(), c.status) << Output();
        if (c.status == 0) {
            EXPECT_EQ(Output().find("interrupted"), std::string::npos) << Output();
            EXPECT_NE(Output().find("done: 12 lines run"), std::string::npos) << Output();
            EXPECT_TRUE(fs::exists(Path("scripts/images/11.png")));
        } else {
            EXPECT_NE(Output().find("vlhost: interrupted at line 11\n"), std::string::npos)
                << Output();
            EXPECT_FALSE(fs::exists(Path("scripts/images/10.png")));
        }
    }
}

// The runner itself killed outright or crashing while the run's process writes
// "images/10.png" (the signal sent to the runner from inside that write): the run's process
// ends with it, removes the temporary file and names the file; a crash of the runner says so.
TEST_F(RunEndingsTest, ARunnerKilledOrCrashingNamesWhatTheRunWasWriting)
{
    struct Case {
        int signal;
        const char* runnerSaid;  // null: nothing (SIGKILL cannot be seen)
    };
    const Case cases[] = {
        {SIGKILL, nullptr},
        {SIGSEGV, "vlhost: the runner crashed (Segmentation fault); the run stops\n"},
        {SIGBUS, "vlhost: the runner crashed (Bus error); the run stops\n"},
        {SIGABRT, "vlhost: the runner crashed (Aborted); the run stops\n"},
    };
    std::string script;
    for (int i = 0; i < 12; ++i) {
        script += "image 4 4 images/" + std::to_string(i) + ".png\n";
    }
    runnertest::WriteFile(Path("scripts/many.vls"), script);
    fs::create_directories(Path("home"));
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        fs::remove_all(Path("scripts/images"));
        runnertest::Runner runner(
            Path("home"), Path("output.txt"),
            {"run", Path("scripts/many.vls"), "--no-plugin", "--profile", Path("profile")},
            std::nullopt, std::string(),
            {std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH,
             "VL_TEST_INTERRUPTED_WRITES=/scripts/images/10.png",
             "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(c.signal), "VL_TEST_INTERRUPT_PARENT=1",
             "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_abort=0:detect_leaks=0"});
        EXPECT_EQ(runner.Wait(), 128 + c.signal);
        // The run's process is gone once its line is there (it ends right after it).
        const std::string notSaved = "vlhost: \"" + Path("scripts/images/10.png") +
                                     "\" is not saved: the runner ended while it was written\n";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline &&
               Output().find("the run stopped with it") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string output = Output();
        EXPECT_NE(output.find(notSaved + "vlhost: the runner ended; the run stopped with it\n"),
                  std::string::npos)
            << output;
        if (c.runnerSaid != nullptr) {
            EXPECT_NE(output.find(c.runnerSaid), std::string::npos) << output;
        }
        EXPECT_TRUE(host::ListSavingFilesOf(Path("scripts/images/10.png")).empty());
        EXPECT_FALSE(fs::exists(Path("scripts/images/10.png")));
    }
}

TEST_F(RunEndingsTest, AProgramTheHostWouldStartIsPrintedWithItsArguments)
{
    const std::string program = fs::canonical("/bin/true").string();
    fs::create_directories(Path("profile/resources"));
    fs::create_symlink(program, Path("profile/resources/Viewer"));
    for (const bool starting : {false, true}) {
        SCOPED_TRACE(starting);
        std::vector<std::string> words{"run",       VLHOST_FIXTURES "/open-with.vls",
                                       "--out",     Path("out"),
                                       "--profile", Path("profile")};
        if (starting) {
            words.push_back("--start-programs");
        }
        ASSERT_EQ(RunCommand(words), 0) << Output();
        EXPECT_NE(Output().find("start: " + program + " " + Path("out/images/s-100")),
                  std::string::npos)
            << Output();
        EXPECT_EQ(Output().find("could not be started"), std::string::npos) << Output();
    }
}

// Every file below `folder` with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>
filesAndTimes(const std::string& folder)
{
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        files[it->path().string()] = {it->file_size(ignored), it->last_write_time(ignored)};
    }
    return files;
}

TEST_F(RunEndingsTest, AfterTheRunnerIsKilledOutrightNothingMoreIsWritten)
{
    std::string script = "new\n";
    for (int i = 0; i < 20000; ++i) {
        script += "image 4 4 images/" + std::to_string(i) + ".png\n";
    }
    const std::unique_ptr<runnertest::Runner> runner = StartLongRun(script);
    ASSERT_TRUE(fs::exists(Path("scripts/images/10.png")));
    ASSERT_EQ(kill(runner->GetPid(), SIGKILL), 0);
    EXPECT_EQ(runner->Wait(), 128 + SIGKILL);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto after = filesAndTimes(Path("scripts"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(filesAndTimes(Path("scripts")), after);
    EXPECT_FALSE(fs::exists(Path("scripts/images/19999.png")));
    // The worker was taken down with it, not interrupted: it said nothing more.
    EXPECT_EQ(Output().find("interrupted"), std::string::npos) << Output();
}

}  // namespace
