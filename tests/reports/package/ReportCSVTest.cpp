#include "tests/reports/package/ReportToCSV.h"

#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/reports/StandardReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        {"an empty edition: an empty table", "<edition/>", ""},
        {"commas, quotes, apostrophes and text beyond ASCII",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T, &quot;x&quot;\"/>"
         "</form></format-def><sale-items>\n  <sale-item item-id=\"A,1\" item-name=\"it&apos;s\">"
         "\n    <property name=\"t\" value=\"\xE6\x97\xA5\xE6\x9C\xAC &amp; &lt;b&gt;, &#x65E5;\"/>"
         "text between\n  </sale-item></sale-items></edition>\n",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T, 'x'\"\n"
         "\"A,1\",\"it's\",\"\xE6\x97\xA5\xE6\x9C\xAC & <b>, \xE6\x97\xA5\"\n"},
        // A tab or line break written raw in a value is read as a space, as every XML reader
        // reads it; written as a character reference (as the report writes it), it stays one:
        // tabs stay, line breaks go.
        {"tabs and line breaks in values, raw and as character references",
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/></form>"
         "</format-def><sale-items><sale-item\n item-id=\"A\tB\" item-name=\"two\nlines\">"
         "<property name=\"t\"\r\n value=\"a\tb\r\nc &#9;d&#10;e&#13;&#10;f\"/></sale-item>"
         "</sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\"\n\"A B\",\"two lines\",\"a b c \tdef\"\n"},
        // A document type's default is no attribute of the report.
        {"attribute defaults of a document type are left out",
         "<!DOCTYPE edition [<!ATTLIST sale-item item-name CDATA \"default\">]>"
         "<edition><sale-items><sale-item item-id=\"A\"><property name=\"t\"/></sale-item>"
         "</sale-items></edition>",
         "\"A\",\"\"\n"},
        {"the format definition after the records still heads the table",
         "<edition><sale-items><sale-item item-id=\"A\" item-name=\"a\">"
         "<property name=\"t\" value=\"1\"/></sale-item></sale-items><format-def>"
         "<form id=\"item\"><field id=\"t\" name=\"T\"/></form></format-def></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\"\n\"A\",\"a\",\"1\"\n"},
        {"the first format definition heads the table, every block of records gives rows",
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/></form>"
         "</format-def><format-def><form id=\"item\"><field id=\"u\" name=\"U\"/></form>"
         "</format-def><sale-items><sale-item item-id=\"A\"><property name=\"t\" value=\"1\"/>"
         "</sale-item></sale-items><sale-items><sale-item item-id=\"B\">"
         "<property name=\"t\" value=\"2\"/></sale-item></sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\"\n\"A\",\"\",\"1\"\n\"B\",\"\",\"2\"\n"},
        // One block per record set, in file order; a first set with nothing placed gives no
        // row but does not hide the others.
        {"three record sets, the first without a placed record",
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/></form>"
         "</format-def><sale-items name=\"Bulbs\"><sale-item item-id=\"B-1\"/></sale-items>"
         "<sale-items name=\"Roses\"><sale-item item-id=\"R-2\" item-name=\"Rose\">"
         "<property name=\"t\" value=\"red\"/></sale-item><sale-item item-id=\"R-1\">"
         "<property name=\"t\" value=\"white\"/></sale-item></sale-items>"
         "<sale-items name=\"Trees\"><sale-item item-id=\"T-1\" item-name=\"Oak\">"
         "<property name=\"t\" value=\"tall\"/></sale-item></sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\"\n\"R-2\",\"Rose\",\"red\"\n"
         "\"R-1\",\"\",\"white\"\n\"T-1\",\"Oak\",\"tall\"\n"},
        // Two item forms give two header rows and the columns of both; a repeated id fills
        // each of its columns; a field without id heads the column of properties named "".
        {"two item forms, a repeated column id and a field without id",
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/>"
         "<field name=\"N\"/></form><form id=\"item\"><field id=\"t\" name=\"T2\"/></form>"
         "</format-def><sale-items><sale-item item-id=\"A\"><property name=\"t\" value=\"1\"/>"
         "<property value=\"nameless\"/><property name=\"\" value=\"empty name\"/>"
         "</sale-item></sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\",\"N\"\n"
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T2\"\n\"A\",\"\",\"1\",\"empty name\",\"1\"\n"},
        // Any element of the block with a property is a record; its children "property" and
        // "sale-item" give cells, the last one of a name winning even without a value; deeper
        // elements give none.
        {"records of any tag, cells from properties and child sale items",
         "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/>"
         "<field id=\"u\" name=\"U\"/></form></format-def><sale-items>"
         "<group item-id=\"G\"><property name=\"x\"/><sale-item name=\"t\" value=\"s\"/>"
         "<other name=\"u\" value=\"no\"/><box><property name=\"u\" value=\"deep\"/></box>"
         "</group><sale-item item-id=\"H\"><sale-item name=\"t\" value=\"child only\"/>"
         "</sale-item><sale-item item-id=\"I\"><property name=\"t\" value=\"1\"/>"
         "<property name=\"t\"/></sale-item></sale-items></edition>",
         "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\",\"U\"\n\"G\",\"\",\"s\",\"\"\n"
         "\"I\",\"\",\"\",\"\"\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Convert(row.report), row.csv);
        EXPECT_FALSE(std::filesystem::exists(reportPath()));
        // Python's csv module reads a row from each line.
        const std::string read = ReadCSVWithPython(csvPath());
        EXPECT_EQ(std::count(read.begin(), read.end(), '\n'),
                  std::count(row.csv.begin(), row.csv.end(), '\n'))
            << read;
    }
}

