// The runner's data verb run as a program: with its standard error stream closed or sent to a
// file, what it writes for the stream never lands in another file and every line stays whole;
// the field tree of data nested to the limit prints, deeper data is refused, and data nested
// deep goes through a whole session.

#include "host/testkit/TemporaryFolder.h"
#include "tests/reports/StandardReaders.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kBrokenEdition = "<edition>\n  <sale-items name=\"S\">\n</edition>\n";

// Runs the runner with the words with standard output written to `outputPath` (/dev/null when
// empty) and standard error closed (empty `errorPath`) or written to `errorPath`; answers the
// exit status, or -1.
int runRunner(std::vector<std::string> words, const std::string& errorPath,
              const std::string& outputPath)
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
    words.insert(words.begin(), VLHOST_RUNNER_PATH);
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

// Runs "vlhost data <file>" and the extra arguments (see runRunner).
int runDataVerb(const std::string& file, const std::string& errorPath,
                const std::string& outputPath = "", const std::vector<std::string>& extra = {})
{
    // The scratch folder of the run goes into a profile beside the file, not into HOME.
    std::vector<std::string> words{"data", file, "--profile", file + ".profile"};
    words.insert(words.end(), extra.begin(), extra.end());
    return runRunner(std::move(words), errorPath, outputPath);
}

// The start of the edition of nestedEdition, up to its first field set, and a field set's tag.
const std::string kNestedRecordStart = "<edition><sale-items name=\"S\"><sale-item item-id=\"A\" "
                                       "item-name=\"Deep\" format-ref=\"f\">"
                                       "<property name=\"title\" value=\"t\"/>";
const std::string kNestedSetStart = "<property-set name=\"s\">";

// An edition of one record "A" in set "S" with a field "title" and field sets "s" nested `depth`
// deep around the one field "leaf" = "v", and the form "f" that describes them.
std::string nestedEdition(int depth)
{
    std::string xml = kNestedRecordStart;
    for (int level = 0; level < depth; ++level) {
        xml += kNestedSetStart;
    }
    xml += "<property name=\"leaf\" value=\"v\"/>";
    for (int level = 0; level < depth; ++level) {
        xml += "</property-set>";
    }
    xml += "</sale-item></sale-items><format-def><form id=\"f\" name=\"F\">"
           "<field id=\"title\" seq=\"1\" name=\"Title\"/>";
    for (int level = 0; level < depth; ++level) {
        xml += "<field-set id=\"s\" seq=\"2\" name=\"S\">";
    }
    xml += "<field id=\"leaf\" seq=\"1\" name=\"Leaf\"/>";
    for (int level = 0; level < depth; ++level) {
        xml += "</field-set>";
    }
    return xml + "</form></format-def></edition>";
}

