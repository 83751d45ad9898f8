/*
 * Tests how BuildDiffReportSheets turns a data table and a document table into a description sheet
 * and a content sheet. Helpers build tables from short text lines and render the content sheet as
 * one line per row, holding each cell's text and fill name. Each test can then compare a whole
 * sheet with one string. The tests cover the fills of a record pair, which pairs stay when only
 * differences are asked for, repeated keys, field names that clash with headers, and the order of
 * merged columns.
 */
#include "reports/excel/DiffReportContentSheet.h"

#include "reports/excel/DiffReportStyles.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Supplies the two sheet titles and the ID and Name header labels; fieldColumnSuffix is appended
// to a field header that would clash with another header, as the clash test expects.
DiffReportTexts englishTexts()
{
    DiffReportTexts texts;
    texts.idColumn = "ID";
    texts.nameColumn = "Name";
    texts.fieldColumnSuffix = " (field)";
    texts.descriptionSheetTitle = "Description";
    texts.contentSheetTitle = "Differences";
    return texts;
}

// A table of the columns ID, Name and the fields, with one row per line of texts (ID, name,
// then one text per field); a text starting with "~" is an excluded value, the text "!" a field
// the record does not hold.
DiffReportTable makeTable(const std::vector<std::string>& fields,
                          const std::vector<std::vector<std::string>>& lines)
{
    // The ID and Name columns come first, so line[0] is the record's ID and line[1] its name.
    std::vector<DiffReportColumn> columns{DiffReportColumn::Id(), DiffReportColumn::Name()};
    for (const std::string& field : fields) {
        columns.push_back(DiffReportColumn::Field(field));
    }
    DiffReportTable table(columns);
    for (const std::vector<std::string>& line : lines) {
        DiffReportTable::Row row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A line shorter than the columns gives its trailing columns empty texts, which the
            // row holds as values. In the first test, F-2 gets an empty "note" this way.
            const std::string text = i < line.size() ? line[i] : std::string();
            // Skipping the column leaves the row without a value for it, which the comparison
            // treats differently from an empty text.
            if (text == "!") {
                continue;
            }
            // The "~" prefix is stripped before storing, so "~30" is stored as "30" with excluded
            // set, and "~" alone gives an empty excluded value.
            const bool excluded = !text.empty() && text[0] == '~';
            row[columns[i]] = DiffReportValue{excluded ? text.substr(1) : text, excluded};
        }
        table.AddRow(row);
    }
    return table;
}

// Maps a fill to a short name so the expected strings stay readable; the first matching colour in
// the list wins, an unlisted fill is "other" and no fill is "-".
std::string fillName(const std::optional<RgbColor>& fill)
{
    const std::pair<RgbColor, const char*> names[] = {
        {kDiffReportHeaderFill, "header"}, {kDiffReportDifferentFill, "blue"},
        {kDiffReportDataOnlyFill, "red"},  {kDiffReportDocumentOnlyFill, "green"},
        {kDiffReportExcludedFill, "grey"},
    };
    for (const auto& [color, name] : names) {
        if (fill == color) {
            return name;
        }
    }
    return fill ? "other" : "-";
}

// The content sheet from row 2 on, one line per row: "text/fill | text/fill ...", with a line
// "gap" where a row is missing.
std::string describeRows(const DiffReportSheet& sheet)
{
    // The map orders the lines by row number whatever the order of the cells, while cells of one
    // row keep their order in sheet.cells.
    std::map<std::int32_t, std::string> rows;
    for (const DiffReportCell& cell : sheet.cells) {
        std::string& line = rows[cell.GetRow()];
        line += (line.empty() ? "" : " | ") + cell.GetText() + "/" + fillName(cell.GetStyle().fill);
    }
    std::string text;
    // The header is expected in row 2, so if the first row is not 2, or rows jump, the output
    // shows it.
    std::int32_t expectedRow = 2;
    for (const auto& [row, line] : rows) {
        // A single "gap" line is written however many rows are skipped, e.g. rows 2 then 5 give
        // one "gap".
        text += row == expectedRow ? "" : "gap\n";
        text += line + "\n";
        expectedRow = row + 1;
    }
    return text;
}

}  // namespace

