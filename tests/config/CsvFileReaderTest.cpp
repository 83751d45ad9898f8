/*
 * Checks the CSV reader through its two entry points. SplitCsvCells cuts one line into cells and
 * sets an out flag saying whether a quoted cell is left open. ParseCsvFile reads a whole file
 * under a named encoding into rows, or fills a DataLoadFailure with its kind, file, line and
 * reason. Most cases are tables of rows run in one loop under SCOPED_TRACE and compared through
 * describeRows, so that a row's cells and the row breaks show in one string. The file cases write
 * each content to one temporary path, overwritten per case, before parsing it.
 */
#include "config/CsvFileReader.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// "[a][b]" per row, rows joined by " / ".
static std::string describeRows(const CsvRows& rows)
{
    std::string text;
    for (const CsvRow& row : rows) {
        // The separator goes only between rows, so no rows give "" and {{"a","b"},{"c"}} gives
        // "[a][b] / [c]".
        if (!text.empty()) {
            text += " / ";
        }
        // A row with no cells adds nothing, while a row of one empty cell adds "[]"; the "empty
        // line has no cell" case relies on this difference.
        for (const std::string& cell : row) {
            text += "[" + cell + "]";
        }
    }
    return text;
}

// Each row feeds one line to SplitCsvCells and checks both the cells it returns and the open-quote
// flag it reports.
TEST(CsvFileReader, SplitsCellsAtCommasOutsideQuotes)
{
    struct Row {
        const char* name;
        const char* line;
        const char* expected;
        // True when the line ends while a quoted cell is still open.
        bool unclosed;
    };
    const Row rows[] = {
        {"plain cells", "a,b,c", "[a][b][c]", false},
        {"empty line has no cell", "", "", false},
        {"trailing comma gives a last empty cell", "a,", "[a][]", false},
        {"quoted comma stays in the cell", "\"a,b\",c", "[a,b][c]", false},
        {"doubled quote in quotes is one literal mark", "\"12\"\" LED\",x", "[12\" LED][x]", false},
        {"quoted cell of quotes only", "\"\"\"\"", "[\"]", false},
        {"empty quoted cell", "\"\",b", "[][b]", false},
        {"blanks stay", " a , b ", "[ a ][ b ]", false},
        // Quotes switch quoting anywhere in a cell, as the original tokenizer did.
        {"quotes inside an unquoted cell", "x\"y,z\"w", "[xy,zw]", false},
        {"unclosed quote keeps the rest", "a,\"b,c", "[a][b,c]", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flag starts at the opposite of the expected value, so the check below passes only if
        // SplitCsvCells really writes it, whether true or false.
        bool unclosed = !row.unclosed;
        // The single returned row is wrapped in braces to form a one-row CsvRows, so it can go
        // through describeRows.
        EXPECT_EQ(describeRows({SplitCsvCells(row.line, &unclosed)}), row.expected);
        EXPECT_EQ(unclosed, row.unclosed);
    }
}

namespace {

// One case for ParseCsvFile: the file's bytes, the encoding name as vlEncodeDef.conf would give
// it, and either the expected rows or the expected failure.
struct ParseRow {
    const char* name;
    std::string content;
    std::string encoding;
    std::string expectedRows;  // when the parse succeeds
    DataLoadFailureKind failureKind = DataLoadFailureKind::kNone;
    // The line the failure is reported on, counted as the file is written; 0 where the fault
    // belongs to the whole file, such as no header, a bad encoding name or text that ends inside a
    // character.
    int line = 0;
    std::string reason;  // a part of the failure's reason
};

}  // namespace

// The UTF-8 byte order mark, which the reader is expected to drop before the header.
static const std::string kBOM = "\xEF\xBB\xBF";

TEST(CsvFileReader, ReadsRowsReadyForConversion)
{
    using K = DataLoadFailureKind;
    // Where a case fails, expectedRows stays empty and reason is matched as a substring of the
    // full reason, so a case pins down only the words it names.
    const ParseRow rows[] = {
        {"byte order mark, CRLF, quoted commas and doubled quotes",
         kBOM + "ID,NAME,SIZE\r\nA1,\"Lamp, desk\",\"12\"\" LED\"\r\n", "UTF-8",
         "[ID][NAME][SIZE] / [A1][Lamp, desk][12\" LED]", K::kNone, 0, ""},
        {"last line without line end", "ID,NAME\nA,a", "UTF-8", "[ID][NAME] / [A][a]", K::kNone, 0,
         ""},
        {"blank lines are skipped", "ID,NAME\n\nA,a\r\n\r\nB,b\n\n", "UTF-8",
         "[ID][NAME] / [A][a] / [B][b]", K::kNone, 0, ""},
        {"lines of empty cells are skipped", "ID,NAME,P\n,,\nA,a,1\n,\n", "UTF-8",
         "[ID][NAME][P] / [A][a][1]", K::kNone, 0, ""},
        {"empty cells past the header are dropped", "ID,NAME,P\nA,a,1,\nB,b,,,\n", "UTF-8",
         "[ID][NAME][P] / [A][a][1] / [B][b][]", K::kNone, 0, ""},
        {"header ending in a comma", "ID,NAME,\nA,a\n", "UTF-8", "[ID][NAME] / [A][a]", K::kNone, 0,
         ""},
        {"a row of the id only", "ID,NAME,P\nA\n", "UTF-8", "[ID][NAME][P] / [A]", K::kNone, 0, ""},
        {"tab stays in a cell", "ID,NAME\nA,a\tb\n", "UTF-8", "[ID][NAME] / [A][a\tb]", K::kNone, 0,
         ""},
        {"encoding name in lower case keeps UTF-8", "ID,NAME\nA,caf\xC3\xA9\n", "utf-8",
         "[ID][NAME] / [A][caf\xC3\xA9]", K::kNone, 0, ""},
        {"encoding name with underscore keeps UTF-8", "ID,NAME\nA,\xE5\x95\x86\n", "Utf_8",
         "[ID][NAME] / [A][\xE5\x95\x86]", K::kNone, 0, ""},
        {"Shift_JIS is converted", "ID,NAME\nA,\x8F\xA4\x95\x69\n", "Shift_JIS",
         "[ID][NAME] / [A][\xE5\x95\x86\xE5\x93\x81]", K::kNone, 0, ""},
        {"shift-jis spelt otherwise is converted too", "ID,NAME\nA,\x8F\xA4\n", "shift-jis",
         "[ID][NAME] / [A][\xE5\x95\x86]", K::kNone, 0, ""},
        {"Latin-1 is converted", "ID,NAME\nA,caf\xE9\n", "ISO-8859-1",
         "[ID][NAME] / [A][caf\xC3\xA9]", K::kNone, 0, ""},
        // Without a host the platform encoding is UTF-8.
        {"empty name reads the platform encoding", "ID,NAME\nA,caf\xC3\xA9\n", "",
         "[ID][NAME] / [A][caf\xC3\xA9]", K::kNone, 0, ""},
        {"surplus cell with text", "ID,NAME,P\nA,a,1\nB,b,2,x\n", "UTF-8", "", K::kBadCsvLine, 3,
         "4 cells, but the header names only 3"},
        {"header of one cell", "ID\nA\n", "UTF-8", "", K::kBadCsvLine, 1, "needs at least two"},
        {"header of one cell after blank lines", "\n\nID,\nA\n", "UTF-8", "", K::kBadCsvLine, 3,
         "needs at least two"},
        {"no header at all", "\r\n\r\n", "UTF-8", "", K::kBadCsvLine, 0, "no header"},
        {"repeated item id", "ID,NAME\nA,a\nB,b\nA,c\n", "UTF-8", "", K::kBadCsvLine, 4,
         "\"A\" is already used on line 2"},
        {"empty item id", "ID,NAME\n,a\n", "UTF-8", "", K::kBadCsvLine, 2, "item id"},
        {"line break inside quotes", "ID,NAME,DESC\nA,a,\"one\ntwo\"\nB,b,x\n", "UTF-8",
         "[ID][NAME][DESC] / [A][a][one\ntwo] / [B][b][x]", K::kNone, 0, ""},
        {"CRLF inside quotes becomes LF", "ID,NAME,DESC\r\nA,a,\"one\r\n\r\ntwo\"\r\nB,b,x\r\n",
         "UTF-8", "[ID][NAME][DESC] / [A][a][one\n\ntwo] / [B][b][x]", K::kNone, 0, ""},
        {"quoted comma, doubled quotes and a line break in one cell",
         "ID,NAME\nA,\"a, \"\"b\"\"\nc\"\n", "UTF-8", "[ID][NAME] / [A][a, \"b\"\nc]", K::kNone, 0,
         ""},
        {"UTF-8 text over two lines", "ID,NAME\nA,\"caf\xC3\xA9\n\xE5\x95\x86\"\n", "UTF-8",
         "[ID][NAME] / [A][caf\xC3\xA9\n\xE5\x95\x86]", K::kNone, 0, ""},
        {"empty file", "", "UTF-8", "", K::kBadCsvLine, 0, "no header"},
        {"lone CR line ends", "ID,NAME\rA,a\rB,b\r", "UTF-8", "[ID][NAME] / [A][a] / [B][b]",
         K::kNone, 0, ""},
        {"LF, CRLF and CR mixed", "ID,NAME\r\nA,a\rB,b\nC,c", "UTF-8",
         "[ID][NAME] / [A][a] / [B][b] / [C][c]", K::kNone, 0, ""},
        {"blank CR lines are skipped", "ID,NAME\r\r\rA,a\r\r", "UTF-8", "[ID][NAME] / [A][a]",
         K::kNone, 0, ""},
        {"CR inside quotes becomes LF", "ID,NAME\rA,\"one\rtwo\"\rB,b\r", "UTF-8",
         "[ID][NAME] / [A][one\ntwo] / [B][b]", K::kNone, 0, ""},
        {"CR then LF inside quotes is one break", "ID,NAME\rA,\"one\r\ntwo\n\rthree\"\r", "UTF-8",
         "[ID][NAME] / [A][one\ntwo\n\nthree]", K::kNone, 0, ""},
        // CRLF counts as one line, a lone CR as one: the repeated id is on line 5.
        {"lines counted across mixed line ends", "ID,NAME\r\nA,a\rB,\"x\r\ny\"\nA,c\r", "UTF-8", "",
         K::kBadCsvLine, 5, "\"A\" is already used on line 2"},
        {"quotation mark never closed in a CR file", "ID,NAME\rA,a\rB,\"b\rC,c\r", "UTF-8", "",
         K::kBadCsvLine, 3, "never closed"},
        {"lines ended by U+2028",
         "ID,NAME\xE2\x80\xA8"
         "A,a\xE2\x80\xA8"
         "B,b",
         "UTF-8", "", K::kBadCsvLine, 1,
         "the lines cannot be told apart: byte 8 is the line separator U+2028"},
        {"lines ended by U+0085",
         "ID,NAME\xC2\x85"
         "A,a\xC2\x85",
         "UTF-8", "", K::kBadCsvLine, 1,
         "cannot be told apart: byte 8 is the next-line character U+0085"},
        {"U+2029 outside quotes on a later line", "ID,NAME\nA,a\nB,\"x\ny\"\xE2\x80\xA9", "UTF-8",
         "", K::kBadCsvLine, 4, "byte 3 is the paragraph separator U+2029"},
        {"U+2028 inside quotes is text",
         "ID,NAME\rA,\"a\xE2\x80\xA8"
         "b\"\r",
         "UTF-8",
         "[ID][NAME] / [A][a\xE2\x80\xA8"
         "b]",
         K::kNone, 0, ""},
        // Lines count as written: the repeated id is on line 4, after a cell of two lines.
        {"lines counted past a two-line cell", "ID,NAME\nA,\"x\ny\"\nA,b\n", "UTF-8", "",
         K::kBadCsvLine, 4, "\"A\" is already used on line 2"},
        {"row of two lines with a surplus cell", "ID,NAME\nA,\"a\nb\",c\n", "UTF-8", "",
         K::kBadCsvLine, 2, "3 cells, but the header names only 2"},
        {"control character on a cell's second line", "ID,NAME\nA,\"a\nb\x01\"\n", "UTF-8", "",
         K::kBadCsvLine, 3, "0x01"},
        {"quotation mark never closed", "ID,NAME\nA,\"a\nB,b\n", "UTF-8", "", K::kBadCsvLine, 2,
         "never closed"},
        {"control character", "ID,NAME\nA,a\x01\n", "UTF-8", "", K::kBadCsvLine, 2, "0x01"},
        // The converted edition file could not hold them.
        {"character U+FFFF", "ID,NAME\nA,a\xEF\xBF\xBF\n", "UTF-8", "", K::kBadCsvLine, 2,
         "byte 4 starts the character U+FFFF"},
        {"character U+FFFE from UTF-16", std::string("I\0D\0,\0N\0\n\0A\0,\0\xFE\xFF", 16),
         "UTF-16LE", "", K::kBadCsvLine, 2, "byte 3 starts the character U+FFFE"},
        {"bytes that are not UTF-8", "ID,NAME\nA,a\nB,caf\xE9\n", "UTF-8", "", K::kBadCsvLine, 3,
         "not valid UTF-8 text: save the file as UTF-8, or name its encoding in vlEncodeDef.conf "
         "beside it, e.g. Windows-1252"},
        {"bytes that are not Shift_JIS", "ID,NAME\nA,a\nB,\x81\n", "Shift_JIS", "", K::kBadCsvLine,
         3, "the Shift_JIS text"},
        // Each line converts alone, so only the whole text tells what is wrong.
        {"UTF-16 text that ends inside a character", std::string("I\0D\0\n", 5), "UTF-16LE", "",
         K::kBadCsvLine, 0, "the UTF-16LE text ends inside a character"},
        {"unknown encoding name", "ID,NAME\nA,a\n", "NO-SUCH-CODE", "", K::kUnknownEncoding, 0,
         "\"NO-SUCH-CODE\", which is not known"},
        // A file still being written: its last row cut short, without a line end.
        {"last row cut short without a line end", "ID,NAME,PRICE\nA,a,1\nB,b", "UTF-8", "",
         K::kBadCsvLine, 3, "the file ends inside this row (no line end, 2 of the header's 3"},
        {"the only row cut short, right after the header", "ID,NAME,PRICE\nA,a", "UTF-8", "",
         K::kBadCsvLine, 2, "the file ends inside this row (no line end, 2 of the header's 3"},
        {"last row of two lines cut after a quoted cell", "ID,NAME,PRICE\nA,a,1\nB,\"b\nc\"",
         "UTF-8", "", K::kBadCsvLine, 3, "it looks cut short"},
        {"last row whole without a line end", "ID,NAME,PRICE\nA,a,1\nB,b,2", "UTF-8",
         "[ID][NAME][PRICE] / [A][a][1] / [B][b][2]", K::kNone, 0, ""},
        {"a short row ended by its line end", "ID,NAME,PRICE\nA,a\n", "UTF-8",
         "[ID][NAME][PRICE] / [A][a]", K::kNone, 0, ""},
    };
    // One folder and one file path serve every case; WriteTestFile overwrites the file for each
    // row.
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/items.csv";
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTestFile(path, row.content);
        // The output starts with a stale row. On success the comparison then shows that
        // ParseCsvFile replaced the rows rather than appending to them, and on failure that it
        // cleared them.
        CsvRows parsed = {{"left over"}};
        DataLoadFailure failure;
        const bool parsedWell = ParseCsvFile(path, row.encoding, parsed, failure);
        // Streaming the failure into the message prints its kind, line and reason whenever an
        // expectation breaks.
        EXPECT_EQ(parsedWell, row.failureKind == DataLoadFailureKind::kNone) << failure;
        EXPECT_EQ(failure.kind, row.failureKind) << failure;
        // Rows are compared only after a good parse; the failure fields are checked only after a
        // bad one.
        if (parsedWell) {
            EXPECT_EQ(describeRows(parsed), row.expectedRows);
            continue;
        }
        EXPECT_TRUE(parsed.empty());
        EXPECT_EQ(failure.file, path);
        EXPECT_EQ(failure.line, row.line) << failure;
        // A substring search, so the case's reason may be any part of the reader's text.
        EXPECT_NE(failure.reason.find(row.reason), std::string::npos) << failure;
    }
}

