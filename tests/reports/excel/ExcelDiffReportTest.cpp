/*
 * Tests of WriteExcelDiffReport: each test loads a catalogue with loadAndCheck and a
 * ShownFieldsCheck that lists the fields a document shows. It then writes the report inside
 * mHost.Call and reads the workbook back as text with DumpWorkbook, so that cells, fills and
 * borders can be compared as strings. The ExcelDiffReportTest fixture sets up a document that
 * differs from the data in one price, lacks one record and adds another. The other tests load
 * their own data. countsOfDump turns a dump into row and cell counts per sheet, so the project's
 * archive check can be held against what openpyxl reads.
 */
#include "reports/excel/ExcelDiffReport.h"

#include "reports/excel/XlsxArchiveCheck.h"
#include "tests/reports/DocumentCheckSupport.h"
#include "tests/reports/excel/WorkbookDump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// F-1 and F-2 in the data; the document shows F-1 with another price and F-9, which the data
// lacks; F-1's empty note is not in the document.
const char* const kExcelDiffReportCatalogue = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property name="colour" value="oak"/>
      <property name="price" value="120"/>
      <property name="note" value=""/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool">
      <property name="colour" value="pine"/>
      <property name="price" value="40"/>
    </sale-item>
  </sale-items>
</edition>)";

// Each test starts with the catalogue loaded and a document that shows F-1 with price 125, and F-9
// with colour teak and width 90.
class ExcelDiffReportTest : public CheckedSessionTest {
protected:
    void SetUp() override
    {
        // gtest does not call the base SetUp for an override, so it is called here before loading.
        CheckedSessionTest::SetUp();
        ShownFieldsCheck check;
        // Each Show gives a field path (record set, item ID, field with index 1), the value the
        // document shows and the item name it shows.
        check.Show("//Furniture/F-1/colour[1]", "oak", "Table");
        check.Show("//Furniture/F-1/price[1]", "125", "Table");
        check.Show("//Furniture/F-9/colour[1]", "teak", "Bench");
        check.Show("//Furniture/F-9/width[1]", "90", "Bench");
        loadAndCheck(kExcelDiffReportCatalogue, check);
    }

    std::string reportPath() const { return mHost.PathOf("report.xlsx"); }
};

}  // namespace

