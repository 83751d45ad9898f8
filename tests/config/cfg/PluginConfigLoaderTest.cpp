/*
 * Loads plug-in configuration files through the loader and checks the tree it returns and what it
 * writes to the trace log. The fixture points the process-wide logger at a file in a temporary
 * folder with every level enabled. It writes each test's files there as raw bytes, and reads the
 * log back without time stamps, so the expected text lists exactly that test's messages. Errors
 * make load return null; warnings alone keep the tree.
 */
#include "config/cfg/PluginConfigLoader.h"

#include "dataengine/util/TraceLog.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Points the process-wide trace logger at a file of a temporary folder for one test and writes
// configuration files there.
class PluginConfigLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TraceLog::instance().setFileName(mFolder.GetPath() + "/trace.log");
        TraceLog::instance().setLevelThreshold(kTraceLevelAll);
    }
    void TearDown() override { TraceLog::instance().setFileName(""); }

    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = mFolder.GetPath() + "/" + name;
        // Binary mode keeps the bytes as given, so "\r\n" reaches the parser unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The log's lines without their time stamps ("[LEVEL] message"), joined by "\n".
    std::string logged() const
    {
        std::ifstream in(mFolder.GetPath() + "/trace.log", std::ios::binary);
        std::string lines;
        std::string line;
        while (std::getline(in, line)) {
            // A line is cut after the blank before its level, so "<stamp> [WARN] x" gives "[WARN]
            // x". With no " [" at all, npos plus one wraps to 0 and the whole line is kept.
            const std::size_t level = line.find(" [");
            lines += (lines.empty() ? "" : "\n") + line.substr(level + 1);
        }
        return lines;
    }

    TemporaryFolder mFolder;
};

}  // namespace

// A missing file gives null and leaves the log empty.
TEST_F(PluginConfigLoaderTest, GivesNoTreeAndLogsNothingForAMissingFile)
{
    cfg::PluginConfigLoader loader;
    EXPECT_EQ(loader.load(mFolder.GetPath() + "/no-such-file.xml"), nullptr);
    EXPECT_EQ(logged(), "");
}

TEST_F(PluginConfigLoaderTest, LogsTheParserErrorOfAnEmptyOrMalformedFile)
{
    cfg::PluginConfigLoader loader;
    const std::string empty = write("empty.xml", "");
    const std::string open = write("open.xml", "<plugin-config>\n<color-def>\n</plugin-config>");
    EXPECT_EQ(loader.load(empty), nullptr);
    EXPECT_EQ(loader.load(open), nullptr);
    EXPECT_EQ(logged(), "[ERROR] XMLParser:\"" + empty +
                            "\": line 1, column 1: no element found\n"
                            "[ERROR] XMLParser:\"" +
                            open + "\": line 3, column 3: mismatched tag");
}

// The unknown shade attribute is only a warning, but the second color named red is refused as a
// child of color-def. That is an error, so no tree is returned, and both messages are logged in
// order.
TEST_F(PluginConfigLoaderTest, RejectsAFileWithARefusedChildAndLogsEveryMessage)
{
    cfg::PluginConfigLoader loader;
    const std::string path =
        write("twice.xml", "<plugin-config>\n"
                           "  <color-def>\n"
                           "    <color name=\"red\" value=\"#FF0000\" shade=\"dark\"/>\n"
                           "    <color name=\"red\" value=\"#EE0000\"/>\n"
                           "  </color-def>\n"
                           "</plugin-config>\n");
    EXPECT_EQ(loader.load(path), nullptr);
    EXPECT_EQ(logged(), "[WARN] XMLParser:Element color / Invalid attribute:shade=dark\n"
                        "[ERROR] XMLParser:Element color-def / Invalid child node:color");
}

