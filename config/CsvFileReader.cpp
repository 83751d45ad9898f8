#include "config/CsvFileReader.h"

#include "config/CsvHeaderCheck.h"
#include "config/CsvTextDecoding.h"
#include "dataengine/util/MessageQuote.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

CsvRow SplitCsvCells(std::string_view line, bool* unclosedQuote)
{
    CsvRow cells;
    bool quoted = false;
    if (!line.empty()) {
        std::string cell;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == ',' && !quoted) {
                cells.push_back(std::move(cell));
                cell.clear();
            } else {
                cell.push_back(c);
            }
        }
        cells.push_back(std::move(cell));
    }
    if (unclosedQuote != nullptr) {
        *unclosedQuote = quoted;
    }
    return cells;
}

// The largest CSV file read (256 MiB): several times a catalogue of 100,000 records; the file
// is held whole, then converted into a tree that takes several times its size.
static constexpr std::size_t kMaxCsvFileBytes = std::size_t{256} << 20;

// The whole file; false, with the reason, when it cannot be opened or read or is larger than
// kMaxCsvFileBytes (refused by its size, before anything is read).
static bool readFileBytes(const std::string& path, std::string& bytes, std::string& reason)
{
    // A folder, device or fifo in the file's place is not read (a fifo would never end).
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? "is a folder, not a file"
                                         : "is not a regular file (a device, fifo or socket)";
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (file == nullptr) {
        reason = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    if (::fstat(::fileno(file.get()), &status) == 0 &&
        static_cast<std::uint64_t>(status.st_size) > kMaxCsvFileBytes) {
        reason = "is too large: " + std::to_string(status.st_size) + " bytes, at most " +
                 std::to_string(kMaxCsvFileBytes);
        return false;
    }
    const struct stat before = status;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Grown since it was measured: the limit still holds.
        if (count > kMaxCsvFileBytes - bytes.size()) {
            reason = "is too large: more than " + std::to_string(kMaxCsvFileBytes) + " bytes";
            bytes.clear();
            return false;
        }
        bytes.append(buffer, count);
    }
    if (std::ferror(file.get()) != 0) {
        reason = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    // Written to while it was read: what was read may be neither the old file nor the new.
    struct stat after {};
    if (::fstat(::fileno(file.get()), &after) == 0 &&
        (after.st_size != before.st_size || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
         after.st_mtim.tv_nsec != before.st_mtim.tv_nsec ||
         static_cast<std::size_t>(after.st_size) != bytes.size())) {
        reason = "changed while it was read (it is still being written?): load it again once "
                 "it is complete";
        bytes.clear();
        return false;
    }
    return true;
}

static bool isBlankRow(const CsvRow& cells)
{
    for (const std::string& cell : cells) {
        if (!cell.empty()) {
            return false;
        }
    }
    return true;
}

// Drops the empty cells after the first `columns` cells.
static void dropSurplusEmptyCells(CsvRow& cells, std::size_t columns)
{
    while (cells.size() > columns && cells.back().empty()) {
        cells.pop_back();
    }
}

// The reason a line (valid UTF-8) cannot be read as cells, or empty when it can: a control
// character, or U+FFFE or U+FFFF, which no XML file may hold, so the converted file could not
// be read.
static std::string findLineProblem(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        char text[80];
        if (byte < 0x20 && byte != '\t') {
            std::snprintf(text, sizeof text,
                          "byte %zu is the control character 0x%02X, which cannot be kept", i + 1,
                          byte);
            return text;
        }
        const std::string_view rest = line.substr(i);
        if (rest.compare(0, 3, "\xEF\xBF\xBE") == 0 || rest.compare(0, 3, "\xEF\xBF\xBF") == 0) {
            std::snprintf(text, sizeof text,
                          "byte %zu starts the character U+FFF%c, which cannot be kept", i + 1,
                          rest[2] == '\xBE' ? 'E' : 'F');
            return text;
        }
    }
    return std::string();
}

namespace {

// Checks rows as they come and keeps them.
class RowCollector {
public:
    RowCollector(const std::string& path, CsvRows& rows) : mPath(path), mRows(rows) {}

    bool add(CsvRow cells, std::int32_t line, DataLoadFailure& failure)
    {
        if (mRows.empty()) {
            return addHeader(std::move(cells), line, failure);
        }
        dropSurplusEmptyCells(cells, mRows.front().size());
        if (cells.size() > mRows.front().size()) {
            return fail(line,
                        "the line has " + std::to_string(cells.size()) +
                            " cells, but the header names only " +
                            std::to_string(mRows.front().size()) + " columns",
                        failure);
        }
        if (cells.front().empty()) {
            return fail(line, "the item id (the first cell) is empty", failure);
        }
        const auto [known, added] = mItemLines.emplace(cells.front(), line);
        if (!added) {
            return fail(line,
                        "the item id " + QuoteForMessage(cells.front()) +
                            " is already used on line " + std::to_string(known->second),
                        failure);
        }
        mRows.push_back(std::move(cells));
        return true;
    }

private:
    bool addHeader(CsvRow cells, std::int32_t line, DataLoadFailure& failure)
    {
        dropSurplusEmptyCells(cells, 0);
        if (std::string problem = FindCsvHeaderProblem(cells); !problem.empty()) {
            return fail(line, std::move(problem), failure);
        }
        WarnOfColumnsWithoutTag(cells, mPath, line);
        mRows.push_back(std::move(cells));
        return true;
    }

    bool fail(std::int32_t line, std::string reason, DataLoadFailure& failure)
    {
        failure =
            DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, mPath, line, std::move(reason));
        return false;
    }

    const std::string& mPath;
    CsvRows& mRows;
    std::unordered_map<std::string, std::int32_t> mItemLines;
};

}  // namespace