// With allRecords true, records that agree are listed too. The expected dump puts the Description
// sheet first and makes it the active sheet. The Differences sheet uses columns B and C for ID and
// name, then one column per field in order of first appearance: colour, price and note from the
// data, then width, which only the document has. Record k fills rows 2k+1 and 2k+2.
TEST_F(ExcelDiffReportTest, WritesTheLegendAndEveryRecordBesideTheDocumentsCopy)
{
    // The error starts out non-empty, so the check below shows that a successful write clears it.
    std::string error = "not set";
    EXPECT_TRUE(mHost.Call([&] {
        return WriteExcelDiffReport(reportPath(), "Furniture", /*allRecords=*/true, &error);
    }));
    EXPECT_EQ(error, "");
    // The four border styles are printed in the order the writer's own test uses, where a dotted
    // bottom prints as thin,thin,thin,dotted. The upper row of a pair has a dotted bottom and the
    // lower row a dotted top, so the two rows read as one record.
    const std::string thin = "border=thin,thin,thin,thin";
    const std::string upper = "border=thin,thin,thin,dotted";
    const std::string lower = "border=thin,thin,dotted,thin";
    EXPECT_EQ(DumpWorkbook(reportPath()),
              "sheet Description active\n"
              "B2 \"Colours of the difference sheet\"\n"
              "B4 \"Colour\" " +
                  thin +
                  "\n"
                  "C4 \"Meaning\" " +
                  thin +
                  "\n"
                  "B5 \"\" " +
                  thin +
                  "\n"
                  "C5 \"Data and document agree\" " +
                  thin +
                  "\n"
                  "B6 \"\" fill=5767FF " +
                  thin +
                  "\n"
                  "C6 \"Data and document differ\" " +
                  thin +
                  "\n"
                  "B7 \"\" fill=DE6C6C " +
                  thin +
                  "\n"
                  "C7 \"Only in the data\" " +
                  thin +
                  "\n"
                  "B8 \"\" fill=00B050 " +
                  thin +
                  "\n"
                  "C8 \"Only in the document\" " +
                  thin +
                  "\n"
                  "B9 \"\" fill=A6A6A6 " +
                  thin +
                  "\n"
                  "C9 \"Not compared\" " +
                  thin +
                  "\n"
                  "B12 \"Rows of the difference sheet\"\n"
                  "B14 \"Each record takes two rows: the data's values above, the document's "
                  "values below.\"\n"
                  "sheet Differences\n"
                  "B2 \"ID\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  "C2 \"Name\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  "D2 \"colour\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  "E2 \"price\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  "F2 \"note\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  "G2 \"width\" fill=D9D9D9 " +
                  thin +
                  " bold\n"
                  // F-1: equal, a changed price, an empty note only the data has (not compared),
                  // a width only the document's records have.
                  "B3 \"F-1\" " +
                  upper +
                  "\n"
                  "C3 \"Table\" " +
                  upper +
                  "\n"
                  "D3 \"oak\" " +
                  upper +
                  "\n"
                  "E3 \"120\" fill=5767FF " +
                  upper +
                  "\n"
                  "F3 \"\" fill=A6A6A6 " +
                  upper +
                  "\n"
                  "G3 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "B4 \"F-1\" " +
                  lower +
                  "\n"
                  "C4 \"Table\" " +
                  lower +
                  "\n"
                  "D4 \"oak\" " +
                  lower +
                  "\n"
                  "E4 \"125\" fill=5767FF " +
                  lower +
                  "\n"
                  "F4 \"\" fill=A6A6A6 " +
                  lower +
                  "\n"
                  "G4 \"\" fill=00B050 " +
                  lower +
                  "\n"
                  // F-2: only in the data.
                  "B5 \"F-2\" fill=DE6C6C " +
                  upper +
                  "\n"
                  "C5 \"Stool\" fill=DE6C6C " +
                  upper +
                  "\n"
                  "D5 \"pine\" fill=DE6C6C " +
                  upper +
                  "\n"
                  "E5 \"40\" fill=DE6C6C " +
                  upper +
                  "\n"
                  "F5 \"\" fill=DE6C6C " +
                  upper +
                  "\n"
                  "G5 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "B6 \"\" fill=DE6C6C " +
                  lower +
                  "\n"
                  "C6 \"\" fill=DE6C6C " +
                  lower +
                  "\n"
                  "D6 \"\" fill=DE6C6C " +
                  lower +
                  "\n"
                  "E6 \"\" fill=DE6C6C " +
                  lower +
                  "\n"
                  "F6 \"\" fill=DE6C6C " +
                  lower +
                  "\n"
                  "G6 \"\" fill=00B050 " +
                  lower +
                  "\n"
                  // F-9: only in the document.
                  "B7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "C7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "D7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "E7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "F7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "G7 \"\" fill=00B050 " +
                  upper +
                  "\n"
                  "B8 \"F-9\" fill=00B050 " +
                  lower +
                  "\n"
                  "C8 \"Bench\" fill=00B050 " +
                  lower +
                  "\n"
                  "D8 \"teak\" fill=00B050 " +
                  lower +
                  "\n"
                  "E8 \"\" fill=00B050 " +
                  lower +
                  "\n"
                  "F8 \"\" fill=00B050 " +
                  lower +
                  "\n"
                  "G8 \"90\" fill=00B050 " +
                  lower + "\n");
}

// Each case must return false, name the cause in the error and leave nothing at the path.
TEST_F(ExcelDiffReportTest, AnswersFalseAndLeavesNoFileWhenNothingCanBeWritten)
{
    struct Row {
        const char* name;
        std::string path;
        const char* recordSet;
        const char* error;  // a part of the error text
    };
    // The first case names a record set that is absent from the data; the second names a file in a
    // folder that does not exist.
    const Row rows[] = {
        {"no record in the set", reportPath(), "Lighting", "no record in the set \"Lighting\""},
        {"missing folder", mHost.PathOf("missing/report.xlsx"), "Furniture",
         "missing/report.xlsx\": No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(mHost.Call(
            [&] { return WriteExcelDiffReport(row.path, row.recordSet, true, &error); }));
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
        // Failure must not leave even a partial workbook behind.
        EXPECT_FALSE(std::filesystem::exists(row.path));
    }
}

