#include "reports/package/ReportCSV.h"

#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ReportCSVTest : public ::testing::Test {
protected:
    // Converts the report text; answers the CSV text, or "no file" when none was written.
    std::string Convert(const std::string& report, std::int32_t expected = 0)
    {
        WriteTestFile(reportPath(), report);
        EXPECT_EQ(ConvertReportToCSV(reportPath(), csvPath()), expected);
        return std::filesystem::exists(csvPath()) ? ReadAll(csvPath()) : "no file";
    }
    std::string reportPath() const { return mFolder.Path() + "/20241111123.xml"; }
    std::string csvPath() const { return mFolder.Path() + "/out.csv"; }

    host::TemporaryFolder mFolder;
};

TEST_F(ReportCSVTest, TurnsTheItemFormAndTheRecordsIntoRows)
{
    const struct {
        const char* name;
        std::string report;
        std::string csv;
    } rows[] = {
        {"header from the form \"item\" only, a record without property gives no row",
         "<edition><format-def>"
         "<form id=\"other\" name=\"O\"><field id=\"x\" name=\"X\"/></form>"
         "<form id=\"item\" name=\"Item\"><field id=\"size\" name=\"Size\"/>"
         "<field id=\"nameless\"/><field-set id=\"price\" name=\"Price\"/></form>"
         "</format-def><sale-items name=\"S\">"
         "<sale-item item-id=\"A-1\" item-name=\"Lamp\">"
         "<property name=\"size\" value=\"12&quot;\"/><property name=\"price\" value=\"1\"/>"
         "<property name=\"price\" value=\"2\"/></sale-item>"
         "<sale-item item-id=\"A-2\" item-name=\"Empty\"/>"
         "<sale-item item-id=\"A-3\" item-name=\"Two&#10;lines\">"
         "<property name=\"size\" value=\"a&#13;&#10;b\"/></sale-item>"
         "</sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"Size\",\"Price\"\n"
         "\"A-1\",\"Lamp\",\"12'\",\"2\"\n"
         "\"A-3\",\"Twolines\",\"ab\",\"\"\n"},
        {"no format definition: no header, two cells a record",
         "<edition><sale-items><sale-item item-id=\"A-1\" item-name=\"Lamp\">"
         "<property name=\"size\" value=\"1\"/></sale-item></sale-items></edition>",
         "\"A-1\",\"Lamp\"\n"},
        {"no sale items: the header alone",
         "<edition><format-def><form id=\"item\"><field id=\"size\" name=\"Size\"/></form>"
         "</format-def></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"Size\"\n"},
        {"no edition: an empty table", "<other/>", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Convert(row.report), row.csv);
        EXPECT_FALSE(std::filesystem::exists(reportPath()));
    }
}

TEST_F(ReportCSVTest, AReportThatCannotBeReadFailsAndStays)
{
    EXPECT_EQ(Convert("<edition><sale-items>", 1), "no file");
    EXPECT_TRUE(std::filesystem::exists(reportPath()));
    EXPECT_EQ(ConvertReportToCSV(mFolder.Path() + "/missing.xml", csvPath()), 1);
}

TEST_F(ReportCSVTest, ACSVFileThatCannotBeOpenedFailsAndKeepsTheReport)
{
    WriteTestFile(reportPath(), "<edition/>");
    EXPECT_EQ(ConvertReportToCSV(reportPath(), mFolder.Path() + "/missing/out.csv"), 1);
    EXPECT_TRUE(std::filesystem::exists(reportPath()));
}

}  // namespace
