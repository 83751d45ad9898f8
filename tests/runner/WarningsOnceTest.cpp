// Each thing that went wrong is told once, in the words a run uses for it: the trace log's
// warnings and errors as "warning: ..." lines, without the time and without the load steps'
// own traces, with `vlhost data` as with `vlhost run`; a failed output on its verb's line alone;
// a data file that cannot be loaded in one alert. Each case counts its message in what the
// runner printed.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace warningsoncetest {

const char* const kBrokenEdition = "<edition>\n  <sale-items name=\"S\">\n</edition>\n";

// A record whose form is not in the format definition: one warning of the data's own.
const char* const kRecordOutsideForms = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Teas">
    <sale-item item-id="T-1" item-name="Matcha" format-ref="tae">
      <property name="price" value="30"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="tea" name="Tea"><field id="price" seq="1" name="Price"/></form>
  </format-def>
</edition>
)xml";

// A labelled record set and a photo field marked as image, as the CSV conversion and the example
// catalogue write them.
const char* const kLabelledEdition = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Lamps" label="Lamps and lights">
    <sale-item item-id="L-1" item-name="Desk lamp" format-ref="lamp">
      <property name="photo" value="l-1.jpg"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="lamp" name="Lamp"><field id="photo" seq="1" name="Photo" image="true"/></form>
  </format-def>
</edition>
)xml";

const char* const kItemsCsv = "ID,NAME,PHOTO,PRICE\nA-1,Desk lamp,a-1.jpg,89\n";

// How often `text` is in `output`.
std::size_t Occurrences(const std::string& output, const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = output.find(text); at != std::string::npos;
         at = output.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

// The lines of `output` that hold a trace log level ("[WARN] ", "[ERROR] ", ...) but do not
// start as a warning: a time stamp before the level, or a line of the trace log printed raw.
std::size_t RawTraceLines(const std::string& output)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end;
        const std::string line = output.substr(start, end - start);
        const bool level =
            line.find("] ") != std::string::npos && line.find(" [") != std::string::npos;
        if (level && line.rfind("warning: [", 0) != 0 && line.rfind("[", 0) != 0) {
            ++count;
        }
        start = end + 1;
    }
    return count;
}

struct Case {
    const char* mName;
    std::vector<std::pair<std::string, std::string>> mFiles;
    // A script run with `vlhost run`; `vlhost data` on the first file when empty.
    std::string mScript;
    // Each text and how often it is printed ("@" stands for the files' folder).
    std::vector<std::pair<std::string, std::size_t>> mCounted;
};

// `text` with every "@" replaced by `folder`.
std::string Placed(const std::string& text, const std::string& folder)
{
    std::string result;
    for (const char c : text) {
        result += c == '@' ? folder : std::string(1, c);
    }
    return result;
}

// Runs the case in a fresh profile; answers what the runner printed on both streams.
std::string RunCase(const Case& c, const host::TemporaryFolder& root)
{
    const std::string folder = root.Path() + "/work";
    for (const auto& [name, bytes] : c.mFiles) {
        if (name.back() == '/') {
            std::filesystem::create_directories(folder + "/" + name);
        } else {
            runnertest::WriteFile(folder + "/" + name, bytes);
        }
    }
    std::vector<std::string> words;
    if (c.mScript.empty()) {
        words = {"data", folder + "/" + c.mFiles.front().first};
    } else {
        runnertest::WriteFile(folder + "/script.vls", c.mScript);
        words = {"run", folder + "/script.vls", "--out", folder};
    }
    words.insert(words.end(), {"--profile", root.Path() + "/profile"});
    runnertest::Runner runner(root.Path(), root.Path() + "/output.txt", words);
    (void)runner.Wait();
    return runnertest::ReadFile(root.Path() + "/output.txt");
}

TEST(WarningsOnce, EachProblemIsToldOnceInTheWordsOfARun)
{
    const Case cases[] = {
        {"data: a warning of the data's own, as a run prints it",
         {{"teas.xml", kRecordOutsideForms}},
         "",
         {{"warning: [WARN] data: \"@/teas.xml\": line 4: the record //Teas/T-1", 1},
          {"[WARN] data: ", 1}}},
        {"data: a file that cannot be loaded, without the load steps' traces",
         {{"broken.xml", kBrokenEdition}},
         "",
         {{"warning: [ERROR] XMLParser:\"@/broken.xml\": line 3, column 3: mismatched tag", 1},
          {"execLoadProc", 1},
          {"warning: [ERROR] execLoadProc: error = -1", 1},
          {"[INFO]", 0},
          {"vlhost: cannot load \"@/broken.xml\": line 3: column 3: mismatched tag", 1}}},
        {"data: a record set's label and an image field are no warning",
         {{"lamps.xml", kLabelledEdition}},
         "",
         {{"Invalid attribute", 0}, {"  Lamps: 1 record", 1}, {"1 photo \"Photo\" (image)", 1}}},
        {"data: a CSV file",
         {{"items.csv", kItemsCsv}, {"vlImageDef.conf", "PHOTO\n"}},
         "",
         {{"Invalid attribute", 0}, {"warning: ", 0}, {"  SHTINFCATEGORY: 1 record", 1}}},
        {"run: a CSV file loaded",
         {{"items.csv", kItemsCsv}, {"vlImageDef.conf", "PHOTO\n"}},
         "new\nsession-data items.csv\n",
         {{"Invalid attribute", 0}, {"warning: ", 0}, {"done: 2 lines run", 1}}},
        {"run: a PDF that cannot be written, on its verb's line alone",
         {{"pkg/cat.pdf/", ""}},
         "new\noutput-package pkg cat pdf\n",
         {{"\"@/pkg/cat.pdf\"", 1},
          {"output-package cat: not done: cannot write \"@/pkg/cat.pdf\": it is a folder, not a "
           "regular file\n",
           1},
          {"1 output failed", 1}}},
        {"run: a data file chosen in the record list that cannot be loaded",
         {{"lamps.xml", kLabelledEdition}, {"broken.xml", kBrokenEdition}},
         "new\nsession-data lamps.xml\nshow-panel Records\nchoose Records 0x3b7c3d broken.xml\n",
         {{"alert: warning: The data file could not be loaded: \"@/broken.xml\": line 3: column "
           "3: mismatched tag\n",
           1},
          {"warning: [ERROR] load: \"@/broken.xml\"", 1},
          {"done: 4 lines run", 1}}},
        {"run: session-data of a file that cannot be loaded, on the refused line alone",
         {{"broken.xml", kBrokenEdition}},
         "new\nsession-data broken.xml\n",
         {{"alert: ", 0},
          {"script.vls:2: session-data: cannot load \"@/broken.xml\": \"@/broken.xml\": line 3: "
           "column 3: mismatched tag\n",
           1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const host::TemporaryFolder root;
        const std::string output = RunCase(c, root);
        for (const auto& [text, count] : c.mCounted) {
            EXPECT_EQ(Occurrences(output, Placed(text, root.Path() + "/work")), count)
                << Placed(text, root.Path() + "/work") << "\nin\n"
                << output;
        }
        EXPECT_EQ(RawTraceLines(output), 0u) << output;
    }
}

}  // namespace warningsoncetest
