// The example session (examples/layout.vls, run as scripts/run.sh runs it) with the Nth writing
// call of the host failing (a write, sync, close or rename of a file: the runner's fault hook,
// VLHOST_TEST_FAILED_WRITING_CALL, through the host's file-system calls): every writer is met
// without a list of writers. Each run must end with status 1 and name the file whose write
// failed with the system's reason, keep the previous file byte for byte, and leave no
// temporary file anywhere.
//
// Which N: a counting run lists the calls (K of them, 164 today). While K fits kRunBudget every
// N is failed. Beyond it every call of the first and of the last file written is, and of the
// rest every Sth from the first, S the smallest odd stride that keeps the runs within the
// budget (odd, so that the failed call is in turn a write, a sync, a close and a rename of the
// files); VL_FAULT_LOOP_EVERY_CALL=1 fails every N whatever K. The runs are shared out among
// kShards tests, which ctest runs side by side.
//
// The close of a library's scratch file (the Excel report's rows, unlinked at its making) fails
// the report too: the library does not look at it, but a file system may tell only at the close
// that what was written is lost.
//
// The same loop runs with the call failing as an allocation that fails there
// (VLHOST_TEST_WRITING_CALL_FAILURE=out-of-memory, OutOfMemoryFaultLoop): each run must end
// with status 1 and a line that says "out of memory" and names the file, never an abort, keep
// the previous file and leave no temporary file. Its runs sample the calls more sparsely
// (kOutOfMemoryRunBudget).

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kShards = 6;
// The faulted runs of all shards together: about 1.3 CPU seconds each in the sanitizer build of
// the README's test command, about four CPU minutes in all (three and a half minutes on two
// cores).
constexpr int kRunBudget = 180;
// The out-of-memory runs of all shards together: about two CPU minutes more.
constexpr int kOutOfMemoryRunBudget = 90;

enum class FaultKind { kFullDisk, kOutOfMemory };

struct WritingCall {
    std::string mName;    // write, sync, close or rename
    std::string mTarget;  // the file it writes: a temporary file's target, a rename's target
    std::string mPath;    // as the hook names it
};

// The file a write through `path` replaces: a temporary file "TARGET.PID.RANDOM.saving" is
// TARGET's; any other path (a library's own scratch file) is itself.
std::string targetOf(const std::string& path)
{
    static const std::regex kSaving("^(.*)\\.[0-9]+\\.[0-9a-f]{16}\\.saving$");
    std::smatch match;
    return std::regex_match(path, match, kSaving) ? match[1].str() : path;
}

// A folder of its own for each run: "profile" (the shipped configuration installed, as
// scripts/run.sh installs it), "out" (what the example writes), "home".
class ExampleRuns {
public:
    ExampleRuns()
    {
        mPristineProfile = mRoot.Path() + "/pristine-profile";
        const std::string installer = std::string(VLHOST_SOURCE_DIR) + "/scripts/install-config.sh";
        std::vector<std::string> words{installer, "--profile", mPristineProfile};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, installer.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            (void)waitpid(child, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        mInstalled = status == 0;
    }

    bool IsInstalled() const { return mInstalled; }
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    // Runs the example with the Nth writing call failing (0: none, the calls listed; -1: no
    // hook at all), `variables` in its environment, from the
    // pristine profile and the "out" folder as `outBefore` holds it (empty: none). Answers the
    // status; the output (standard output and error) is in "output.txt".
    int Run(int failedCall, const std::string& outBefore, FaultKind kind = FaultKind::kFullDisk,
            const std::vector<std::string>& variables = {})
    {
        std::error_code ignored;
        fs::remove_all(Path("profile"), ignored);
        fs::remove_all(Path("out"), ignored);
        fs::copy(mPristineProfile, Path("profile"), fs::copy_options::recursive);
        if (!outBefore.empty()) {
            fs::copy(outBefore, Path("out"), fs::copy_options::recursive);
        }
        fs::create_directories(Path("home"));
        std::vector<std::string> environment{
            "VLHOST_TEST_FAILED_WRITING_CALL=" + std::to_string(failedCall),
            kind == FaultKind::kOutOfMemory ? "VLHOST_TEST_WRITING_CALL_FAILURE=out-of-memory"
                                            : "VLHOST_TEST_WRITING_CALL_FAILURE="};
        environment.insert(environment.end(), variables.begin(), variables.end());
        runnertest::Runner runner(Path("home"), Path("output.txt"),
                                  {"run", std::string(VLHOST_SOURCE_DIR) + "/examples/layout.vls",
                                   "--profile", Path("profile"), "--out", Path("out")},
                                  std::nullopt, std::string(), environment);
        return runner.Wait();
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

private:
    host::TemporaryFolder mRoot;
    std::string mPristineProfile;
    bool mInstalled = false;
};

// The calls a counting run listed ("vlhost: test faults: call N: NAME \"PATH\"").
std::vector<WritingCall> listedCalls(const std::string& output)
{
    static const std::regex kCall("vlhost: test faults: call [0-9]+: ([a-z]+) \"([^\"]*)\"");
    std::vector<WritingCall> calls;
    for (std::sregex_iterator it(output.begin(), output.end(), kCall), end; it != end; ++it) {
        calls.push_back(WritingCall{(*it)[1].str(), targetOf((*it)[2].str()), (*it)[2].str()});
    }
    return calls;
}

// Every file under `folder` with its bytes, by its path relative to it.
std::map<std::string, std::string> filesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file()) {
            files[fs::relative(it->path(), folder).string()] =
                runnertest::ReadFile(it->path().string());
        }
    }
    return files;
}

