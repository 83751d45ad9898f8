// The runner's run verb as a program: where a script's files go (beside the script, or into
// --out), that nothing is written in HOME outside the profile, that a run's scratch folder is
// gone after every kind of end (an interruption and a run killed earlier included), quoted
// words, and the summary line.

#include "host/testkit/ReadCost.h"
#include "host/testkit/TemporaryFolder.h"
#include "runner/ScriptWords.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file below `folder`, as paths relative to it.
std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file()) {
            files.insert(fs::relative(it->path(), folder).string());
        }
    }
    return files;
}

// A script in "scripts" of a temporary folder, run with HOME at "home" and the profile at
// "profile" there.
class RunCommandTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    int Run(const std::string& script, std::vector<std::string> extra = {})
    {
        runnertest::WriteFile(Path("scripts/script.vls"), script);
        fs::create_directories(Path("home"));
        std::vector<std::string> words{"run", Path("scripts/script.vls"), "--no-plugin",
                                       "--profile", Path("profile")};
        words.insert(words.end(), extra.begin(), extra.end());
        runnertest::Runner runner(Path("home"), Path("output.txt"), words);
        return runner.Wait();
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

    host::TemporaryFolder mRoot;
};

const char* const kWritingScript = "new\n"
                                   "graphic-frame photo 0 0 100 100\n"
                                   "image 10 10 \"photos/chair detail.png\"\n"
                                   "place photo photos/chair detail.png\n"
                                   "save doc.indd\n"
                                   "snapshot 1 0.5 snap.png\n"
                                   "close\n"
                                   "open doc.indd\n";

TEST_F(RunCommandTest, WhatAScriptWritesLandsBesideItOrInTheOutputFolderAndStays)
{
    struct Case {
        const char* mName;
        std::vector<std::string> mExtra;
        const char* mFolder;  // where the files are expected
    };
    const Case cases[] = {
        {"beside the script", {}, "scripts"},
        {"into --out", {"--out", "written/here"}, "written/here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        fs::remove_all(Path("scripts"));
        fs::remove_all(Path("written"));
        // A relative --out is taken from the runner's working folder: this test's.
        std::vector<std::string> extra = c.mExtra;
        if (extra.size() == 2) {
            extra[1] = Path(extra[1]);
        }
        ASSERT_EQ(Run(kWritingScript, extra), 0) << Output();
        std::set<std::string> expected{"doc.indd", "snap.png", "photos/chair detail.png"};
        if (std::string(c.mFolder) == "scripts") {
            expected.insert("script.vls");
        }
        EXPECT_EQ(filesIn(Path(c.mFolder)), expected);
        EXPECT_NE(Output().find("snapshot of spread 1: 306 x 396 pixels\n"), std::string::npos)
            << Output();
        EXPECT_NE(Output().find("done: 8 lines run, 1 document saved, 3 files written, "),
                  std::string::npos)
            << Output();
        // Nothing in HOME; nothing left in the profile's scratch folder.
        EXPECT_EQ(filesIn(Path("home")), std::set<std::string>());
        EXPECT_TRUE(fs::is_empty(Path("profile/scratch")));
    }
}

TEST_F(RunCommandTest, TheProfileKeepsTheWorkspaceAndHomeStaysEmpty)
{
    ASSERT_EQ(Run("new\n"), 0) << Output();
    EXPECT_TRUE(fs::exists(Path("profile/preferences/workspace.dat")));
    EXPECT_TRUE(fs::is_directory(Path("profile/bundle/Resources")));
    EXPECT_TRUE(fs::is_directory(Path("profile/resources")));
    EXPECT_TRUE(fs::is_empty(Path("home")));
}

// A line whose words cannot be told apart stops the run at its line, its verb named as typed
// like every refusal's: SCRIPT:LINE: VERB: REASON.
TEST_F(RunCommandTest, AMalformedQuoteStopsTheRunAtItsLine)
{
    struct Case {
        std::string mLine;
        std::string mProblem;
    };
    std::string manyWords = "  print-texts";
    for (std::size_t i = 0; i < vlhost::kMaxLineWords; ++i) {
        manyWords += " w";
    }
    const Case cases[] = {
        {"image 10 10 \"open.png\n", "script.vls:2: image: the quote at column 13 is not closed\n"},
        {"image 10 10 \"a\"b.png\n", "script.vls:2: image: a space must follow the closing quote"},
        {manyWords + "\n",
         "script.vls:2: print-texts: the line has more words than a line may have (1000000)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLine.substr(0, 40));
        EXPECT_EQ(Run(std::string("new\n") + c.mLine), 1);
        EXPECT_NE(Output().find(c.mProblem), std::string::npos) << Output();
        EXPECT_NE(Output().find("stopped at line 2: 1 line run, 0 documents saved, "
                                "0 files written, "),
                  std::string::npos)
            << Output();
    }
}

// The runner ends by the signal that interrupted it, says at which line, and its scratch folder
// is gone.
TEST_F(RunCommandTest, AnInterruptedRunLeavesNoScratchFolder)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::string script = "new\n";
        for (int i = 0; i < 200000; ++i) {
            script += "print\n";
        }
        runnertest::WriteFile(Path("scripts/long.vls"), script);
        fs::create_directories(Path("home"));
        runnertest::Runner runner(
            Path("home"), Path("output.txt"),
            {"run", Path("scripts/long.vls"), "--no-plugin", "--profile", Path("profile")});
        // Once the run has its scratch folder and its host has started.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline &&
               runnertest::ReadFile(Path("output.txt")).find("spread 1") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_FALSE(fs::is_empty(Path("profile/scratch")));
        ASSERT_EQ(kill(runner.GetPid(), signal), 0);
        EXPECT_EQ(runner.Wait(), 128 + signal);
        // Where it stopped: a line of the script's prints, not the first.
        const std::string output = Output();
        const std::size_t at = output.find("vlhost: interrupted at line ");
        ASSERT_NE(at, std::string::npos)
            << output.substr(output.size() > 300 ? output.size() - 300 : 0);
        EXPECT_GT(std::stoul(output.substr(at + 28)), 1u);
        EXPECT_TRUE(fs::is_empty(Path("profile/scratch")));
        EXPECT_TRUE(fs::is_empty(Path("home")));
    }
}

