// The examples of README.md and of every docs/*.md run as they are printed, and print what the
// document quotes beside them. Each document runs in a folder of its own, which holds copies of
// the example data (examples/catalogue.xml, stock.xml, stock-spring.xml). Its fenced blocks, in
// order:
//   ```LANGUAGE NAME   a file written into the folder as NAME; a NAME.vls is then run there
//                      ("vlhost run NAME");
//   ```console         vlhost command lines, each run in the folder (its words split at blanks,
//                      a word naming a file of the folder given as that file's path);
//   ```output [exit=N] selected lines of what the last run before it printed (standard output
//                      and error together): each quoted line must be a printed line, in the
//                      quoted order, but lines may be left out; "..." within a line stands for
//                      any text, a line of "..." alone for lines left out, and the seconds on a
//                      run's last line are not compared. The run must end with status N (0 when
//                      not given). Every run is followed by its output block.
// A block of another kind must be named in kNotRun with the reason, and what stands in for it,
// so that a new example cannot go untried. What a document says of a script in words rather
// than quotes (files it leaves, lines it must not print) is checked through kAlsoChecked.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/DocExamples.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kSourceDir = VLHOST_SOURCE_DIR;

// Blocks not run as they stand, by how their first line starts: why, and the runner's words
// (a "{SOURCE}" in them is the source folder, a "{FOLDER}" the document's) that stand in for
// them, whose output the quoted lines after the block are compared with.
struct UnrunBlock {
    const char* mStart;
    const char* mReason;
    std::vector<std::vector<std::string>> mStandIns;
};

const std::vector<UnrunBlock> kNotRun = {
    {"scripts/run.sh      #",
     "the install and the builds are CI's; what the main command then runs stands in for it",
     {{"data", "{SOURCE}/examples/catalogue.xml"},
      {"run", "{SOURCE}/examples/layout.vls", "--out", "{FOLDER}/example"}}},
    {"scripts/run.sh run path/to/shelf.vls",
     "the main command with arguments: the shelf.vls block before it runs the same script",
     {}},
    {"check box 0x3b7d7a", "lines the example prints, matched by the vlhost_run_example test", {}},
    {"runner/ ",
     "the layer drawing: no example, a picture of the rows of cmake/VLLayers.cmake",
     {}},
};

// Files a document's example reads that it cannot show: bytes that are not UTF-8.
const std::map<std::string, std::string> kCompanionFiles = {
    {"desserts.csv", "ID,NAME\nD-1,Cr\xE8me\n"},  // a Windows-1252 export
};

// What a script's document says in words: the files it leaves beside it and lines it never
// prints.
struct WordedResult {
    std::vector<std::string> mFiles;
    std::vector<std::string> mAbsent;
};

const std::map<std::string, WordedResult> kAlsoChecked = {
    {"shelf.vls", {{"shelf.indd", "shelf.png", "package/shelf.pdf"}, {"warning: placing"}}},
    {"placing.vls", {{}, {"text frame empty"}}},
    {"update.vls", {{}, {"[vl-field-title|Anvil]", "[vl-field-title|Chisel]"}}},
    {"typo.vls", {{}, {"never.indd"}}},
};

std::vector<std::string> documentsWithExamples()
{
    std::vector<std::string> documents{"README.md"};
    std::vector<std::string> docs;
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/docs")) {
        if (entry.path().extension() == ".md") {
            docs.push_back("docs/" + entry.path().filename().string());
        }
    }
    std::sort(docs.begin(), docs.end());
    documents.insert(documents.end(), docs.begin(), docs.end());
    return documents;
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

class ReadmeExamples : public ::testing::Test {
protected:
    // One document's examples, block by block.
    void RunDocument(const std::string& document)
    {
        mFolder = mRoot.Path() + "/" + replaced(document, "/", "-") + ".d";
        for (const char* data : {"catalogue.xml", "stock.xml", "stock-spring.xml"}) {
            runnertest::WriteFile(mFolder + "/" + data,
                                  runnertest::ReadFile(kSourceDir + "/examples/" + data));
        }
        for (const auto& [name, text] : kCompanionFiles) {
            runnertest::WriteFile(mFolder + "/" + name, text);
        }
        mPending = false;
        for (const runnertest::FencedBlock& block :
             runnertest::FencedBlocks(runnertest::ReadFile(kSourceDir + "/" + document))) {
            SCOPED_TRACE(document + ":" + std::to_string(block.mLine));
            TakeBlock(block);
        }
        ExpectNoRunUnquoted();
    }

