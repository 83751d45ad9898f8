/*
 * Checks the process runner and the host clock. SpawnProcess takes an argument vector and returns
 * a ProcessResult holding the exit code and the captured standard output and standard error. The
 * cases check that arguments pass through without shell interpretation, that missing programs
 * answer 127 and non-executable scripts 126, that a death by signal reports 128 plus the signal,
 * and that heavy output on both streams is fully read. A running TestHost records each RunProcess
 * call and can pin CurrentTime until UseSystemClock releases it. FindProgram and
 * StartDetachedProcess are checked for how they resolve and refuse programs.
 */
#include "host/services/system/IHostClock.h"
#include "host/services/system/IProcessRunner.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "host/core/objectmodel/InterfacePtr.h"
#include <csignal>
#include <filesystem>
#include <fstream>

using host::ProcessResult;
using host::TestHost;

TEST(ProcessRunnerTest, ArgumentsReachTheProgramUnchangedAndItsOutputIsCaptured)
{
    // One case: a label for the trace, the argument vector, and the exact exit code and stream
    // contents expected.
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        int32 exitCode;
        std::string output;
        std::string error;
    };
    // The first row puts shell syntax in the arguments, and printf echoes them byte for byte only
    // if nothing expanded $(x) or the backquotes. The second row exits 3 with text on both
    // streams, so the streams must be kept apart. The third row has the shell kill itself, and 128
    // + SIGTERM is the shell convention for a death by that signal.
    const Row rows[] = {
        {"shell text stays text",
         {"printf", "%s|%s\n", "$(x) `y` 'single' \"double\"", "  spaced  ;  & | > out  "},
         0,
         "$(x) `y` 'single' \"double\"|  spaced  ;  & | > out  \n",
         ""},
        {"standard error apart",
         {"sh", "-c", "printf out; printf err >&2; exit 3"},
         3,
         "out",
         "err"},
        {"a signal", {"sh", "-c", "kill -TERM $$"}, 128 + SIGTERM, "", ""},
    };
    for (const Row& row : rows) {
        // Labels any failure below with the row's text.
        SCOPED_TRACE(row.what);
        const ProcessResult result = host::SpawnProcess(row.arguments);
        EXPECT_EQ(result.mExitCode, row.exitCode);
        EXPECT_EQ(result.mOutput, row.output);
        EXPECT_EQ(result.mError, row.error);
    }
}

TEST(ProcessRunnerTest, AMissingProgramOrNoProgramAnswers127)
{
    // Three cases: a name not found on PATH, an absolute path in a missing folder, and an empty
    // vector. Each must give 127 with no output and some message in mError, whose text is not
    // checked.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"vl-no-such-program-here", "a"},
          std::vector<std::string>{"/no/such/folder/program"}, std::vector<std::string>{}}) {
        const ProcessResult result = host::SpawnProcess(arguments);
        EXPECT_EQ(result.mExitCode, 127);
        EXPECT_EQ(result.mOutput, "");
        EXPECT_FALSE(result.mError.empty());
    }
}

TEST(ProcessRunnerTest, LargeOutputOnBothStreamsDoesNotBlock)
{
    // Each loop writes 17 bytes to each stream, 16 characters plus echo's newline, so 3000 loops
    // give 51000 bytes on each. The sizes match only if both pipes were read to their end.
    const ProcessResult result =
        host::SpawnProcess({"sh", "-c",
                            "i=0; while [ $i -lt 3000 ]; do echo 0123456789abcdef; "
                            "echo fedcba9876543210 >&2; i=$((i+1)); done"});
    EXPECT_EQ(result.mExitCode, 0);
    EXPECT_EQ(result.mOutput.size(), 3000u * 17u);
    EXPECT_EQ(result.mError.size(), 3000u * 17u);
}

TEST(ProcessRunnerTest, TheSessionsRunnerRecordsEveryRun)
{
    TestHost testHost;
    // Once the host has started, RunProcess goes through the session's runner, which records every
    // call with its arguments and its result.
    ASSERT_TRUE(testHost.Start());
    host::RunProcess({"printf", "one"});
    // A failed run is recorded as well, with its 127.
    host::RunProcess({"vl-no-such-program-here"});
    const auto runs = testHost.GetProcessRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mArguments, (std::vector<std::string>{"printf", "one"}));
    EXPECT_EQ(runs[0].mResult.mOutput, "one");
    EXPECT_EQ(runs[1].mResult.mExitCode, 127);
}

TEST(HostClockTest, TheTestFaceFixesTheTimeUntilItGoesBackToTheSystemClock)
{
    TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    // SetClock pins CurrentTime to the given seconds; after UseSystemClock the value must be
    // within 2 seconds of std::time.
    testHost.SetClock(1'000'000'000);
    EXPECT_EQ(host::CurrentTime(), 1'000'000'000);
    testHost.UseSystemClock();
    const std::time_t now = std::time(nullptr);
    EXPECT_LE(std::abs(host::CurrentTime() - now), 2);
}

TEST(ProcessRunnerTest, AFileWithoutInterpreterLineIsNeverHandedToAShell)
{
    host::TemporaryFolder folder;
    const std::string program = folder.Path() + "/editor";
    const std::string marker = folder.Path() + "/ran";
    // Executable, but no "#!": a shell would run it as a script and leave the marker.
    std::ofstream(program) << "touch '" << marker << "'\n";
    // 0755 makes the file executable. With no "#!" and no binary format, the exec call refuses it.
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);

    const ProcessResult run = host::SpawnProcess({program});
    // 126 is the answer for a file that exists but cannot be executed. The missing marker shows no
    // shell ran it as a script instead.
    EXPECT_EQ(run.mExitCode, 126);
    EXPECT_FALSE(std::filesystem::exists(marker));

    // Started without waiting: the system refuses the file, and the start says so; then a
    // moment in which a shell, had it been handed the file, would have run it.
    EXPECT_FALSE(host::StartDetachedProcess({program}));
    // A 200 ms pause gives a shell that had wrongly been handed the file time to create the
    // marker.
    usleep(200 * 1000);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ProcessRunnerTest, ProgramsAreFoundByAbsolutePathOnly)
{
    struct Row {
        const char* what;
        std::string program;
        bool found;
    };
    // Names on PATH and absolute paths must resolve to a path starting with '/'. A folder, an
    // unknown name or an empty name must give an empty string.
    const Row rows[] = {
        {"a name on PATH", "sh", true}, {"an absolute path", "/bin/sh", true},
        {"a folder", "/bin", false},    {"no such program", "vl-no-such-program-here", false},
        {"nothing", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = host::FindProgram(row.program);
        EXPECT_EQ(!path.empty(), row.found) << path;
        if (!path.empty()) {
            EXPECT_EQ(path.front(), '/');
        }
    }
    // A detached start of a program that cannot be found returns false.
    EXPECT_FALSE(host::StartDetachedProcess({"vl-no-such-program-here"}));
}