// The unknown build attribute is warned about, yet the data domain is read and the tree returned.
TEST_F(PluginConfigLoaderTest, KeepsATreeWhoseOnlyMessagesAreWarnings)
{
    cfg::PluginConfigLoader loader;
    const std::unique_ptr<cfg::ConfigRoot> root = loader.load(
        write("warn.xml", "<plugin-config build=\"7\"><data-domain name=\"d\" label=\"D\"/>"
                          "</plugin-config>"));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->getPluginConfig(), nullptr);
    EXPECT_EQ(root->getPluginConfig()->findDataDomain("d")->getLabel(), "D");
    EXPECT_EQ(logged(), "[WARN] XMLParser:Element plugin-config / Invalid attribute:build=7");
}

// Another document element still parses: the root is there with no plugin-config under it, and
// nothing is logged.
TEST_F(PluginConfigLoaderTest, GivesARootWithoutConfigForAnotherDocumentElement)
{
    cfg::PluginConfigLoader loader;
    const std::unique_ptr<cfg::ConfigRoot> root =
        loader.load(write("other.xml", "<settings><color-def/></settings>"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getPluginConfig(), nullptr);
    EXPECT_EQ(logged(), "");
}

// The file is parsed as it is: line ends stay where they were written, so they separate
// attributes, reach the text of "char" and count in the parser's line numbers.
TEST_F(PluginConfigLoaderTest, ParsesTheFileBytesWithTheirLineEnds)
{
    cfg::PluginConfigLoader loader;
    const std::unique_ptr<cfg::ConfigRoot> root = loader.load(
        write("lines.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                           "<plugin-config>\r\n"
                           "<color-def><color name=\"red\"\r\nvalue=\"#FF0000\"/></color-def>\r\n"
                           "<data-domain name=\"d\" label=\"two\nlines\"/>\r\n"
                           "<not-difference><char index=\"1\">a\r\nb</char></not-difference>\r\n"
                           "</plugin-config>\r\n"));
    ASSERT_NE(root, nullptr);
    const cfg::PluginConfig& config = *root->getPluginConfig();
    ASSERT_NE(config.getColorDef()->findColor("red"), nullptr);
    // The color whose attributes are split by "\r\n" is still read, giving 255, 0, 0.
    EXPECT_EQ(config.getColorDef()->findColor("red")->getRGB(), (cfg::RGB{255, 0, 0}));
    // An attribute value's line end reads as a blank; the text keeps it (as a line feed).
    EXPECT_EQ(config.findDataDomain("d")->getLabel(), "two lines");
    EXPECT_EQ(config.getNotDifference()->getChars()[0]->getValue(), "a\nb");
    EXPECT_EQ(logged(), "");

    const std::string broken = write("broken.xml", "<plugin-config>\n\n<color-def>\n");
    EXPECT_EQ(loader.load(broken), nullptr);
    EXPECT_EQ(logged(), "[ERROR] XMLParser:\"" + broken + "\": line 4, column 1: no element found");
}

// The overload with a problem string replaces "stale" in every row: with nothing for a missing or
// good file, otherwise with the reason, without the log's level and XMLParser prefix.
TEST_F(PluginConfigLoaderTest, SaysWhyAFileThatIsThereGivesNoTreeAndNothingForAMissingOne)
{
    cfg::PluginConfigLoader loader;
    const std::string folder = mFolder.GetPath() + "/folder.xml";
    // A folder named like an XML file, so the loader finds something at the path that is not a
    // file.
    std::filesystem::create_directories(folder);
    const std::string open = write("open.xml", "<plugin-config>\n<color-def>\n</plugin-config>");
    const std::string good = write("good.xml", "<plugin-config/>");
    struct Row {
        const char* name;
        std::string path;
        bool tree;
        std::string problem;
    };
    const Row rows[] = {
        {"a missing file", mFolder.GetPath() + "/missing.xml", false, ""},
        {"a good file", good, true, ""},
        {"a folder in its place", folder, false, "\"" + folder + "\" is a folder, not a file"},
        {"a file that does not parse", open, false,
         "\"" + open + "\": line 3, column 3: mismatched tag"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string problem = "stale";
        EXPECT_EQ(loader.load(row.path, problem) != nullptr, row.tree);
        EXPECT_EQ(problem, row.problem);
    }
}