    void TakeBlock(const runnertest::FencedBlock& block)
    {
        const std::string language = block.mInfo.empty() ? std::string() : block.mInfo[0];
        if (language == "output") {
            CompareOutput(block);
        } else if (block.mInfo.size() == 2) {
            WriteAndRunFile(block.mInfo[1], block.mText);
        } else if (language == "console") {
            StartRun();
            for (const std::string& line : runnertest::SplitLines(block.mText)) {
                std::vector<std::string> words = runnertest::SplitAtBlanks(line);
                ASSERT_FALSE(words.empty() || words[0] != "vlhost")
                    << "a console line that is no vlhost command: " << line;
                words.erase(words.begin());
                for (std::string& word : words) {
                    if (std::filesystem::exists(mFolder + "/" + word)) {
                        word = mFolder + "/" + word;
                    }
                }
                Run(words);
            }
            ++mCounts["command"];
        } else {
            const std::string first = block.mText.substr(0, block.mText.find('\n'));
            const auto unrun =
                std::find_if(kNotRun.begin(), kNotRun.end(), [&](const UnrunBlock& known) {
                    return first.rfind(known.mStart, 0) == 0;
                });
            ASSERT_NE(unrun, kNotRun.end())
                << "a block neither run here nor named in kNotRun: " << first;
            if (!unrun->mStandIns.empty()) {
                StartRun();
                for (const std::vector<std::string>& standIn : unrun->mStandIns) {
                    std::vector<std::string> words;
                    for (const std::string& word : standIn) {
                        words.push_back(
                            replaced(replaced(word, "{SOURCE}", kSourceDir), "{FOLDER}", mFolder));
                    }
                    Run(words);
                }
                ++mCounts["stand-in"];
            }
        }
    }

    void WriteAndRunFile(const std::string& name, const std::string& text)
    {
        ASSERT_EQ(name.find('/'), std::string::npos) << "a file of the document's folder: " << name;
        runnertest::WriteFile(mFolder + "/" + name, text);
        ++mCounts["file"];
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".vls") != 0) {
            return;
        }
        StartRun();
        Run({"run", mFolder + "/" + name});
        ++mCounts["script"];
        const auto worded = kAlsoChecked.find(name);
        if (worded == kAlsoChecked.end()) {
            return;
        }
        for (const std::string& absent : worded->second.mAbsent) {
            EXPECT_EQ(mOutput.find(absent), std::string::npos) << absent << "\nin\n" << mOutput;
        }
        for (const std::string& file : worded->second.mFiles) {
            EXPECT_FALSE(runnertest::ReadFile(mFolder + "/" + file).empty()) << file;
        }
    }

    void CompareOutput(const runnertest::FencedBlock& block)
    {
        ASSERT_TRUE(mPending) << "an output block after no run";
        mPending = false;
        int expectedStatus = 0;
        for (std::size_t word = 1; word < block.mInfo.size(); ++word) {
            ASSERT_EQ(block.mInfo[word].rfind("exit=", 0), 0u)
                << "an output block takes exit=N alone: " << block.mInfo[word];
            expectedStatus = std::stoi(block.mInfo[word].substr(5));
        }
        EXPECT_EQ(mStatus, expectedStatus) << mOutput;
        EXPECT_EQ(runnertest::FirstQuotedLineNotPrinted(block.mText, mOutput), "")
            << "the line above is quoted but not printed (in this order) by the run:\n"
            << mOutput;
        ++mCounts["output"];
    }

    // A run's output and status, a command after the other, until its output block.
    void StartRun()
    {
        ExpectNoRunUnquoted();
        mPending = true;
        mOutput.clear();
        mStatus = 0;
    }
    void ExpectNoRunUnquoted()
    {
        EXPECT_FALSE(mPending) << "a run whose document quotes nothing of what it prints: add an "
                                  "output block after it; it printed:\n"
                               << mOutput;
        mPending = false;
    }

    void Run(std::vector<std::string> words)
    {
        const std::string output = mRoot.Path() + "/output.txt";
        words.insert(words.end(), {"--profile", mFolder + "/profile"});
        runnertest::Runner runner(mRoot.Path(), output, words);
        mStatus = std::max(mStatus, runner.Wait());
        mOutput += runnertest::ReadFile(output);
    }

    host::TemporaryFolder mRoot;
    std::string mFolder;
    bool mPending = false;
    std::string mOutput;
    int mStatus = 0;
    std::map<std::string, int> mCounts;
};