// The calls N (from 1) the loop fails, in order: see the top of this file.
std::vector<int> sampledCalls(const std::vector<WritingCall>& calls, int runBudget)
{
    const int count = static_cast<int>(calls.size());
    const char* everyCall = std::getenv("VL_FAULT_LOOP_EVERY_CALL");
    int stride = 1;
    if (everyCall == nullptr || std::string(everyCall) != "1") {
        while (count / stride > runBudget - 16) {
            stride += 2;
        }
    }
    std::set<int> sampled;
    for (int n = 1; n <= count; n += stride) {
        sampled.insert(n);
    }
    for (int n = 1; n <= count; ++n) {
        const std::string& target = calls[n - 1].mTarget;
        if (target == calls.front().mTarget || target == calls.back().mTarget) {
            sampled.insert(n);
        }
    }
    return std::vector<int>(sampled.begin(), sampled.end());
}

// `name` with each run of digits as one "#": the files of a package's own folder are named by
// the time.
std::string withoutDigits(const std::string& name)
{
    return std::regex_replace(name, std::regex("[0-9]+"), "#");
}

// Whether a line of `said` gives `reason` ("No space left on device", "out of memory") and
// names `target`, or (for a file made in a scratch folder for another) a file of `outFolder`.
bool namesWithTheReason(const std::string& said, const std::string& target,
                        const std::string& outFolder, bool scratch, const std::string& reason)
{
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        const bool namesTarget = line.find("\"" + target + "\"") != std::string::npos;
        const bool namesOutput = line.find("\"" + outFolder) != std::string::npos;
        const bool inScratch = target.rfind(outFolder, 0) != 0;
        if (line.find(reason) != std::string::npos &&
            ((namesTarget && !scratch) || (namesOutput && inScratch))) {
            return true;
        }
    }
    return false;
}

// The runs of shard `shard`: see the top of this file.
void runFaultLoop(int shard, FaultKind kind)
{
#ifndef VLHOST_TEST_HOOKS
    GTEST_SKIP() << "the runner is built without its fault hook (VL_RUNNER_TEST_HOOKS)";
#endif
    ExampleRuns runs;
    ASSERT_TRUE(runs.IsInstalled());
    // The first run fills "out" as a user's earlier run would: the previous files.
    ASSERT_EQ(runs.Run(0, std::string()), 0) << runs.Output();
    const std::string previous = runs.Path("previous-out");
    fs::copy(runs.Path("out"), previous, fs::copy_options::recursive);
    const std::map<std::string, std::string> previousFiles = filesUnder(previous);
    // The counting run, over the previous files.
    ASSERT_EQ(runs.Run(0, previous), 0) << runs.Output();
    const std::vector<WritingCall> calls = listedCalls(runs.Output());
    ASSERT_GT(calls.size(), 40u) << runs.Output();
    std::map<std::string, int> renames;
    for (const WritingCall& call : calls) {
        renames[call.mTarget] += call.mName == "rename" ? 1 : 0;
    }
    const bool outOfMemory = kind == FaultKind::kOutOfMemory;
    const std::vector<int> sampled =
        sampledCalls(calls, outOfMemory ? kOutOfMemoryRunBudget : kRunBudget);
    const std::string reason = outOfMemory ? "out of memory" : "No space left on device";
    for (std::size_t i = static_cast<std::size_t>(shard); i < sampled.size(); i += kShards) {
        const int n = sampled[i];
        const WritingCall& call = calls[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls.size()) + ": " +
                     call.mName + " \"" + call.mPath + "\"");
        const int status = runs.Run(n, previous, kind);
        const std::string output = runs.Output();
        // The hook's own last line names the call that failed; the run's lines come before it.
        const std::size_t hook = output.rfind("vlhost: test faults: ");
        ASSERT_NE(hook, std::string::npos) << output;
        const std::string said = output.substr(0, hook);
        const std::string failedLine = output.substr(hook);
        const std::size_t quote = failedLine.find('"');
        ASSERT_NE(quote, std::string::npos) << output;
        const std::string failedPath =
            failedLine.substr(quote + 1, failedLine.rfind('"') - quote - 1);
        const std::string failedTarget = targetOf(failedPath);
        // The same call as in the counting run (scratch folders are named anew each run).
        EXPECT_NE(failedLine.find(", failed: " + call.mName + " \""), std::string::npos) << output;
        EXPECT_EQ(withoutDigits(fs::path(failedTarget).filename().string()),
                  withoutDigits(fs::path(call.mTarget).filename().string()));
        // A library's own scratch file (the Excel report's), neither a temporary file of a
        // whole-file write nor renamed: the report names the file it was making.
        const bool scratch = failedTarget == failedPath && call.mName != "rename";
        EXPECT_EQ(status, 1) << output;
        // Named with the reason on one line: the file itself, or the file of the run's folder
        // it was made for (a package's zip file, an Excel report).
        EXPECT_TRUE(namesWithTheReason(said, failedTarget, runs.Path("out/"), scratch, reason))
            << said;
        // Never an abort, nor a type's name for a reason.
        EXPECT_EQ(said.find("bad_alloc"), std::string::npos) << said;
        EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
        // The previous file, when the run had one there and writes it once, is as it was.
        const std::string relative = fs::relative(call.mTarget, runs.Path("out")).string();
        const auto before = previousFiles.find(relative);
        if (relative.rfind("..", 0) != 0 && before != previousFiles.end() &&
            renames[call.mTarget] == 1) {
            EXPECT_EQ(runnertest::ReadFile(call.mTarget), before->second) << relative;
        }
        // No temporary file anywhere: the run's folders, the profile, the scratch folders.
        std::string leftOvers;
        std::error_code error;
        for (fs::recursive_directory_iterator it(runs.Path(""), error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().string() != targetOf(it->path().string())) {
                leftOvers += it->path().string() + "\n";
            }
        }
        EXPECT_EQ(leftOvers, "");
    }
}

