/*
 * Tests of the streaming sheet scanner. Each part is fed either in one Read call or one byte per
 * call, then Finish is called, and the test compares the problem text and the row and cell counts.
 * A whole sheet must give the same counts in any blocks. Every cut short of the root's end must be
 * refused. Each kind of broken markup is named with the byte where it is seen, and runs of
 * references in text and in attribute values must pass.
 */
#include "reports/excel/XlsxSheetScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A worksheet as the workbook library writes it: one row of two cells.
const std::string kSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<dimension ref=\"A1:B1\"/><sheetData>"
    "<row r=\"1\" spans=\"1:2\"><c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>a &amp; b &#10;"
    "</t></is></c><c r=\"B1\" s='2'/></row></sheetData>"
    "<pageMargins left=\"0.7\" right=\"0.7\"/></worksheet>\n";

// What the scanner says of a part given whole or a byte at a time: empty when it is whole,
// otherwise its problem; with the rows and cells it counted.
std::string scan(const std::string& part, bool byteByByte, XlsxSheetCounts* counts = nullptr)
{
    // A fresh scanner on each call, so nothing counted or seen in an earlier part carries over
    // into this one.
    XlsxSheetScanner scanner;
    bool read = true;
    if (byteByByte) {
        // Feeding stops at the first Read that refuses, so later bytes are never given and the
        // problem kept is the one found at that byte.
        for (std::size_t i = 0; i < part.size() && read; ++i) {
            read = scanner.Read(&part[i], 1);
        }
    } else {
        read = scanner.Read(part.data(), part.size());
    }
    // Because of the short-circuit of &&, Finish runs only when every Read succeeded; a part
    // already refused is not finished.
    read = read && scanner.Finish();
    // Counts are taken even from a refused part, so a caller gets whatever the scanner had counted
    // by then.
    if (counts != nullptr) {
        *counts = scanner.GetCounts();
    }
    // An empty string stands for a whole part, which is why every passing case compares with "".
    return read ? std::string() : scanner.GetProblem();
}

}  // namespace

TEST(XlsxSheetScanner, AWholeSheetPassesWithItsRowsAndCellsInAnyBlocks)
{
    // One row and two cells are expected from both feeding modes, so counts must not depend on
    // where blocks end, not even inside attribute values or references.
    for (const bool byteByByte : {false, true}) {
        XlsxSheetCounts counts;
        EXPECT_EQ(scan(kSheet, byteByByte, &counts), "");
        EXPECT_EQ(counts.rows, 1);
        EXPECT_EQ(counts.cells, 2);
    }
    XlsxSheetCounts counts;
    // Rows without an r attribute still count, and so do cells written as <c/> or as <c></c>: two
    // rows and three cells here.
    EXPECT_EQ(scan("<worksheet><sheetData><row><c/><c/></row><row><c></c></row></sheetData>"
                   "</worksheet>",
                   false, &counts),
              "");
    EXPECT_EQ(counts.rows, 2);
    EXPECT_EQ(counts.cells, 3);
}

// A sheet cut anywhere before its root element's end is refused, whatever the blocks.
TEST(XlsxSheetScanner, ASheetCutAnywhereIsRefused)
{
    // kSheet ends with ">" and a newline, so end is the length up to and including the last ">".
    // Every cut from 0 (an empty part) to end - 1 leaves the root's end tag unfinished.
    const std::size_t end = kSheet.rfind('>') + 1;
    for (std::size_t cut = 0; cut < end; ++cut) {
        SCOPED_TRACE(cut);
        // Only refusal is checked here; the wording of the problem may differ from cut to cut.
        EXPECT_NE(scan(kSheet.substr(0, cut), false), "");
        EXPECT_NE(scan(kSheet.substr(0, cut), true), "");
    }
}

