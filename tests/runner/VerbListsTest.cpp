// The verbs are listed in three places besides the runner's own table: the README's "Verbs by
// task" table, runner/VERBS.md and the runner's `--verbs`. Every verb the runner knows is
// documented in both texts, and neither documents a verb the runner does not know.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

namespace {

// The verbs `vlhost --verbs` prints, one a line.
std::set<std::string> runnerVerbs()
{
    host::TemporaryFolder folder;
    const std::string output = folder.Path() + "/verbs.txt";
    runnertest::Runner runner(folder.Path(), output, {"--verbs"});
    EXPECT_EQ(runner.Wait(), 0);
    std::istringstream in(runnertest::ReadFile(output));
    std::set<std::string> verbs;
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_FALSE(line.empty());
        EXPECT_TRUE(verbs.insert(line).second) << "printed twice: " << line;
    }
    return verbs;
}

// The words in backticks of a table row's cell.
void addQuotedWords(const std::string& cell, std::set<std::string>& words)
{
    for (std::size_t open = cell.find('`'); open != std::string::npos;
         open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) {
            break;
        }
        words.insert(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
}

// The verbs of the README's "Verbs by task" table: the backticked words of its second column.
std::set<std::string> readmeVerbs(const std::string& readme)
{
    std::istringstream in(readme);
    std::set<std::string> verbs;
    std::string line;
    bool inSection = false;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Verbs by task";
            continue;
        }
        if (!inSection || line.rfind("| ", 0) != 0 || line.rfind("| task ", 0) == 0) {
            continue;
        }
        const std::size_t first = line.find('|', 1);
        const std::size_t second = line.find('|', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        ++rows;
        addQuotedWords(line.substr(first + 1, second - first - 1), verbs);
    }
    EXPECT_GT(rows, 10) << "the README's table of verbs by task was not found";
    return verbs;
}

bool startsAVerb(const std::string& word)
{
    if (word.empty() || !std::islower(static_cast<unsigned char>(word[0]))) {
        return false;
    }
    for (const char c : word) {
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-') {
            return false;
        }
    }
    return true;
}

// The verbs of VERBS.md's block of verbs: each line of the block that starts at its left edge
// gives the syntax of one or more verbs ("open PATH | save [PATH] | close"), ended by two blanks
// before the description; each part of it between " | " starts with its verb.
std::set<std::string> verbsFileVerbs(const std::string& text)
{
    std::istringstream in(text);
    std::set<std::string> verbs;
    std::string line;
    bool inBlock = false;
    int blocks = 0;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock && line == "```text";
            blocks += inBlock ? 1 : 0;
            continue;
        }
        if (!inBlock || line.empty() || line[0] == ' ') {
            continue;
        }
        const std::string syntax = line.substr(0, line.find("  "));
        std::size_t start = 0;
        while (true) {
            const std::size_t bar = syntax.find(" | ", start);
            const std::string part = syntax.substr(start, bar - start);
            const std::string verb = part.substr(0, part.find(' '));
            EXPECT_TRUE(startsAVerb(verb)) << "a line of the verbs' block: " << line;
            verbs.insert(verb);
            if (bar == std::string::npos) {
                break;
            }
            start = bar + 3;
        }
    }
    EXPECT_EQ(blocks, 1) << "VERBS.md holds one block of verbs";
    return verbs;
}

std::string describe(const std::set<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        text += " " + word;
    }
    return text;
}

std::set<std::string> missingFrom(const std::set<std::string>& all,
                                  const std::set<std::string>& some)
{
    std::set<std::string> missing;
    for (const std::string& word : all) {
        if (some.count(word) == 0) {
            missing.insert(word);
        }
    }
    return missing;
}

TEST(VerbListsTest, TheRunnerListsItsVerbs)
{
    const std::set<std::string> verbs = runnerVerbs();
    EXPECT_GT(verbs.size(), 100u);
    for (const char* verb : {"new", "save", "session-data", "excel-report", "undo-history"}) {
        EXPECT_EQ(verbs.count(verb), 1u) << verb;
    }
}

TEST(VerbListsTest, BothTextsDocumentEveryVerbAndNoOther)
{
    const std::set<std::string> runner = runnerVerbs();
    ASSERT_FALSE(runner.empty());
    struct Row {
        const char* name;
        std::set<std::string> documented;
    };
    const Row rows[] = {
        {"README.md", readmeVerbs(runnertest::ReadFile(VLHOST_SOURCE_DIR "/README.md"))},
        {"runner/VERBS.md",
         verbsFileVerbs(runnertest::ReadFile(VLHOST_SOURCE_DIR "/runner/VERBS.md"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(describe(missingFrom(runner, row.documented)), "") << "not documented";
        EXPECT_EQ(describe(missingFrom(row.documented, runner)), "")
            << "documented, not known to the runner";
    }
}

// The readers themselves: a verb added to a text, or taken out of it, changes what they read.
TEST(VerbListsTest, TheReadersFindEachKindOfLine)
{
    const std::string readme = "## Verbs by task\n\n| task | verbs | example |\n|---|---|---|\n"
                               "| a | `new`, `open` | `new` |\n| b | `copy` (and `cut`) | x |\n"
                               "| c | `x` | y |\n| d | `y` | y |\n| e | `z` | y |\n"
                               "| f | `w` | y |\n| g | `v` | y |\n| h | `u` | y |\n"
                               "| i | `t` | y |\n| j | `s` | y |\n| k | `r` | y |\n"
                               "## Next\n| l | `later` | y |\n";
    const std::set<std::string> fromReadme = readmeVerbs(readme);
    EXPECT_EQ(describe(fromReadme), " copy cut new open r s t u v w x y z");
    const std::string verbsFile = "Verbs:\n\n```text\nnew                a document\n"
                                  "open PATH | save [PATH] | close   the front document\n"
                                  "action ID|NAME     chooses it\n"
                                  "select-cell ITEM ROW COLUMN [START LENGTH]\n"
                                  "                   by | continued\n```\n";
    EXPECT_EQ(describe(verbsFileVerbs(verbsFile)), " action close new open save select-cell");
}

}  // namespace
