// The README's code examples as printed: every fenced block is read from README.md, and each
// script (a block whose first line is "# NAME.vls..."), CSV file (its header "ID,...") and
// settings file ("# vlEncodeDef.conf...") runs beside copies of the example data, giving what
// the README says it gives. A block of another kind must be one the table below names, with
// where it is checked, so that a new example cannot go untried.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One fenced block: the README's line of its first text line, and its text.
struct Block {
    int mLine;
    std::string mText;
};

std::vector<Block> readmeBlocks()
{
    std::istringstream in(runnertest::ReadFile(VLHOST_SOURCE_DIR "/README.md"));
    std::vector<Block> blocks;
    std::string line;
    bool inside = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind("```", 0) == 0) {
            inside = !inside;
            if (inside) {
                blocks.push_back(Block{number + 1, std::string()});
            }
        } else if (inside) {
            blocks.back().mText += line + "\n";
        }
    }
    return blocks;
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// What a script's run prints, in this order, and what it never prints; keyed by its file name.
struct ScriptResult {
    std::vector<std::string> mExpected;
    std::vector<std::string> mAbsent;
    std::vector<std::string> mFiles;  // written beside it
};

const std::map<std::string, ScriptResult> kScripts = {
    {"shelf.vls",
     {{"text frame title (36, 36, 300, 66) on \"Layer 1\": \"[vl-field-title|Folding chair",
       "text frame price (36, 70, 200, 100) on \"Layer 1\": \"[vl-field-price|59.00]\"\n",
       "check-document: 2 field(s)\n", "  //Furniture/F-210/price[1] equal\n",
       "  //Furniture/F-210/title[1] equal\n", "output-package shelf: done\n",
       "done: 11 lines run, 1 document saved, "},
      {"warning: placing"},
      {"shelf.indd", "shelf.png", "package/shelf.pdf"}}},
    {"placing.vls",
     {{"text frame stock-title (36, 36, 136, 66) on \"Layer 1\": \"[vl-field-title|Anvil]\"\n",
       " (136, 36, 236, 66) on \"Layer 1\": \"[vl-field-title|Bucket]\"\n",
       " (36, 66, 136, 96) on \"Layer 1\": \"[vl-field-title|Chisel]\"\n",
       " (36, 66, 136, 96) on \"Layer 1\": \"[vl-field-title|Anvil]\"\n",
       "undo: 9 step(s)\n  \"Transform\"\n  \"Paste\"\n  \"Set Data Field\"",
       "redo: 1 step(s)\n  \"Set Data Field\"",
       "warning: placing binds no field: the record //Stock/T-2 has the code title, and no "
       "selected item holds a data field of any of them (the selection holds no data field); ",
       "    text frame stock-title (36, 36, 136, 66) 1 column\n", "done: 18 lines run, "},
      {"text frame empty"},
      {}}},
    {"update.vls",
     {{"text frame stock-title (36, 36, 136, 66) on \"Layer 1\": \"[vl-field-title|Anvil, "
       "forged]\"\n",
       " (136, 36, 236, 66) on \"Layer 1\": \"[vl-field-title|Bucket]\"\n",
       " (36, 66, 136, 96) on \"Layer 1\": \"[vl-field-title|Chisel set]\"\n",
       "done: 13 lines run, "},
      {"[vl-field-title|Anvil]", "[vl-field-title|Chisel]"},
      {}}},
};

// Blocks that are not run here, by how they start, and where they are checked.
const char* const kNotRun[][2] = {
    {"scripts/", "shell commands: the install, build and test scripts, which CI runs"},
    {"check box 0x3b7d7a", "lines the example prints, matched by the vlhost_run_example test"},
    {"runner/ ", "the layer drawing: no example, a picture of the rows of cmake/VLLayers.cmake"},
};

