// The runner's fault hook (VLHOST_TEST_FAILED_WRITING_CALL, VLHOST_TEST_WRITING_CALL_FAILURE) is
// read only by a runner built with it (the CMake option VL_RUNNER_TEST_HOOKS, on in the test
// builds): there it fails the writing call it names and says so; a runner built without it
// runs the same script as if neither variable were set. This test is built with the runner's
// setting, so each build checks its own runner.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#ifdef VLHOST_TEST_HOOKS
constexpr bool kRunnerReadsTheHook = true;
#else
constexpr bool kRunnerReadsTheHook = false;
#endif

}  // namespace

TEST(RunnerTestHook, OnlyARunnerBuiltWithTheHookFailsTheWritingCallItNames)
{
    const struct Row {
        const char* name;
        std::vector<std::string> variables;
        // With the hook built in: the status, whether the save is kept from the document, and
        // the words the hook's last line holds.
        int statusWithHook;
        bool savedWithHook;
        const char* saidWithHook;
    } rows[] = {
        {"no variable", {}, 0, true, ""},
        {"counting only", {"VLHOST_TEST_FAILED_WRITING_CALL=0"}, 0, true, "writing calls"},
        {"the first write fails",
         {"VLHOST_TEST_FAILED_WRITING_CALL=1"},
         1,
         false,
         ", failed: write \""},
        {"an allocation fails",
         {"VLHOST_TEST_FAILED_WRITING_CALL=1", "VLHOST_TEST_WRITING_CALL_FAILURE=out-of-memory"},
         1,
         false,
         ", failed: write \""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        const std::string script = folder.Path() + "/run.vls";
        runnertest::WriteFile(script, "new\nsave doc.indd\n");
        const std::string document = folder.Path() + "/doc.indd";
        runnertest::WriteFile(document, "previous");
        const std::string output = folder.Path() + "/out.txt";
        runnertest::Runner runner(folder.Path(), output, {"run", script}, std::nullopt,
                                  std::string(), row.variables);
        const int status = runner.Wait();
        const std::string printed = runnertest::ReadFile(output);
        const bool hookSpeaks = printed.find("vlhost: test faults: ") != std::string::npos;
        const bool saved = runnertest::ReadFile(document) != "previous";
        if (kRunnerReadsTheHook) {
            EXPECT_EQ(status, row.statusWithHook) << printed;
            EXPECT_EQ(saved, row.savedWithHook) << printed;
            EXPECT_EQ(hookSpeaks, !row.variables.empty()) << printed;
            EXPECT_NE(printed.find(row.saidWithHook), std::string::npos) << printed;
        } else {
            EXPECT_EQ(status, 0) << printed;
            EXPECT_TRUE(saved) << printed;
            EXPECT_FALSE(hookSpeaks) << printed;
        }
    }
}