TEST(DiffReportContentSheet, ColoursEveryColumnOfARecordPairByItsComparison)
{
    // Both tables hold size and price, but only the data holds note and only the document holds
    // colour, so the merged header lists the data's fields and then colour.
    const DiffReportTable data =
        makeTable({"size", "price", "note"},
                  {{"F-1", "Table", "L", "120", "~"}, {"F-2", "Stool", "S", "40"}});
    const DiffReportTable document = makeTable(
        {"size", "price", "colour"}, {{"F-1", "Table", "L", "125", "oak"}, {"D-1", "Bench", "M"}});
    // Each record pair takes two rows, the data record above the document record, and allRecords
    // keeps pairs that agree as well.
    const std::vector<DiffReportSheet> sheets =
        BuildDiffReportSheets(data, document, /*allRecords=*/true, englishTexts(), "");
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_EQ(sheets[0].title, "Description");
    EXPECT_EQ(sheets[1].title, "Differences");
    // A column only in the document stays green on every row, even on a data-only record's rows. A
    // data-only record fills both its rows red, and its lower row is empty. A document-only record
    // puts an empty upper row above its values.
    EXPECT_EQ(describeRows(sheets[1]),
              "ID/header | Name/header | size/header | price/header | note/header | "
              "colour/header\n"
              // Equal, equal, equal, different, excluded, only in the document's records.
              "F-1/- | Table/- | L/- | 120/blue | /grey | /green\n"
              "F-1/- | Table/- | L/- | 125/blue | /grey | oak/green\n"
              // No document record.
              "F-2/red | Stool/red | S/red | 40/red | /red | /green\n"
              "/red | /red | /red | /red | /red | /green\n"
              // Only the document has the record.
              "/green | /green | /green | /green | /green | /green\n"
              "D-1/green | Bench/green | M/green | /green | /green | /green\n");

    // Cells start at B2; the header is bold and thin; a pair is parted by a dotted line.
    const std::vector<DiffReportCell>& cells = sheets[1].cells;
    // The first cell is the top-left of the header, so the sheet starts at column B and row 2.
    EXPECT_EQ(cells.front().GetReference(), "B2");
    EXPECT_EQ(cells.front().GetStyle().border, MakeThinBorder());
    EXPECT_TRUE(cells.front().GetStyle().font.bold);
    for (const DiffReportCell& cell : cells) {
        // Below the header, odd rows (3, 5, 7) are the upper row of a pair and take a dotted
        // bottom edge. Even rows are the lower row and take a dotted top edge.
        if (cell.GetRow() > 2) {
            SCOPED_TRACE(cell);
            EXPECT_EQ(cell.GetStyle().border,
                      cell.GetRow() % 2 == 1 ? MakeDottedBottomBorder() : MakeDottedTopBorder());
            EXPECT_FALSE(cell.GetStyle().font.bold);
        }
    }
}