// Enough records for the report to be read in several blocks, each with a value whose line
// break may fall on a block's edge.
TEST_F(ReportCSVTest, ALongReportGivesEveryRowAsWritten)
{
    std::string report = "<edition><format-def><form id=\"item\"><field id=\"t\" name=\"T\"/>"
                         "</form></format-def><sale-items>\n";
    std::string csv = "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"T\"\n";
    for (int i = 0; i < 3000; ++i) {
        const std::string id = std::to_string(i);
        report += "<sale-item item-id=\"R-" + id + "\" item-name=\"Name " + id +
                  "\"><property name=\"t\" value=\"line&#10;" + id + "&#9;&quot;" + id +
                  "&quot;\"/></sale-item>\n";
        csv += "\"R-" + id + "\",\"Name " + id + "\",\"line" + id + "\t'" + id + "'\"\n";
    }
    report += "</sale-items></edition>\n";
    ASSERT_GT(report.size(), 3u * 64 * 1024);
    const std::string written = Convert(report);
    // The first line that differs, rather than the whole table.
    std::istringstream writtenLines(written);
    std::istringstream expectedLines(csv);
    std::string writtenLine;
    std::string expectedLine;
    while (std::getline(expectedLines, expectedLine)) {
        ASSERT_TRUE(std::getline(writtenLines, writtenLine)) << "missing: " << expectedLine;
        ASSERT_EQ(writtenLine, expectedLine);
    }
    EXPECT_EQ(written.size(), csv.size());
}

TEST_F(ReportCSVTest, AReportThatCannotBeReadFailsAndStays)
{
    EXPECT_EQ(Convert("<edition><sale-items>", 1), "no file");
    EXPECT_TRUE(std::filesystem::exists(reportPath()));
    EXPECT_EQ(ConvertReportToCSV(mFolder.Path() + "/missing.xml", csvPath()), 1);
}

TEST_F(ReportCSVTest, AMalformedReportLeavesTheCSVFileOfBefore)
{
    // The records before the fault are read, but the file of before stays whole.
    WriteTestFile(csvPath(), "\"old\"\n");
    EXPECT_EQ(Convert("<edition><format-def/><sale-items><sale-item item-id=\"A\">"
                      "<property name=\"t\"/></sale-item></sale-items></other>",
                      1),
              "\"old\"\n");
    EXPECT_TRUE(std::filesystem::exists(reportPath()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(ReportCSVTest, ACSVFileThatCannotBeOpenedFailsAndKeepsTheReport)
{
    WriteTestFile(reportPath(), "<edition/>");
    EXPECT_EQ(ConvertReportToCSV(reportPath(), mFolder.Path() + "/missing/out.csv"), 1);
    EXPECT_TRUE(std::filesystem::exists(reportPath()));
}

}  // namespace