class ReadmeExamples : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    // Runs the runner with the words; its output together in "output.txt".
    int Run(std::vector<std::string> words)
    {
        words.insert(words.end(), {"--profile", Path("profile")});
        runnertest::Runner runner(mRoot.Path(), Path("output.txt"), words);
        return runner.Wait();
    }
    std::string Output() const { return runnertest::ReadFile(Path("output.txt")); }

    // Each text in the output, in order.
    void ExpectInOrder(const std::vector<std::string>& expected)
    {
        const std::string output = Output();
        std::size_t from = 0;
        for (const std::string& text : expected) {
            const std::size_t at = output.find(text, from);
            ASSERT_NE(at, std::string::npos) << text << "\nin\n" << output;
            from = at + 1;
        }
    }

    void RunScript(const std::string& name, const std::string& text)
    {
        const auto found = kScripts.find(name);
        ASSERT_NE(found, kScripts.end()) << "a script the README shows and this test does not "
                                            "know: add what it prints to kScripts";
        const std::string folder = Path(name + ".d");
        for (const char* data : {"catalogue.xml", "stock.xml", "stock-spring.xml"}) {
            runnertest::WriteFile(
                folder + "/" + data,
                runnertest::ReadFile(VLHOST_SOURCE_DIR "/examples/" + std::string(data)));
        }
        runnertest::WriteFile(folder + "/" + name, text);
        EXPECT_EQ(Run({"run", folder + "/" + name}), 0) << Output();
        ExpectInOrder(found->second.mExpected);
        for (const std::string& absent : found->second.mAbsent) {
            EXPECT_EQ(Output().find(absent), std::string::npos) << absent << "\nin\n" << Output();
        }
        for (const std::string& file : found->second.mFiles) {
            EXPECT_TRUE(runnertest::ReadFile(folder + "/" + file).size() > 0) << file;
        }
    }

    host::TemporaryFolder mRoot;
};

TEST_F(ReadmeExamples, EveryBlockRunsAsPrintedOrIsCheckedElsewhere)
{
    std::map<std::string, int> kinds;
    for (const Block& block : readmeBlocks()) {
        SCOPED_TRACE("README.md:" + std::to_string(block.mLine));
        const std::string& text = block.mText;
        const std::string first = text.substr(0, text.find('\n'));
        if (startsWith(first, "# ") && first.find(".vls") != std::string::npos) {
            const std::string name = first.substr(2, first.find(".vls") + 4 - 2);
            RunScript(name, text);
            ++kinds["script"];
        } else if (startsWith(first, "ID,")) {
            // The paths the README names for the CSV example.
            runnertest::WriteFile(Path("csv/items.csv"), text);
            EXPECT_EQ(Run({"data", Path("csv/items.csv"), "--fields"}), 0) << Output();
            ExpectInOrder({"      //SHTINFCATEGORY/A-1/DESC[2] = \"Brass lamp\"\n",
                           "      //SHTINFCATEGORY/A-1/PRICE[3] = \"89\"\n"});
            ++kinds["csv"];
        } else if (startsWith(first, "# vlEncodeDef.conf")) {
            // A spreadsheet's Windows-1252 export beside it reads as the text it is.
            runnertest::WriteFile(Path("encoded/vlEncodeDef.conf"), text);
            runnertest::WriteFile(Path("encoded/desserts.csv"), "ID,NAME\nD-1,Cr\xE8me\n");
            EXPECT_EQ(Run({"data", Path("encoded/desserts.csv")}), 0) << Output();
            ExpectInOrder({"    D-1  \"Cr\xC3\xA8me\"  form item"});
            ++kinds["settings"];
        } else {
            bool known = false;
            for (const auto& kind : kNotRun) {
                known = known || startsWith(first, kind[0]);
            }
            EXPECT_TRUE(known) << "a block neither run here nor named in kNotRun: " << first;
        }
    }
    EXPECT_EQ(kinds["script"], 3);
    EXPECT_EQ(kinds["csv"], 1);
    EXPECT_EQ(kinds["settings"], 1);
}

}  // namespace
