// Reading a script's lines: a UTF-8 byte-order mark is skipped at the file's start only, a last
// line without a line feed is kept, and a file that cannot be read is named in the error.

#include "runner/ScriptLines.h"

#include "host/testkit/ReadCost.h"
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

// The size limit counts bytes: learnt from the refusal of a huge file, a script of exactly that
// many bytes of lines that are not ASCII (characters of two, three and four bytes) is read
// whole, and one byte more is refused as too large, naming the file.
TEST(ScriptLines, AScriptAtTheSizeLimitIsReadAndOneByteMoreIsRefused)
{
    const std::string huge = ScratchPath("huge.vls");
    ASSERT_TRUE(host::MakeSparseFile(huge, host::kFourGigabytes));
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(vlhost::ReadScriptLines(huge, lines, error));
    std::remove(huge.c_str());
    const std::string atMost = "bytes, at most ";
    const std::size_t limitAt = error.find(atMost);
    ASSERT_NE(limitAt, std::string::npos) << error;
    const std::size_t limit = std::stoul(error.substr(limitAt + atMost.size()));
    ASSERT_GT(limit, 1000u);

    // "# é€𝄞" and a line feed: 12 bytes, 6 characters.
    const std::string line = "# \xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\n";
    std::string text;
    text.reserve(limit + 1);
    while (text.size() + line.size() <= limit) {
        text += line;
    }
    // Filled to the limit with ASCII, the last line without a line feed.
    text += std::string(limit - text.size(), 'x');
    ASSERT_EQ(text.size(), limit);
    const std::string path = ScratchPath("limit.vls");
    runnertest::WriteFile(path, text);
    lines.clear();
    error.clear();
    EXPECT_TRUE(vlhost::ReadScriptLines(path, lines, error)) << error;
    ASSERT_EQ(lines.size(), limit / line.size() + 1);
    EXPECT_EQ(lines.front(), line.substr(0, line.size() - 1));
    EXPECT_EQ(lines.back(), std::string(limit % line.size(), 'x'));

    runnertest::WriteFile(path, text + "x");
    lines.clear();
    EXPECT_FALSE(vlhost::ReadScriptLines(path, lines, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("too large: " + std::to_string(limit + 1) + " bytes"), std::string::npos)
        << error;
    EXPECT_TRUE(lines.empty());
    std::remove(path.c_str());
}

}  // namespace
