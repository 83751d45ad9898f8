/*
 * Checks SpawnProcess: arguments are passed without shell interpretation, output and error are
 * captured apart, a death by signal or a missing program gives its exit code, and heavy output on
 * both streams is fully read. It also checks that a running TestHost records each RunProcess call
 * and can pin CurrentTime until UseSystemClock.
 */
#include "host/services/system/IHostClock.h"
#include "host/services/system/IProcessRunner.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <csignal>

using host::ProcessResult;
using host::TestHost;

TEST(ProcessRunnerTest, ArgumentsReachTheProgramUnchangedAndItsOutputIsCaptured)
{
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        int32 exitCode;
        std::string output;
        std::string error;
    };
    // Shell syntax in printf's arguments must come back literally. "exit 3" checks the exit code
    // with the two streams kept apart, and a shell killed by SIGTERM must report 128 + SIGTERM.
    const Row rows[] = {
        {"shell text stays text",
         {"printf", "%s|%s\n", "$(x) `y` 'single' \"double\"", "  spaced  ;  & | > out  "},
         0,
         "$(x) `y` 'single' \"double\"|  spaced  ;  & | > out  \n",
         ""},
        {"standard error apart", {"sh", "-c", "printf out; printf err >&2; exit 3"}, 3, "out",
         "err"},
        {"a signal", {"sh", "-c", "kill -TERM $$"}, 128 + SIGTERM, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ProcessResult result = host::SpawnProcess(row.arguments);
        EXPECT_EQ(result.mExitCode, row.exitCode);
        EXPECT_EQ(result.mOutput, row.output);
        EXPECT_EQ(result.mError, row.error);
    }
}

TEST(ProcessRunnerTest, AMissingProgramOrNoProgramAnswers127)
{
    // A name not on PATH, a path in a missing folder, and an empty vector each answer 127, with no
    // output and some error text.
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
    // 3000 loops of 17 bytes per stream give 51000 bytes on each, which matches only if both pipes
    // were read to their end.
    const ProcessResult result = host::SpawnProcess(
        {"sh", "-c", "i=0; while [ $i -lt 3000 ]; do echo 0123456789abcdef; "
                     "echo fedcba9876543210 >&2; i=$((i+1)); done"});
    EXPECT_EQ(result.mExitCode, 0);
    EXPECT_EQ(result.mOutput.size(), 3000u * 17u);
    EXPECT_EQ(result.mError.size(), 3000u * 17u);
}

TEST(ProcessRunnerTest, TheSessionsRunnerRecordsEveryRun)
{
    TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    // Both calls go through the session's runner, and the failing one is recorded too, with its
    // 127.
    host::RunProcess({"printf", "one"});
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
    // The pinned value is returned exactly; afterwards CurrentTime must be within 2 seconds of
    // std::time.
    testHost.SetClock(1'000'000'000);
    EXPECT_EQ(host::CurrentTime(), 1'000'000'000);
    testHost.UseSystemClock();
    const std::time_t now = std::time(nullptr);
    EXPECT_LE(std::abs(host::CurrentTime() - now), 2);
}