TEST_F(ReadmeExamples, EveryBlockRunsAndPrintsWhatItsDocumentQuotes)
{
    const std::vector<std::string> documents = documentsWithExamples();
    for (const char* needed : {"README.md", "docs/edition-format.md", "docs/failures.md"}) {
        EXPECT_NE(std::find(documents.begin(), documents.end(), needed), documents.end()) << needed;
    }
    for (const std::string& document : documents) {
        RunDocument(document);
    }
    // At least the README's scripts (shelf, placing, update, typo), the data files' and the
    // failures' commands, and the main command's stand-in, each compared with its quoted lines.
    EXPECT_GE(mCounts["script"], 4);
    EXPECT_GE(mCounts["command"], 6);
    EXPECT_EQ(mCounts["stand-in"], 1);
    EXPECT_GE(mCounts["output"], 11);
    EXPECT_EQ(mCounts["output"], mCounts["script"] + mCounts["command"] + mCounts["stand-in"]);
}

// Every document the README links is there.
TEST(ReadmeLinks, EveryLinkedDocumentExists)
{
    const std::string readme = runnertest::ReadFile(kSourceDir + "/README.md");
    std::set<std::string> linked;
    for (std::size_t at = readme.find("`docs/"); at != std::string::npos;
         at = readme.find("`docs/", at + 1)) {
        const std::size_t end = readme.find('`', at + 1);
        const std::string name = readme.substr(at + 1, end - at - 1);
        if (name.find('*') == std::string::npos) {
            linked.insert(name);
        }
    }
    EXPECT_GE(linked.size(), 5u);
    for (const std::string& name : linked) {
        EXPECT_TRUE(std::filesystem::exists(kSourceDir + "/" + name)) << name;
    }
}

// The comparison of quoted lines with printed ones, case by case.
TEST(QuotedOutput, QuotedLinesArePrintedLinesInOrder)
{
    const std::string printed = "data file: /tmp/x/teas.xml\n"
                                "records:\n"
                                "  Teas:\n"
                                "    T-1  \"Sencha\"  form tea  updated -\n"
                                "done: 3 lines run, 0 documents saved, 0 files written, 0.04 s\n";
    const struct {
        const char* mQuoted;
        bool mPrinted;
    } cases[] = {
        {"records:\n  Teas:\n", true},
        {"  Teas:\nrecords:\n", false},           // out of order
        {"Teas:\n", false},                       // a part of a line is no line
        {"records:\n  Teas: \n", false},          // a blank more
        {"data file: .../teas.xml\n", true},      // a folder left out
        {"data file: .../coffees.xml\n", false},  // another file
        {"    T-1  ...  form ... -\n", true},     // two gaps
        {"    T-1  ...  form tee ...\n", false},
        {"records:\n...\ndone: 3 lines run, 0 documents saved, 0 files written, 0.31 s\n",
         true},  // the seconds are not compared
        {"done: 4 lines run, 0 documents saved, 0 files written, 0.04 s\n", false},
        {"records:\nrecords:\n", false},  // a line quoted twice, printed once
    };
    for (const auto& each : cases) {
        EXPECT_EQ(runnertest::FirstQuotedLineNotPrinted(each.mQuoted, printed).empty(),
                  each.mPrinted)
            << each.mQuoted;
    }
}

}  // namespace