TEST(XlsxSheetScanner, BrokenMarkupIsRefusedNamingWhatAndWhere)
{
    struct Row {
        const char* name;
        const char* part;
        const char* problem;
    };
    // Bytes count from 0 at the part's first byte and name where the scanner knows of the problem.
    // In "<a><b></a></b>", byte 9 is the ">" that closes "</a>".
    const Row rows[] = {
        {"an empty part", "", "no element at byte 0"},
        {"a declaration alone", "<?xml version=\"1.0\"?>", "no element at byte 21"},
        {"an end tag of another element", "<a><b></a></b>",
         "the end tag \"</a>\" ends the element \"b\" at byte 9"},
        {"an element left open", "<a><b></b>", "the part ends inside the element \"a\" at byte 10"},
        {"an end tag of no element", "<a/></a>", "the end tag \"</a>\" ends no element at byte 7"},
        {"a second root element", "<a/><b/>", "an element after the root element at byte 5"},
        {"text after the root", "<a/>x", "text outside the root element at byte 4"},
        {"a \"<\" starting no tag", "<a>< b/></a>", "a \"<\" that starts no tag at byte 4"},
        {"an attribute without a value", "<a b></a>",
         "a broken attribute in the tag \"<a\" at byte 4"},
        {"an unquoted value", "<a b=1></a>",
         "an attribute without a quoted value in the tag \"<a\" at byte 5"},
        {"a value not ended", "<a b=\"1></a>",
         "a \"<\" in an attribute value of the tag \"<a\" at byte 8"},
        {"attributes run together", "<a b=\"1\"c=\"2\"/>", "a broken tag \"<a\" at byte 8"},
        {"a \"/\" inside a tag", "<a/ >",
         "a \"/\" not followed by \">\" in the tag \"<a\" at byte 3"},
        {"a reference not ended", "<a>x &amp y</a>", "a reference not ended by \";\" at byte 9"},
        {"an empty reference", "<a>&;</a>", "a reference not ended by \";\" at byte 4"},
        {"a piece lost mid-tag",
         "<a><row r=\"1\"><c r=\"A1\"><is><t>x</t></is></c></rowt></is></c></row></a>",
         "the end tag \"</rowt>\" ends the element \"row\" at byte 51"},
        {"an end tag without a name", "<a></ ></a>", "an end tag without a name at byte 5"},
        {"cut inside a tag", "<a><row r=\"1", "the part ends inside a tag at byte 12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Whole and byte-at-a-time feeding must give the very same problem, byte number included.
        EXPECT_EQ(scan(row.part, false), row.problem);
        EXPECT_EQ(scan(row.part, true), row.problem);
    }
}

// Each reference is measured on its own: a cell or an attribute value may hold any number of
// them, one after another or between other text, whatever the blocks.
TEST(XlsxSheetScanner, ManyReferencesInOneCellOrValuePass)
{
    struct Row {
        const char* name;
        const char* text;   // the text of one cell
        const char* value;  // an attribute value of that cell
    };
    const Row rows[] = {
        {"five ampersands in a row", "&amp;&amp;&amp;&amp;&amp;", "x"},
        {"five ampersands between words", "a &amp; b &amp; c &amp; d &amp; e &amp; f", "x"},
        {"character references", "&#10;&#10;&#10;&#10;&#10;&#x263A;&#x263A;&#9786;", "x"},
        {"every entity, twice", "&lt;&gt;&amp;&quot;&apos;&lt;&gt;&amp;&quot;&apos;", "x"},
        // The longest reference taken is 12 characters after "&".
        {"references of the longest length", "&#x0010FFFFFF;&#x0010FFFFFF;", "x"},
        {"five ampersands in an attribute value", "x", "&amp;&amp;&amp;&amp;&amp;"},
        {"references in the value, then in the text", "&lt;&lt;&lt;&lt;&lt;",
         "&quot;&quot;&quot;&quot;&quot;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row becomes one sheet with the value as the t attribute of the first cell and the
        // text inside it. A second, empty cell makes the expected count two cells in one row.
        const std::string part = std::string("<worksheet><sheetData><row><c t=\"") + row.value +
                                 "\"><is><t>" + row.text +
                                 "</t></is></c><c/></row></sheetData>"
                                 "</worksheet>";
        for (const bool byteByByte : {false, true}) {
            XlsxSheetCounts counts;
            EXPECT_EQ(scan(part, byteByByte, &counts), "") << part;
            EXPECT_EQ(counts.rows, 1);
            EXPECT_EQ(counts.cells, 2);
        }
    }
    // "#x0010FFFFFFF" is 13 characters after "&", one more than the longest taken, so the scanner
    // stops at byte 16, the thirteenth character, where a ";" would have had to come.
    EXPECT_EQ(scan("<a>&#x0010FFFFFFF;</a>", false), "a reference not ended by \";\" at byte 16");
}
