// The runner's data verb run as a program: with its standard error stream closed or sent to a
// file, what it writes for the stream never lands in another file and every line stays whole;
// the field tree of a deeply nested file prints in time linear in its size.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kBrokenEdition = "<edition>\n  <sale-items name=\"S\">\n</edition>\n";

// Runs "vlhost data <file>" and the extra arguments with standard output written to
// `outputPath` (/dev/null when empty) and standard error closed (empty `errorPath`) or written to
// `errorPath`; answers the exit status, or -1.
int runDataVerb(const std::string& file, const std::string& errorPath,
                const std::string& outputPath = "", const std::vector<std::string>& extra = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = outputPath.empty() ? "/dev/null" : outputPath;
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (errorPath.empty()) {
        posix_spawn_file_actions_addclose(&actions, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // The scratch folder of the run goes into a profile beside the file, not into HOME.
    const std::string profile = file + ".profile";
    std::vector<std::string> words{VLHOST_RUNNER_PATH, "data", file, "--profile", profile};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, VLHOST_RUNNER_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

TEST(RunnerStreams, ClosedStandardErrorLeavesTheDataFileAsItWas)
{
    const host::TemporaryFolder folder;
    const std::string file = folder.Path() + "/broken.xml";
    runnertest::WriteFile(file, kBrokenEdition);
    EXPECT_EQ(runDataVerb(file, ""), 1);
    EXPECT_EQ(runnertest::ReadFile(file), kBrokenEdition);
}

TEST(RunnerStreams, StandardErrorInAFileKeepsEveryMessageWhole)
{
    const host::TemporaryFolder folder;
    const std::string file = folder.Path() + "/broken.xml";
    const std::string errors = folder.Path() + "/err.txt";
    runnertest::WriteFile(file, kBrokenEdition);
    EXPECT_EQ(runDataVerb(file, errors), 1);
    const std::string written = runnertest::ReadFile(errors);
    const std::string parseError =
        "[ERROR] XMLParser:\"" + file + "\": line 3, column 3: mismatched tag\n";
    const std::string finalLine =
        "vlhost: cannot load \"" + file + "\": line 3: column 3: mismatched tag\n";
    const std::size_t parsePlace = written.find(parseError);
    EXPECT_NE(parsePlace, std::string::npos) << written;
    EXPECT_NE(written.find(finalLine, parsePlace), std::string::npos) << written;
}

// Each field's path is its set's path and its step: a chain of 2,000 sets prints at once (built
// from the root for every field, it took most of a minute without sanitizers). The limit leaves
// room for a sanitizer build on a busy machine, where the linear walk has taken 4 s.
TEST(DataCommand, FieldsOfDeeplyNestedSetsPrintInLinearTime)
{
    constexpr int kDepth = 2000;
    std::string xml = "<edition><sale-items name=\"S\"><sale-item item-id=\"A\">";
    for (int depth = 0; depth < kDepth; ++depth) {
        xml += "<property-set name=\"s\">";
    }
    xml += "<property name=\"leaf\" value=\"v\"/>";
    for (int depth = 0; depth < kDepth; ++depth) {
        xml += "</property-set>";
    }
    xml += "</sale-item></sale-items></edition>";
    const host::TemporaryFolder folder;
    const std::string file = folder.Path() + "/deep.xml";
    const std::string output = folder.Path() + "/out.txt";
    runnertest::WriteFile(file, xml);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runDataVerb(file, folder.Path() + "/err.txt", output, {"--fields"}), 0);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    EXPECT_LT(seconds.count(), 20.0);

    std::string leafPath = "//S/A";
    for (int depth = 0; depth < kDepth; ++depth) {
        leafPath += "/s[1]";
    }
    leafPath += "/leaf[1] = \"v\"\n";
    EXPECT_NE(runnertest::ReadFile(output).find(leafPath), std::string::npos);
}