// Whether a quotation mark is open after `text`, given whether one was open before it: each mark
// switches quoting (a doubled mark inside quotes switches twice).
static bool quoteOpenAfter(std::string_view text, bool openBefore)
{
    const auto marks = std::count(text.begin(), text.end(), '"');
    return (marks % 2 == 1) != openBefore;
}

// The characters other programs end lines with but a CSV line does not (UTF-8): a file ending
// its lines with one of them would be read as one header line, its records glued into it.
struct ForeignLineEnd {
    std::string_view bytes;
    const char* name;
};
static constexpr ForeignLineEnd kForeignLineEnds[] = {
    {"\xC2\x85", "the next-line character U+0085"},
    {"\xE2\x80\xA8", "the line separator U+2028"},
    {"\xE2\x80\xA9", "the paragraph separator U+2029"},
};

// False, with the failure filled in, when the record (starting on physical line `recordLine`,
// its own line breaks as "\n") holds a foreign line end outside quotes: its lines cannot be told
// apart, so it is refused rather than loaded as fewer records than it has. Inside quotes such a
// character is text of the cell.
static bool checkNoForeignLineEnds(std::string_view record, std::int32_t recordLine,
                                   const std::string& path, DataLoadFailure& failure)
{
    bool quoted = false;
    std::int32_t line = recordLine;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == '"') {
            quoted = !quoted;
        } else if (record[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
        if (quoted) {
            continue;
        }
        for (const ForeignLineEnd& end : kForeignLineEnds) {
            if (record.compare(i, end.bytes.size(), end.bytes) == 0) {
                failure = DataLoadFailure::make(
                    DataLoadFailureKind::kBadCsvLine, path, line,
                    "the lines cannot be told apart: byte " + std::to_string(i - lineStart + 1) +
                        " is " + end.name +
                        " outside quotes; lines must end at LF, CRLF or CR (save the file with "
                        "one of them)");
                return false;
            }
        }
    }
    return true;
}

// The length of the line end at `at` in `text`: 2 for "\r\n", 1 for a lone "\n" or "\r", 0
// when no line ends there.
static std::size_t lineEndLength(std::string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return 0;
    }
    if (text[at] == '\r') {
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    }
    return text[at] == '\n' ? 1 : 0;
}

// Splits the text into records: a line ends at "\n", "\r\n" or a lone "\r" (mixed in one file
// too), and a line ends a record unless a quotation mark is open, so a quoted cell may hold line
// breaks (each kept as "\n"). Line numbers count the physical lines; a record's failures name the
// line it starts on.
static bool splitRows(std::string_view text, const std::string& path, CsvRows& rows,
                      DataLoadFailure& failure)
{
    RowCollector collector(path, rows);
    std::string line;
    std::string record;
    bool quoteOpen = false;
    std::int32_t recordLine = 1;
    std::size_t start = 0;
    // The last row taken: whether it ended without a line end, its cells and its line.
    bool lastRowUnended = false;
    std::size_t lastRowCells = 0;
    std::int32_t lastRowLine = 0;
    for (std::int32_t lineNumber = 1; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const bool lineEnded = end < text.size();
        line.assign(text.substr(start, end - start));
        start = end + std::max<std::size_t>(lineEndLength(text, end), 1);
        if (std::string problem = findLineProblem(line); !problem.empty()) {
            failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, lineNumber,
                                            std::move(problem));
            return false;
        }
        const bool continues = quoteOpen;
        quoteOpen = quoteOpenAfter(line, continues);
        if (continues) {
            record += '\n';
            record += line;
        } else {
            record.swap(line);
            recordLine = lineNumber;
        }
        if (quoteOpen) {
            continue;
        }
        if (!checkNoForeignLineEnds(record, recordLine, path, failure)) {
            return false;
        }
        CsvRow cells = SplitCsvCells(record);
        if (isBlankRow(cells)) {
            continue;
        }
        lastRowUnended = !lineEnded;
        lastRowCells = cells.size();
        lastRowLine = recordLine;
        if (!collector.add(std::move(cells), recordLine, failure)) {
            return false;
        }
    }
    if (quoteOpen) {
        failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, recordLine,
                                        "a quotation mark opened in this line is never closed");
        return false;
    }
    if (rows.empty()) {
        failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, 0,
                                        "the file has no header line");
        return false;
    }
    // A file still being written (or cut off) ends in the middle of a row: taken as whole it
    // would load as a smaller catalogue that looks complete. A last row with every cell of the
    // header is whole even without its line end.
    if (rows.size() > 1 && lastRowUnended && lastRowCells < rows.front().size()) {
        failure = DataLoadFailure::make(
            DataLoadFailureKind::kBadCsvLine, path, lastRowLine,
            "the file ends inside this row (no line end, " + std::to_string(lastRowCells) +
                " of the header's " + std::to_string(rows.front().size()) +
                " cells): it looks cut short, or is still being written");
        return false;
    }
    return true;
}

bool ParseCsvFile(const std::string& path, const std::string& encodingName, CsvRows& rows,
                  DataLoadFailure& failure)
{
    rows.clear();
    std::string text;
    std::string reason;
    if (!readFileBytes(path, text, reason)) {
        struct stat status {};
        const bool isThere = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        failure = DataLoadFailure::make(isThere ? DataLoadFailureKind::kFileUnreadable
                                                : DataLoadFailureKind::kFileMissing,
                                        path, 0, reason);
        return false;
    }
    if (!DecodeCsvText(text, encodingName, path, failure)) {
        return false;
    }
    if (!splitRows(text, path, rows, failure)) {
        rows.clear();
        return false;
    }
    return true;
}