TEST(DiffReportContentSheet, LeavesOutAgreeingRecordsUnlessAllAreAsked)
{
    // F-1 agrees; F-2 differs only in the template field; F-3 also in its (excluded) price.
    const DiffReportTable data = makeTable({"price", "template"}, {{"F-1", "Table", "120", "t1"},
                                                                   {"F-2", "Stool", "40", "t1"},
                                                                   {"F-3", "Shelf", "~30", "t1"}});
    const DiffReportTable document =
        makeTable({"price", "template"}, {{"F-1", "Table", "120", "t1"},
                                          {"F-2", "Stool", "40", "t2"},
                                          {"F-3", "Shelf", "35", "t2"},
                                          {"D-1", "Bench", "60", "t1"}});
    const char* const header = "ID/header | Name/header | price/header | template/header\n";
    const char* const agreeing = "F-1/- | Table/- | 120/- | t1/-\n"
                                 "F-1/- | Table/- | 120/- | t1/-\n";
    const char* const templateOnly = "F-2/- | Stool/- | 40/- | t1/blue\n"
                                     "F-2/- | Stool/- | 40/- | t2/blue\n";
    const char* const excludedPrice = "F-3/- | Shelf/- | 30/grey | t1/blue\n"
                                      "F-3/- | Shelf/- | 35/grey | t2/blue\n";
    const char* const documentOnly = "/green | /green | /green | /green\n"
                                     "D-1/green | Bench/green | 60/green | t1/green\n";
    struct Row {
        const char* name;
        bool allRecords;
        const char* templateField;
        std::vector<const char*> pairs;
    };
    // With templateField "template", F-2 differs only there and is dropped, but with no template
    // field named, the same difference keeps F-2; the document-only D-1 stays in every case.
    const Row rows[] = {
        {"all records", true, "template", {agreeing, templateOnly, excludedPrice, documentOnly}},
        // The template field still gets its colour; an excluded value still counts.
        {"differing records", false, "template", {excludedPrice, documentOnly}},
        {"without template field", false, "", {templateOnly, excludedPrice, documentOnly}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The pairs follow the header in the order the sheet writes them: the data's records
        // first, then the records only in the document.
        std::string expected = header;
        for (const char* pair : row.pairs) {
            expected += pair;
        }
        // Index 1 is the content sheet, as the description sheet comes first.
        EXPECT_EQ(describeRows(BuildDiffReportSheets(data, document, row.allRecords, englishTexts(),
                                                     row.templateField)[1]),
                  expected);
    }
}

TEST(DiffReportContentSheet, RepeatedKeysWriteTheFirstRowOfTheirKeyEachTime)
{
    // Both data rows have key F-1, and the document has no F-1, so both pairs are red and both
    // write the first F-1 row (Table, 120), never Other and 99.
    const DiffReportTable data =
        makeTable({"price"}, {{"F-1", "Table", "120"}, {"F-1", "Other", "99"}});
    // The document's two D-1 rows likewise both write Bench and 60, each above an empty green
    // upper row.
    const DiffReportTable document =
        makeTable({"price"}, {{"D-1", "Bench", "60"}, {"D-1", "Other", "1"}});
    EXPECT_EQ(describeRows(BuildDiffReportSheets(data, document, true, englishTexts(), "")[1]),
              "ID/header | Name/header | price/header\n"
              "F-1/red | Table/red | 120/red\n"
              "/red | /red | /red\n"
              "F-1/red | Table/red | 120/red\n"
              "/red | /red | /red\n"
              "/green | /green | /green\n"
              "D-1/green | Bench/green | 60/green\n"
              "/green | /green | /green\n"
              "D-1/green | Bench/green | 60/green\n");
}

TEST(DiffReportContentSheet, AFieldNamedLikeAnotherHeaderKeepsAColumnOfItsOwn)
{
    // Fields may share a name with the ID or Name header, or with a header that a clash has
    // already suffixed.
    const std::vector<DiffReportColumn> columns{
        DiffReportColumn::Id(),          DiffReportColumn::Name(),
        DiffReportColumn::Field("ID"),   DiffReportColumn::Field("price"),
        DiffReportColumn::Field("Name"), DiffReportColumn::Field("ID (field)"),
    };
    // Clashing field names get fieldColumnSuffix, while "price" is kept as it is. Field "ID
    // (field)" clashes with the header already given to field "ID", so it gets the suffix twice.
    const std::vector<std::string> expected{"ID",    "Name",         "ID (field)",
                                            "price", "Name (field)", "ID (field) (field)"};
    EXPECT_EQ(MakeDiffReportHeaders(columns, englishTexts()), expected);

    // The record's ID and its field "ID" are two columns with two values.
    const DiffReportTable data = makeTable({"ID"}, {{"F-1", "Table", "A-77"}});
    // Comparing the table with itself gives one agreeing pair, kept because allRecords is true;
    // the record's ID F-1 and its field ID A-77 sit in separate columns.
    EXPECT_EQ(describeRows(BuildDiffReportSheets(data, data, true, englishTexts(), "")[1]),
              "ID/header | Name/header | ID (field)/header\n"
              "F-1/- | Table/- | A-77/-\n"
              "F-1/- | Table/- | A-77/-\n");
}

TEST(DiffReportContentSheet, MergedColumnsAreTheDataColumnsThenTheDocumentsOthers)
{
    const DiffReportTable data = makeTable({"b", "a"}, {});
    const DiffReportTable document = makeTable({"c", "a", "d"}, {});
    std::string names;
    // Streaming a column writes the ID and Name columns as "(ID)" and "(Name)" and a field column
    // as its field name.
    for (const DiffReportColumn& column : MergeDiffReportColumns(data, document)) {
        std::ostringstream name;
        name << column;
        names += (names.empty() ? "" : " ") + name.str();
    }
    // "a" is in both tables and keeps its data position, so the document adds only c and d, in its
    // own order.
    EXPECT_EQ(names, "(ID) (Name) b a c d");
    // Default-constructed tables hold no columns, not even ID and Name, so their merge is empty.
    EXPECT_TRUE(MergeDiffReportColumns(DiffReportTable(), DiffReportTable()).empty());
}

// With only the differing records asked for, a record stays whose document record lacks a field
// the data holds, even with an empty value (red): a missing value is not an empty text.
TEST(DiffReportContentSheet, DifferencesOnlyKeepARecordWhoseDocumentLacksAField)
{
    struct Row {
        const char* name;
        std::vector<std::string> dataRecord;
        std::vector<std::string> documentRecord;
        const char* expected;  // the pair's rows; empty when the record is left out
    };
    // The first two cases stay because the document's record lacks colour while the data holds it,
    // and both rows of that cell are red. The last two are dropped because the records agree,
    // either holding the same empty text or both lacking the field.
    const Row rows[] = {
        {"an empty value the document's record lacks",
         {"F-1", "Table", "120", ""},
         {"F-1", "Table", "120", "!"},
         "F-1/- | Table/- | 120/- | /red\n"
         "F-1/- | Table/- | 120/- | /red\n"},
        {"a value the document's record lacks",
         {"F-1", "Table", "120", "oak"},
         {"F-1", "Table", "120", "!"},
         "F-1/- | Table/- | 120/- | oak/red\n"
         "F-1/- | Table/- | 120/- | /red\n"},
        {"an empty value the document's record holds empty",
         {"F-1", "Table", "120", ""},
         {"F-1", "Table", "120", ""},
         ""},
        {"a field neither record holds",
         {"F-1", "Table", "120", "!"},
         {"F-1", "Table", "120", "!"},
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each case builds its own one-record tables with the same two fields, so the cases differ
        // only in the colour cell.
        const DiffReportTable data = makeTable({"price", "colour"}, {row.dataRecord});
        const DiffReportTable document = makeTable({"price", "colour"}, {row.documentRecord});
        EXPECT_EQ(describeRows(BuildDiffReportSheets(data, document, /*allRecords=*/false,
                                                     englishTexts(), "")[1]),
                  std::string("ID/header | Name/header | price/header | colour/header\n") +
                      row.expected);
    }
}