// The data path of the leaf of nestedEdition(depth).
std::string leafPath(int depth)
{
    std::string path = "//S/A";
    for (int level = 0; level < depth; ++level) {
        path += "/s[1]";
    }
    return path + "/leaf[1]";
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

// Data that loads with a warning for standard error: the data command ends with status 1 when
// that stream cannot take it (a full disk), as the run command does, and 0 when it can.
TEST(RunnerStreams, StandardErrorThatCannotBeWrittenFailsTheDataCommand)
{
    const host::TemporaryFolder folder;
    const std::string file = folder.Path() + "/teas.xml";
    runnertest::WriteFile(file, "<edition>\n  <sale-items name=\"Teas\">\n"
                                "    <sale-item item-id=\"T-1\" item-name=\"Sencha\" "
                                "format-ref=\"tae\">\n"
                                "      <property name=\"price\" value=\"12\"/>\n"
                                "    </sale-item>\n  </sale-items>\n  <format-def>\n"
                                "    <form id=\"tea\" name=\"Tea\">\n"
                                "      <field id=\"price\" seq=\"1\" name=\"Price\"/>\n"
                                "    </form>\n  </format-def>\n</edition>\n");
    const std::string errors = folder.Path() + "/err.txt";
    ASSERT_EQ(runDataVerb(file, errors), 0) << runnertest::ReadFile(errors);
    ASSERT_NE(runnertest::ReadFile(errors), "");
    EXPECT_EQ(runDataVerb(file, "/dev/full"), 1);
}

// Data nested as deep as the data may nest prints every field with its path; data nested far
// deeper is refused with the place of the first element too deep, before anything walks it.
TEST(DataCommand, FieldsOfDataNestedToTheLimitPrintAndDeeperDataIsRefused)
{
    // The 258th field set is the first element too deep.
    const std::string tooDeep =
        "\": line 1, column " +
        std::to_string(kNestedRecordStart.size() + 257 * kNestedSetStart.size() + 1) +
        ": elements nested deeper than 260 levels (at most 256 levels of field sets)\n";
    struct Row {
        int depth;
        int status;
        const char* expected;  // in standard error, for status 1
    };
    const Row rows[] = {
        {256, 0, nullptr},
        {100000, 1, tooDeep.c_str()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.depth);
        const host::TemporaryFolder folder;
        const std::string file = folder.Path() + "/deep.xml";
        const std::string output = folder.Path() + "/out.txt";
        const std::string errors = folder.Path() + "/err.txt";
        runnertest::WriteFile(file, nestedEdition(row.depth));
        EXPECT_EQ(runDataVerb(file, errors, output, {"--fields"}), row.status);
        if (row.status == 0) {
            EXPECT_NE(runnertest::ReadFile(output).find(leafPath(row.depth) + " = \"v\"\n"),
                      std::string::npos);
        } else {
            EXPECT_NE(runnertest::ReadFile(errors).find(row.expected), std::string::npos)
                << runnertest::ReadFile(errors);
        }
    }
}

// Data nested 200 deep goes through everything a session does with it: the session's load, a
// field placed, the check, the Excel report, the output package with its CSV file, save and open.
TEST(RunCommand, DataNestedDeepGoesThroughASession)
{
    constexpr int kDepth = 200;
    const host::TemporaryFolder folder;
    runnertest::WriteFile(folder.Path() + "/nested.xml", nestedEdition(kDepth));
    const std::string script = "session-data nested.xml\n"
                               "new\n"
                               "text-frame leaf 36 36 300 60\n"
                               "insert-fields leaf 0 " +
                               leafPath(kDepth) +
                               "\n"
                               "check-document\n"
                               "excel-report S report.xlsx\n"
                               "output-package package nested xml csv\n"
                               "save nested.indd\n"
                               "close\n"
                               "open nested.indd\n"
                               "check-document\n";
    runnertest::WriteFile(folder.Path() + "/nested.vls", script);
    const std::string output = folder.Path() + "/out.txt";
    EXPECT_EQ(
        runRunner({"run", folder.Path() + "/nested.vls", "--profile", folder.Path() + "/profile"},
                  folder.Path() + "/err.txt", output),
        0)
        << runnertest::ReadFile(folder.Path() + "/err.txt");
    const std::string printed = runnertest::ReadFile(output);
    EXPECT_NE(printed.find("output-package nested: done"), std::string::npos) << printed;
    EXPECT_NE(printed.find(leafPath(kDepth) + " equal\n  record //S/A equal\n"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("done: 11 lines run, 1 document saved"), std::string::npos) << printed;
    for (const char* written : {"report.xlsx", "package/nested.csv", "nested.indd"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/" + written)) << written;
    }
}

// A catalogue maker's run: two record sets, their prices placed in text on two spreads, the
// output package read back by Python's CSV and XML readers; then a price changed in a frame too
// small for it, whose overset difference is marked over the frame.
TEST(RunCommand, APackageOfTwoRecordSetsInTextAndAnOversetDifferenceAreAsPlaced)
{
    const host::TemporaryFolder folder;
    runnertest::WriteFile(folder.Path() + "/garden.xml", R"(<edition version="2.1">
  <sale-items name="Roses"><sale-item item-id="R-1" item-name="Rambler" format-ref="item">
    <property name="price" value="12.50"/><property name="note" value="climbs&#9;fast&#10;on"/>
  </sale-item></sale-items>
  <sale-items name="Trees"><sale-item item-id="T-1" item-name="Oak" format-ref="item">
    <property name="price" value="99"/></sale-item></sale-items>
  <format-def><form id="item" name="Item"><field id="price" seq="1" name="Price"/>
    <field id="note" seq="2" name="Note"/></form></format-def>
</edition>
)");
    runnertest::WriteFile(folder.Path() + "/garden.vls",
                          "session-data garden.xml\n"
                          "new\n"
                          "spread\n"
                          "text-frame a 36 36 236 136\n"
                          "type a 0 Rambler 12.50\n"
                          "bind-text a 8 13 //Roses/R-1/price\n"
                          "text-frame b 36 900 236 1000 spread 2\n"
                          "type b 0 Oak 99\n"
                          "bind-text b 4 6 //Trees/T-1/price\n"
                          "check-document\n"
                          "output-package out garden xml csv csv-all-data\n"
                          "resize a 60 20\n"
                          "replace a 9 5 1299.00\n"
                          "check-document\n"
                          "draw-marks\n"
                          "print-marks\n");
    const std::string output = folder.Path() + "/out.txt";
    ASSERT_EQ(
        runRunner({"run", folder.Path() + "/garden.vls", "--profile", folder.Path() + "/profile"},
                  folder.Path() + "/err.txt", output),
        0)
        << runnertest::ReadFile(folder.Path() + "/err.txt");
    EXPECT_EQ(ReadCSVWithPython(folder.Path() + "/out/garden.csv"),
              "[\"ID\", \"\xE5\x90\x8D\xE7\xA7\xB0\", \"Price\", \"Note\"]\n"
              "[\"R-1\", \"Rambler\", \"12.50\", \"climbs\\tfaston\"]\n"
              "[\"T-1\", \"Oak\", \"99\", \"\"]\n");
    EXPECT_EQ(ReadReportWithPython(folder.Path() + "/out/garden.xml"),
              "page 0: R-1 item-size 36px 36px 200px 100px\n"
              "page 0: R-1 price[1] 36px 36px 200px 100px\n"
              "page 1: T-1 item-size 36px 36px 200px 100px\n"
              "page 1: T-1 price[1] 36px 36px 200px 100px\n"
              "record R-1: 36px 36px 200px 100px\n"
              "property R-1 price \"12.50\"\n"
              "property R-1 note \"climbs\\tfast\\non\"\n"
              "record T-1: 36px 36px 200px 100px\n"
              "property T-1 price \"99\"\n");
    const std::string printed = runnertest::ReadFile(output);
    // The price over the frame its text runs out of; the equal price on the second spread over
    // its line.
    EXPECT_NE(printed.find("draw-marks: 2 mark(s)\nprint-marks: 2 mark(s)\n  (36, 36, 96, 56) fill "
                           "\"VERSOLIN_DIFFMARK_DIFF\""),
              std::string::npos)
        << printed;
}
