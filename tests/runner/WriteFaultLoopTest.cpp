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
// One call may leave the run whole: the close of a library's scratch file (the Excel report's
// rows, unlinked at its making) comes after the library read it back, and the report is read
// back whole before it replaces the previous one; such a run may end with status 0, but then
// says no output failed.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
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

    // Runs the example with the Nth writing call failing (0: none, the calls listed), from the
    // pristine profile and the "out" folder as `outBefore` holds it (empty: none). Answers the
    // status; the output (standard output and error) is in "output.txt".
    int Run(int failedCall, const std::string& outBefore)
    {
        std::error_code ignored;
        fs::remove_all(Path("profile"), ignored);
        fs::remove_all(Path("out"), ignored);
        fs::copy(mPristineProfile, Path("profile"), fs::copy_options::recursive);
        if (!outBefore.empty()) {
            fs::copy(outBefore, Path("out"), fs::copy_options::recursive);
        }
        fs::create_directories(Path("home"));
        runnertest::Runner runner(
            Path("home"), Path("output.txt"),
            {"run", std::string(VLHOST_SOURCE_DIR) + "/examples/layout.vls", "--profile",
             Path("profile"), "--out", Path("out")},
            std::nullopt, std::string(),
            {"VLHOST_TEST_FAILED_WRITING_CALL=" + std::to_string(failedCall)});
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
std::vector<int> sampledCalls(const std::vector<WritingCall>& calls)
{
    const int count = static_cast<int>(calls.size());
    const char* everyCall = std::getenv("VL_FAULT_LOOP_EVERY_CALL");
    int stride = 1;
    if (everyCall == nullptr || std::string(everyCall) != "1") {
        while (count / stride > kRunBudget - 16) {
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

// Whether a line of `said` gives the system's reason of a full disk and names `target`, or
// (for a file made in a scratch folder for another) a file of `outFolder`.
bool namesWithTheReason(const std::string& said, const std::string& target,
                        const std::string& outFolder, bool scratch)
{
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        const bool namesTarget = line.find("\"" + target + "\"") != std::string::npos;
        const bool namesOutput = line.find("\"" + outFolder) != std::string::npos;
        const bool inScratch = target.rfind(outFolder, 0) != 0;
        if (line.find("No space left on device") != std::string::npos &&
            ((namesTarget && !scratch) || (namesOutput && inScratch))) {
            return true;
        }
    }
    return false;
}

class WriteFaultLoop : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WriteFaultLoop, EachFailedWritingCallFailsTheRunNamesTheFileAndKeepsThePrevious)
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
    const std::vector<int> sampled = sampledCalls(calls);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < sampled.size(); i += kShards) {
        const int n = sampled[i];
        const WritingCall& call = calls[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls.size()) + ": " +
                     call.mName + " \"" + call.mPath + "\"");
        const int status = runs.Run(n, previous);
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
        if (scratch && call.mName == "close" && status == 0) {
            // Closed after the library read it back, and the report read back whole before it
            // replaced the previous one: nothing was lost, and the run says nothing false.
            EXPECT_EQ(said.find("output failed"), std::string::npos) << said;
        } else {
            EXPECT_EQ(status, 1) << output;
            // Named with the system's reason on one line: the file itself, or the file of the
            // run's folder it was made for (a package's zip file, an Excel report).
            EXPECT_TRUE(namesWithTheReason(said, failedTarget, runs.Path("out/"), scratch)) << said;
        }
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

INSTANTIATE_TEST_SUITE_P(Shards, WriteFaultLoop, ::testing::Range(0, kShards));