// Parses the same table with and without a leading byte order mark and requires equal rows, so the
// mark leaves no stray bytes in the first header cell.
TEST(CsvFileReader, ByteOrderMarkChangesNothing)
{
    host::TemporaryFolder folder;
    const std::string plainPath = folder.Path() + "/plain.csv";
    const std::string markedPath = folder.Path() + "/marked.csv";
    WriteTestFile(plainPath, "ID,NAME\nA,a\n");
    WriteTestFile(markedPath, kBOM + "ID,NAME\nA,a\n");
    CsvRows plain;
    CsvRows marked;
    DataLoadFailure failure;
    ASSERT_TRUE(ParseCsvFile(plainPath, "UTF-8", plain, failure)) << failure;
    ASSERT_TRUE(ParseCsvFile(markedPath, "UTF-8", marked, failure)) << failure;
    EXPECT_EQ(plain, marked);
}

// The same table written with each kind of line end, inside quoted cells too, gives the same
// rows as its LF twin.
TEST(CsvFileReader, EveryLineEndGivesTheRowsOfTheLineFeedTwin)
{
    // The table holds a quoted cell broken over two written lines, a quoted comma, an empty line
    // and doubled quotes, so each line end is tested both between rows and inside quotes.
    const std::vector<std::string> lines = {"ID,NAME,DESC",
                                            "ro-111,Rose,\"red",
                                            "scented\"",
                                            "ro-112,\"Rose, white\",plain",
                                            "",
                                            "ro-113,Rose,\"\"\"yellow\"\"\""};
    const auto joined = [&lines](const std::vector<std::string>& ends) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += lines[i] + ends[i % ends.size()];
        }
        return text;
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/items.csv";
    // EXPECT_TRUE is non-fatal, so a failed parse still returns its rows and the comparison at the
    // call site reports the difference too.
    const auto parse = [&path](const std::string& content) {
        WriteTestFile(path, content);
        CsvRows parsed;
        DataLoadFailure failure;
        EXPECT_TRUE(ParseCsvFile(path, "UTF-8", parsed, failure)) << failure;
        return parsed;
    };
    const CsvRows twin = parse(joined({"\n"}));
    // Six written lines give four rows: the header, ro-111 whose DESC spans two lines, ro-112 and
    // ro-113; the empty line is skipped.
    ASSERT_EQ(twin.size(), 4u);
    // Row 1, cell 2 shows that the break inside quotes is kept as a single LF.
    EXPECT_EQ(twin[1][2], "red\nscented");
    struct Row {
        const char* name;
        std::vector<std::string> ends;
    };
    const Row rows[] = {
        {"CR only", {"\r"}},
        {"CRLF", {"\r\n"}},
        {"mixed", {"\r", "\r\n", "\n"}},
        {"mixed the other way", {"\n", "\r", "\r\n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Whole CsvRows are compared, so every cell must match its counterpart in the LF-only
        // table.
        EXPECT_EQ(parse(joined(row.ends)), twin);
    }
}

// The path names a file never written, so the failure must be kFileMissing and must name that
// path.
TEST(CsvFileReader, MissingFileIsNamed)
{
    host::TemporaryFolder folder;
    CsvRows rows;
    DataLoadFailure failure;
    EXPECT_FALSE(ParseCsvFile(folder.Path() + "/none.csv", "UTF-8", rows, failure));
    EXPECT_EQ(failure.kind, DataLoadFailureKind::kFileMissing) << failure;
    EXPECT_EQ(failure.file, folder.Path() + "/none.csv");
}

TEST(CsvFileReader, UnknownEncodingIsWrittenToTheTraceLog)
{
    host::TemporaryFolder folder;
    const std::string csvPath = folder.Path() + "/items.csv";
    const std::string logPath = folder.Path() + "/trace.log";
    WriteTestFile(csvPath, "ID,NAME\nA,a\n");
    // TraceLog is a single shared instance, so it is pointed at this test's log file only for the
    // one parse.
    TraceLog::instance().setFileName(logPath);
    CsvRows rows;
    DataLoadFailure failure;
    const bool parsed = ParseCsvFile(csvPath, "Klingon-8", rows, failure);
    // The log name is reset before any assertion, so that an ASSERT's early return cannot leave
    // the shared log writing into a folder deleted when the test ends.
    TraceLog::instance().setFileName(std::string());
    EXPECT_FALSE(parsed);
    // An empty optional means the log file was never written, which fails the test at once.
    const std::optional<std::string> log = ReadTestFile(logPath);
    ASSERT_TRUE(log.has_value());
    // The entry must carry the ERROR level, the CSV file's path and the encoding name exactly as
    // given.
    EXPECT_NE(log->find("[ERROR] CSV: \"" + csvPath +
                        "\": vlEncodeDef.conf names the encoding \"Klingon-8\""),
              std::string::npos)
        << *log;
}

TEST(CsvFileReader, EncodingNameSelectsTheDecodingWhateverThePlatformEncoding)
{
    host::HostSettings settings;
    settings.mPlatformEncoding = "MACINTOSH";  // a host whose platform encoding is not UTF-8
    // The environment lives until the test ends, so each ParseCsvFile call below runs under the
    // MACINTOSH platform encoding.
    const host::HostEnvironment environment(settings);
    struct Row {
        const char* encoding;
        const char* expectedName;
    };
    const Row rows[] = {
        {"UTF-8", "caf\xC3\xA9"},
        {"utf-8", "caf\xC3\xA9"},
        {"utf8", "caf\xC3\xA9"},
        {"UTF_8", "caf\xC3\xA9"},
        // The platform encoding reads each byte as one Mac Roman character.
        {"", "caf\xE2\x88\x9A\xC2\xA9"},
    };
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/items.csv";
    // The NAME cell is written as UTF-8 bytes, so every spelling of UTF-8 reads it unchanged; only
    // the empty name falls back to the platform encoding.
    WriteTestFile(path, "ID,NAME\nA,caf\xC3\xA9\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.encoding);
        CsvRows parsed;
        DataLoadFailure failure;
        ASSERT_TRUE(ParseCsvFile(path, row.encoding, parsed, failure)) << failure;
        // Row 1 is the first data row after the header and cell 1 is NAME; at() throws instead of
        // reading past the end if the parse gave fewer rows.
        EXPECT_EQ(parsed.at(1).at(1), row.expectedName);
    }
}