class WriteFaultLoop : public ::testing::TestWithParam<int> {};
class OutOfMemoryFaultLoop : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WriteFaultLoop, EachFailedWritingCallFailsTheRunNamesTheFileAndKeepsThePrevious)
{
    runFaultLoop(GetParam(), FaultKind::kFullDisk);
}

TEST_P(OutOfMemoryFaultLoop, MemoryRunningOutAtEachWritingCallFailsTheRunNamesTheFileNoAbort)
{
    runFaultLoop(GetParam(), FaultKind::kOutOfMemory);
}

INSTANTIATE_TEST_SUITE_P(Shards, WriteFaultLoop, ::testing::Range(0, kShards));
INSTANTIATE_TEST_SUITE_P(Shards, OutOfMemoryFaultLoop, ::testing::Range(0, kShards));

// A run interrupted (Ctrl-C) or killed outright while the Excel library makes the report's
// content (its first write of a scratch file: the signal is sent from inside it, by the write
// faults library, preloaded) names the report as not saved, leaves no temporary file and keeps
// the previous report.
TEST(ExcelReportEnding, AnInterruptionWhileTheLibraryMakesTheReportNamesIt)
{
    struct Case {
        int signal;
        int status;
        const char* why;
    };
    const Case cases[] = {
        {SIGINT, 128 + SIGINT, "interrupted while it was written"},
        {SIGKILL, 1, "the run's process ended while it was written"},
    };
    ExampleRuns runs;
    ASSERT_TRUE(runs.IsInstalled());
    ASSERT_EQ(runs.Run(0, std::string()), 0) << runs.Output();
    const std::string previous = runs.Path("previous-out");
    fs::copy(runs.Path("out"), previous, fs::copy_options::recursive);
    const std::string report = "report/furniture-differences.xlsx";
    const std::string previousReport = runnertest::ReadFile(previous + "/" + report);
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        const int status = runs.Run(-1, previous, FaultKind::kFullDisk,
                                    {std::string("LD_PRELOAD=") + VL_WRITE_FAULTS_PATH,
                                     "VL_TEST_INTERRUPTED_WRITES=/library-",
                                     "VL_TEST_INTERRUPT_SIGNAL=" + std::to_string(c.signal)});
        const std::string output = runs.Output();
        EXPECT_EQ(status, c.status) << output;
        EXPECT_NE(output.find("vlhost: \"" + runs.Path("out/" + report) +
                              "\" is not saved: " + c.why + "\n"),
                  std::string::npos)
            << output;
        EXPECT_EQ(runnertest::ReadFile(runs.Path("out/" + report)), previousReport);
        std::string leftOvers;
        std::error_code error;
        for (fs::recursive_directory_iterator it(runs.Path(""), error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().string() != targetOf(it->path().string())) {
                leftOvers += it->path().string() + "\n";
            }
        }
        EXPECT_EQ(leftOvers, "");
    }
}