// A field the document's record does not hold is missing from the document (red), also when
// another document record holds that field; a value it holds otherwise differs (blue); an
// empty value it holds compares as text.
TEST_F(CheckedSessionTest, TheReportFillsAFieldTheDocumentLacksRedAndAnotherValueBlue)
{
    // The document shows F-2 with its colour only, so its price and note count as missing from the
    // document.
    ShownFieldsCheck check;
    check.Show("//Furniture/F-1/colour[1]", "oak", "Table");
    check.Show("//Furniture/F-1/price[1]", "125", "Table");
    // Showing the note as an empty value makes F-1's note compared and equal, so F3 and F4 have no
    // fill. In the fixture test, where the document lacks the note, these cells are grey.
    check.Show("//Furniture/F-1/note[1]", "", "Table");
    check.Show("//Furniture/F-2/colour[1]", "pine", "Stool");
    loadAndCheck(kExcelDiffReportCatalogue, check);
    const std::string path = mHost.PathOf("report.xlsx");
    std::string error = "not set";
    ASSERT_TRUE(mHost.Call([&] {
        return WriteExcelDiffReport(path, "Furniture", /*allRecords=*/true, &error);
    })) << error;
    const std::string dump = DumpWorkbook(path);
    const std::string upper = " border=thin,thin,thin,dotted\n";
    const std::string lower = " border=thin,thin,dotted,thin\n";
    // Only these lines are checked. Each line ends with the border and newline, so an entry such
    // as "F3 \"\"" followed straight by " border" also shows that the cell has no fill.
    for (const std::string& line : {
             // F-1: a price the document shows otherwise, an empty note it shows as well.
             "E3 \"120\" fill=5767FF" + upper,
             "E4 \"125\" fill=5767FF" + lower,
             "F3 \"\"" + upper,
             "F4 \"\"" + lower,
             // F-2: the price and note the document's record does not hold.
             "D5 \"pine\"" + upper,
             "E5 \"40\" fill=DE6C6C" + upper,
             "E6 \"\" fill=DE6C6C" + lower,
         }) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin:\n" << dump;
    }
}

// A report of 3,000 records reads back with every row: the header, then each record's pair.
TEST_F(CheckedSessionTest, AReportOfThreeThousandRecordsReadsBackWithEveryRow)
{
    // 3000 records give the header row plus 6000 rows, which tests a sheet far larger than the
    // other tests.
    constexpr int kRecords = 3000;
    std::string edition = "<edition>\n  <sale-items name=\"Furniture\">\n";
    for (int i = 1; i <= kRecords; ++i) {
        const std::string id = "F-" + std::to_string(i);
        edition += "    <sale-item item-id=\"" + id + "\" item-name=\"Item " + std::to_string(i) +
                   "\">\n      <property name=\"price\" value=\"" + std::to_string(i * 10) +
                   "\"/>\n    </sale-item>\n";
    }
    edition += "  </sale-items>\n</edition>\n";
    ShownFieldsCheck check;
    // The check shows no field, so each record still gets its pair of rows.
    loadAndCheck(edition.c_str(), check);
    const std::string path = mHost.PathOf("report.xlsx");
    std::string error = "not set";
    ASSERT_TRUE(mHost.Call([&] {
        return WriteExcelDiffReport(path, "Furniture", /*allRecords=*/true, &error);
    })) << error;
    const std::string dump = DumpWorkbook(path);
    const std::size_t sheet = dump.find("sheet Differences\n");
    ASSERT_NE(sheet, std::string::npos) << dump.substr(0, 2000);
    // Every row from the header on holds its ID cell in column B, in order; each record's
    // upper row shows its ID.
    std::size_t at = sheet;
    // Row 2 is the header, and record i takes rows 2i+1 and 2i+2. For example, row 7 is the upper
    // row of record (7-1)/2 = 3, so it must show "F-3".
    for (int row = 2; row <= 2 + 2 * kRecords; ++row) {
        const std::string reference = "\nB" + std::to_string(row) + " ";
        // The search starts from the last match, so the rows must also appear in order.
        at = dump.find(reference, at);
        ASSERT_NE(at, std::string::npos) << "row " << row << " is missing";
        if (row > 2 && row % 2 == 1) {
            const std::string id = "\"F-" + std::to_string((row - 1) / 2) + "\"";
            EXPECT_EQ(dump.compare(at + reference.size(), id.size(), id), 0) << "row " << row;
        }
    }
    // The row after the last record's pair (6003) must not exist, so no row is extra.
    EXPECT_EQ(dump.find("\nB" + std::to_string(3 + 2 * kRecords) + " "), std::string::npos);
}

