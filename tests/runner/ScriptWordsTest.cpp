// The runner's reading of a script line (quoted words) and its rule for a script's paths.

#include "runner/ScriptWords.h"
#include "host/testkit/TemporaryFolder.h"
#include "runner/ScriptLineWords.h"
#include "runner/ScriptPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(SplitLine, ReadsPlainAndQuotedWordsAndStopsAtAComment)
{
    struct Case {
        const char* mLine;
        std::vector<std::string> mWords;
    };
    const Case cases[] = {
        {"", {}},
        {"   # only a comment", {}},
        {"place photo chair.png", {"place", "photo", "chair.png"}},
        {"place\tphoto  chair.png  # the chair", {"place", "photo", "chair.png"}},
        {"image 1 1 \"chair detail.png\"", {"image", "1", "1", "chair detail.png"}},
        {"type t 0 \"a # not a comment\" b", {"type", "t", "0", "a # not a comment", "b"}},
        {"type t 0 \"say \\\"hi\\\" \\\\ there\"", {"type", "t", "0", "say \"hi\" \\ there"}},
        {"type t 0 \"\"", {"type", "t", "0", ""}},
        {"fill f Price: [vl-field-price|4980]", {"fill", "f", "Price:", "[vl-field-price|4980]"}},
        {"type t 0 He said\"so\"", {"type", "t", "0", "He", "said\"so\""}},
        // A '#' starts a comment first on the line or alone between blanks, nowhere else.
        {"type t 0 Bestseller #1 of 2026", {"type", "t", "0", "Bestseller", "#1", "of", "2026"}},
        {"move #14 5 0", {"move", "#14", "5", "0"}},
        {"type t 0 a#b # c", {"type", "t", "0", "a#b"}},
        {"type t 0 x #", {"type", "t", "0", "x", "#"}},
        {"#new", {}},
        {"image 1 1 \"a.png\"\t#\tcomment", {"image", "1", "1", "a.png"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"left over"};
        std::string problem;
        EXPECT_TRUE(vlhost::SplitLine(c.mLine, words, problem)) << c.mLine << ": " << problem;
        EXPECT_EQ(words, c.mWords) << c.mLine;
    }
}

TEST(SplitLine, GivesTheRestOfTheLineFromEachWordAsTyped)
{
    struct Case {
        const char* mLine;
        std::size_t mWord;
        const char* mRest;
    };
    const Case cases[] = {
        {"type t 0 Bestseller #1 of  2026", 3, "Bestseller #1 of  2026"},
        {"type t 0 two\tblanks  kept   # not the comment", 3, "two\tblanks  kept"},
        {"open  my  file.indd  ", 1, "my  file.indd"},
        // With a quoted word after it, the words joined by single spaces.
        {"type t 0 a  \"b  c\"", 3, "a b  c"},
        {"type t 0", 2, "0"},
    };
    for (const Case& c : cases) {
        vlhost::ScriptLineWords split;
        std::string problem;
        ASSERT_TRUE(split.Split(c.mLine, problem)) << c.mLine;
        EXPECT_EQ(split.RestFrom(c.mWord), c.mRest) << c.mLine;
        EXPECT_EQ(split.RestFrom(split.GetWords().size()), "") << c.mLine;
    }
}

TEST(SplitLine, ALineOfMoreWordsThanALineMayHaveIsRefused)
{
    std::string line = "select-rows Records 0x3b7c4c";
    for (std::size_t i = 3; i < vlhost::kMaxLineWords; ++i) {
        line += " 1";
    }
    vlhost::ScriptLineWords split;
    std::string problem;
    ASSERT_TRUE(split.Split(line, problem)) << problem;
    EXPECT_EQ(split.GetWords().size(), vlhost::kMaxLineWords);
    EXPECT_FALSE(split.Split(line + " 1", problem));
    EXPECT_EQ(problem, "the line has more words than a line may have (1000000)");
    EXPECT_TRUE(split.GetWords().empty());
}

// The word limit counts words, whatever their characters: a line of words of two-, three- and
// four-byte characters, bare and quoted, one below, at and one above the limit.
TEST(SplitLine, TheWordLimitCountsWordsOfCharactersThatAreNotASCII)
{
    const std::string words[] = {"\xC3\xA9", "\xE2\x82\xAC", "\"\xF0\x9D\x84\x9E x\""};
    std::string line = "type";
    for (std::size_t i = 1; i < vlhost::kMaxLineWords - 1; ++i) {
        line += " " + words[i % 3];
    }
    vlhost::ScriptLineWords split;
    std::string problem;
    ASSERT_TRUE(split.Split(line, problem)) << problem;
    EXPECT_EQ(split.GetWords().size(), vlhost::kMaxLineWords - 1);
    line += " " + words[2];
    ASSERT_TRUE(split.Split(line, problem)) << problem;
    ASSERT_EQ(split.GetWords().size(), vlhost::kMaxLineWords);
    EXPECT_EQ(split.GetWords()[1], words[1]);
    EXPECT_EQ(split.GetWords().back(), "\xF0\x9D\x84\x9E x");
    EXPECT_FALSE(split.Split(line + " " + words[0], problem));
    EXPECT_EQ(problem, "the line has more words than a line may have (1000000)");
    EXPECT_TRUE(split.GetWords().empty());
}

// A line of many words (select-rows of a long list) is split once: every word's rest is a view
// into one text the split keeps, so the memory stays the line's size, not the number of words
// times it.
TEST(SplitLine, TheRestsOfALineOfManyWordsShareOneText)
{
    constexpr std::size_t kWords = 20000;
    struct Case {
        const char* mName;
        std::string mFirstWords;
    };
    const Case cases[] = {
        {"words as typed", "select-rows Records 0x3b7c4c"},
        {"a quoted word first", "select-rows \"Records\" 0x3b7c4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        std::string line = c.mFirstWords;
        for (std::size_t i = 1; i <= kWords; ++i) {
            line += " " + std::to_string(i);
        }
        vlhost::ScriptLineWords split;
        std::string problem;
        ASSERT_TRUE(split.Split(line, problem)) << problem;
        ASSERT_EQ(split.GetWords().size(), kWords + 3);
        // The rests before the quoted word end with the joined words, those after it with the
        // line as typed: two texts at most, however many words.
        const std::string_view whole = split.RestFrom(0);
        const std::string_view last = split.RestFrom(kWords + 2);
        for (std::size_t i = 0; i < split.GetWords().size(); ++i) {
            const std::string_view rest = split.RestFrom(i);
            const char* end = rest.data() + rest.size();
            ASSERT_TRUE(end == whole.data() + whole.size() || end == last.data() + last.size())
                << "word " << i;
        }
        EXPECT_EQ(split.RestFrom(kWords + 2), std::to_string(kWords));
    }
}

TEST(SplitLine, RefusesAnOpenQuoteAndTextGluedToAClosingOne)
{
    struct Case {
        const char* mLine;
        const char* mProblem;
    };
    const Case cases[] = {
        {"image 1 1 \"open.png", "the quote at column 11 is not closed"},
        {"image 1 1 \"a\\\"", "the quote at column 11 is not closed"},
        {"image 1 1 \"a\"b.png", "a space must follow the closing quote at column 13"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string problem;
        EXPECT_FALSE(vlhost::SplitLine(c.mLine, words, problem)) << c.mLine;
        EXPECT_EQ(problem, c.mProblem) << c.mLine;
    }
}

// A script in "scripts", an output folder "out": reads look in the output folder first, writes
// go there (their folders made), choosers read what exists and write anything else.
TEST(ScriptPaths, ReadsAndWritesFollowTheOneRule)
{
    const host::TemporaryFolder root;
    const std::string scripts = root.Path() + "/scripts";
    const std::string out = root.Path() + "/out";
    fs::create_directories(scripts);
    fs::create_directories(out);
    std::ofstream(scripts + "/data.xml") << "x";
    std::ofstream(scripts + "/both.png") << "x";
    std::ofstream(out + "/both.png") << "x";

    vlhost::ScriptPaths beside(scripts, "");
    EXPECT_EQ(beside.ForReading("data.xml"), scripts + "/data.xml");
    EXPECT_EQ(beside.ForWriting("new/doc.indd"), scripts + "/new/doc.indd");
    EXPECT_TRUE(fs::is_directory(scripts + "/new"));
    EXPECT_EQ(beside.ForReading("/abs/file"), "/abs/file");
    EXPECT_EQ(beside.ForReading("../shared/a.xml"), root.Path() + "/shared/a.xml");

    vlhost::ScriptPaths into(scripts, out);
    EXPECT_EQ(into.ForReading("data.xml"), scripts + "/data.xml");
    EXPECT_EQ(into.ForReading("both.png"), out + "/both.png");
    EXPECT_EQ(into.ForWriting("doc.indd"), out + "/doc.indd");
    EXPECT_EQ(into.ForChooser("data.xml"), scripts + "/data.xml");
    EXPECT_EQ(into.ForChooser("report/r.xlsx"), out + "/report/r.xlsx");
    EXPECT_TRUE(fs::is_directory(out + "/report"));

    // Only files that exist count as written.
    EXPECT_EQ(into.CountFilesWritten(), 0u);
    std::ofstream(out + "/doc.indd") << "x";
    EXPECT_EQ(into.CountFilesWritten(), 1u);
}

// A file counts as written when what is at its path is a regular file and no longer the one that
// was there before the script wrote it: a write that failed and kept the previous file does not.
TEST(ScriptPaths, OnlyFilesReallyWrittenCount)
{
    const host::TemporaryFolder root;
    struct Row {
        const char* name;
        bool before;  // a file there before it is noted
        std::function<void(const std::string&)> write;
        std::size_t counted;
    };
    const auto replace = [](const std::string& path) {
        std::ofstream(path + ".new") << "the new version";
        fs::rename(path + ".new", path);
    };
    const Row rows[] = {
        {"nothing written, nothing before", false, [](const std::string&) {}, 0},
        {"a new file", false, [](const std::string& path) { std::ofstream(path) << "new"; }, 1},
        {"the previous file kept", true, [](const std::string&) {}, 0},
        {"the previous file replaced", true, replace, 1},
        {"the previous file rewritten in place, the same size, its write time set back", true,
         [](const std::string& path) {
             const auto written = fs::last_write_time(path);
             std::ofstream(path) << "the previous VERSION";
             fs::last_write_time(path, written);
         },
         1},
        {"a folder made in its place", false,
         [](const std::string& path) { fs::create_directories(path); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = root.Path() + "/" + row.name;
        if (row.before) {
            std::ofstream(path) << "the previous version";
        }
        vlhost::ScriptPaths paths(root.Path(), "");
        EXPECT_EQ(paths.ForWriting(row.name), path);
        row.write(path);
        EXPECT_EQ(paths.CountFilesWritten(), row.counted);
        // Noted again after the write: what was there first still decides.
        (void)paths.ForWriting(row.name);
        EXPECT_EQ(paths.CountFilesWritten(), row.counted);
    }
}

}  // namespace
