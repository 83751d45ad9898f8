// Reading a script's lines: a UTF-8 byte-order mark is skipped at the file's start only, a last
// line without a line feed is kept, and a file that cannot be read is named in the error.

#include "runner/ScriptLines.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ScratchPath(const std::string& name)
{
    return ::testing::TempDir() + "script-lines-" + std::to_string(::getpid()) + "-" + name;
}

TEST(ScriptLines, SkipsTheByteOrderMarkAtTheStartOnlyAndKeepsTheLastLine)
{
    struct Case {
        const char* mName;
        std::string mBytes;
        std::vector<std::string> mLines;
    };
    const Case cases[] = {
        {"plain", "new\nsave a.indd\n", {"new", "save a.indd"}},
        {"mark-first", "\xEF\xBB\xBFnew\nclose\n", {"new", "close"}},
        {"mark-later",
         "new\n\xEF\xBB\xBF"
         "close\n",
         {"new", "\xEF\xBB\xBF"
                 "close"}},
        {"no-last-feed", "new\n\nclose", {"new", "", "close"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::string path = ScratchPath(c.mName);
        runnertest::WriteFile(path, c.mBytes);
        std::vector<std::string> lines;
        std::string error;
        EXPECT_TRUE(vlhost::ReadScriptLines(path, lines, error)) << error;
        EXPECT_EQ(lines, c.mLines);
        std::remove(path.c_str());
    }
}

TEST(ScriptLines, AFileThatCannotBeReadIsNamedInTheError)
{
    const std::string path = ScratchPath("no-such-script.vls");
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(vlhost::ReadScriptLines(path, lines, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(lines.empty());
}

}  // namespace