namespace {

// The rows and cells of each sheet of a workbook as dump_workbook.py prints it (openpyxl).
std::vector<XlsxSheetCounts> countsOfDump(const std::string& dump)
{
    std::vector<XlsxSheetCounts> sheets;
    std::set<std::string> rows;
    std::istringstream lines(dump);
    // A line starting with "sheet " opens a new count. The set of row numbers is reset because
    // each sheet numbers its rows on its own.
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("sheet ", 0) == 0) {
            sheets.emplace_back();
            rows.clear();
            continue;
        }
        // Lines before the first sheet, and lines that do not start with a column letter, are
        // skipped.
        if (sheets.empty() || line.empty() || line[0] < 'A' || line[0] > 'Z') {
            continue;  // a line of a text that holds a line break
        }
        // The reference is the text before the first space, for example "AB4". Its digits, "4",
        // are the row number.
        const std::string reference = line.substr(0, line.find(' '));
        const std::size_t digits = reference.find_first_of("0123456789");
        if (digits == std::string::npos) {
            continue;
        }
        ++sheets.back().cells;
        // A cell always counts, but a row counts only the first time its number is seen. For
        // example, B3, C3 and B4 give 3 cells and 2 rows.
        if (rows.insert(reference.substr(digits)).second) {
            ++sheets.back().rows;
        }
    }
    return sheets;
}

}  // namespace

// The report read by a spreadsheet reader (openpyxl) and by the project's own reader of
// workbooks agrees: each sheet's rows and cells as openpyxl finds them are what the archive
// check finds, and texts that are not ASCII read back as they were.
TEST_F(CheckedSessionTest, TheReportReadsTheSameWithASpreadsheetReaderAndTheProjectsOwn)
{
    // G-1's title is shown as well, and its price is shown as 12,50 where the data holds 12,00.
    // G-2 is in the data only and holds a character outside the Basic Multilingual Plane, which
    // takes four bytes in UTF-8.
    ShownFieldsCheck check;
    check.Show("//Garten/G-1/title[1]",
               "Gr\xC3\xBC\xC3\x9F"
               "e \xE2\x98\x80",
               "Bank");
    check.Show("//Garten/G-1/price[1]", "12,50 \xE2\x82\xAC", "Bank");
    loadAndCheck(R"(<edition>
  <sale-items name="Garten">
    <sale-item item-id="G-1" item-name="Bank">
      <property name="title" value="Grüße ☀"/>
      <property name="price" value="12,00 €"/>
    </sale-item>
    <sale-item item-id="G-2" item-name="Stuhl">
      <property name="title" value="Stühle 𝄞"/>
    </sale-item>
  </sale-items>
</edition>)",
                 check);
    const std::string path = mHost.PathOf("report.xlsx");
    std::string error = "not set";
    ASSERT_TRUE(mHost.Call([&] {
        return WriteExcelDiffReport(path, "Garten", /*allRecords=*/true, &error);
    })) << error;
    const std::string dump = DumpWorkbook(path);
    // The data's price, the document's price and G-2's title and ID must all read back byte for
    // byte.
    for (const char* text : {"\"Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x98\x80\"",
                             "\"12,00 \xE2\x82\xAC\"", "\"12,50 \xE2\x82\xAC\"",
                             "\"St\xC3\xBChle \xF0\x9D\x84\x9E\"", "\"G-2\""}) {
        EXPECT_NE(dump.find(text), std::string::npos) << text << " in:\n" << dump;
    }
    const std::vector<XlsxSheetCounts> counts = countsOfDump(dump);
    // Two sheets are expected: Description and Differences.
    ASSERT_EQ(counts.size(), 2u) << dump;
    // The Differences sheet holds the header row plus two rows for each of the two records, which
    // is 5 rows. More than 4 rows means neither record was dropped.
    EXPECT_GT(counts[1].rows, 4);
    // An empty text means the archive check found the same counts per sheet as openpyxl.
    EXPECT_EQ(CheckXlsxArchive(path, counts), "");
    // The project's reader tells a sheet of one row or one cell more.
    for (const bool row : {true, false}) {
        std::vector<XlsxSheetCounts> more = counts;
        ++(row ? more[1].rows : more[1].cells);
        EXPECT_NE(CheckXlsxArchive(path, more), "") << (row ? "a row more" : "a cell more");
    }
}