// A file of 4 GB (a hole) read by a run, in the place of its script, a document or a CSV file:
// refused with "too large", reading and holding no more than a run that reads nothing.
TEST_F(RunCommandTest, AFourGigabyteFileInThePlaceOfAnInputIsRefusedAtOnce)
{
    struct Case {
        const char* mName;
        const char* mHuge;    // the file made huge, beside the script
        const char* mScript;  // what the script says
    };
    const Case cases[] = {
        {"the script", "huge.vls", ""},
        {"a document", "huge.indd", "open huge.indd\n"},
        {"a CSV file", "huge.csv", "session-data huge.csv\n"},
    };
    struct Cost {
        int status = -1;
        struct rusage usage {};
        std::uint64_t bytesRead = 0;
    };
    // With the plug-in, which reads the data files.
    const auto measuredRun = [this](const std::string& script) {
        fs::create_directories(Path("home"));
        runnertest::Runner runner(Path("home"), Path("output.txt"),
                                  {"run", script, "--profile", Path("profile")});
        Cost cost;
        cost.status = runner.Wait(cost.usage, cost.bytesRead);
        return cost;
    };
    // What a run costs that reads nothing.
    runnertest::WriteFile(Path("scripts/empty.vls"), "");
    const Cost plain = measuredRun(Path("scripts/empty.vls"));
    ASSERT_EQ(plain.status, 0) << Output();
    ASSERT_GT(plain.bytesRead, 0u) << "the runner's reads cannot be counted";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::string huge = Path(std::string("scripts/") + c.mHuge);
        fs::create_directories(Path("scripts"));
        {
            std::ofstream(huge, std::ios::binary).close();
        }
        fs::resize_file(huge, std::uintmax_t{4} << 30);
        std::string script = huge;
        if (*c.mScript != '\0') {
            script = Path("scripts/script.vls");
            runnertest::WriteFile(script, c.mScript);
        }
        const Cost cost = measuredRun(script);
        EXPECT_EQ(cost.status, 1) << Output();
        EXPECT_NE(Output().find("\"" + huge + "\""), std::string::npos) << Output();
        EXPECT_NE(Output().find("too large"), std::string::npos) << Output();
        EXPECT_LT(cost.bytesRead, plain.bytesRead + host::kReadAtMostForARefusal);
        EXPECT_LT(cost.usage.ru_maxrss - plain.usage.ru_maxrss, 100 * 1024) << "kilobytes";
        fs::remove(huge);
    }
}

// A run killed outright (SIGKILL) cannot clean up: the next run removes what it left.
TEST_F(RunCommandTest, TheNextRunRemovesTheScratchFolderOfAKilledOne)
{
    runnertest::Runner gone(Path("home"), Path("gone.txt"), {"--help"});
    const pid_t deadPid = gone.GetPid();
    ASSERT_EQ(gone.Wait(), 0);
    const std::string abandoned = Path("profile/scratch/run-" + std::to_string(deadPid) + "-x");
    const std::string unrelated = Path("profile/scratch/notes");
    runnertest::WriteFile(abandoned + "/home/file", "left");
    runnertest::WriteFile(unrelated + "/file", "kept");
    ASSERT_EQ(Run("new\n"), 0) << Output();
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(unrelated + "/file"));
}

}  // namespace
