#include "config/CsvFileReader.h"

#include "config/CsvHeaderCheck.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/strings/EncodingConverter.h"
#include "host/core/strings/StringUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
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
    return true;
}

// The 1-based line that holds the byte at `offset`.
static std::int32_t lineOfOffset(std::string_view text, std::size_t offset)
{
    std::int32_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

// The first line of `text` that is not valid UTF-8, or 0 when all are.
static std::int32_t findInvalidUTF8Line(std::string_view text)
{
    std::size_t start = 0;
    std::int32_t line = 1;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!StringUtils::IsValidUTF8(text.substr(start, end - start))) {
            return line;
        }
        start = end + 1;
        ++line;
    }
    return 0;
}

// A converter from the named encoding to UTF-8; iconv's spellings differ in "-" and "_", so
// both are tried. Null when iconv knows none of them.
static std::unique_ptr<host::EncodingConverter> openConverter(const std::string& name)
{
    std::string dashed = name;
    std::string underscored = name;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '_') {
            dashed[i] = '-';
        } else if (name[i] == '-') {
            underscored[i] = '_';
        }
    }
    for (const std::string& spelling : {name, dashed, underscored}) {
        if (auto converter = host::EncodingConverter::Open(spelling, "UTF-8")) {
            return converter;
        }
    }
    return nullptr;
}

// Makes `text` UTF-8. The line of a failure counts the lines of the original bytes.
static bool decodeText(std::string& text, const std::string& encodingName, const std::string& path,
                       DataLoadFailure& failure)
{
    std::string name = encodingName;
    if (name.empty()) {
        name = host::HostEnvironment::GetActiveSettings().mPlatformEncoding;
    }
    if (host::EncodingConverter::IsUTF8Name(name)) {
        if (const std::int32_t line = findInvalidUTF8Line(text); line > 0) {
            failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, line,
                                            "the line is not valid UTF-8 text: save the "
                                            "file as UTF-8, or name its encoding in "
                                            "vlEncodeDef.conf beside it, e.g. Windows-1252");
            return false;
        }
        return true;
    }
    std::unique_ptr<host::EncodingConverter> converter = openConverter(name);
    if (converter == nullptr) {
        const std::string reason =
            "vlEncodeDef.conf names the encoding \"" + name + "\", which is not known";
        (void)TraceLog::instance().write(kTraceLevelError, "CSV: \"%s\": %s", path.c_str(),
                                         reason.c_str());
        failure = DataLoadFailure::make(DataLoadFailureKind::kUnknownEncoding, path, 0, reason);
        return false;
    }
    std::string decoded;
    if (converter->Convert(text, decoded)) {
        text = std::move(decoded);
        return true;
    }
    // Find the line that does not convert, so the user can mend it. In an encoding whose line
    // feed is not one byte (UTF-16) every line may convert alone: then the whole text's error
    // stands.
    const std::string wholeTextError = converter->GetErrorText();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string ignored;
        if (!converter->Convert(std::string_view(text).substr(start, end - start), ignored)) {
            failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path,
                                            lineOfOffset(text, start), converter->GetErrorText());
            return false;
        }
        start = end + 1;
    }
    failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, 0, wholeTextError);
    return false;
}

static bool skipByteOrderMark(std::string& text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
        return true;
    }
    return false;
}

// The encoding of a file that starts with the UTF-8 byte order mark: the mark says the text is
// UTF-8, which wins over another encoding that the settings name (a spreadsheet saved the file as
// UTF-8 in a folder whose other files are not); a warning names the setting it overrules.
static std::string encodingOfMarkedText(const std::string& encodingName, const std::string& path)
{
    const std::string named = encodingName.empty()
                                  ? host::HostEnvironment::GetActiveSettings().mPlatformEncoding
                                  : encodingName;
    if (host::EncodingConverter::IsUTF8Name(named)) {
        return named;
    }
    (void)TraceLog::instance().write(
        kTraceLevelWarn,
        "CSV: \"%s\": the file starts with a UTF-8 byte order mark, so it is read as UTF-8, "
        "not as \"%s\" as vlEncodeDef.conf beside it says; the setting is for the folder's "
        "files without the mark",
        path.c_str(), named.c_str());
    return "UTF-8";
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
                        "the item id \"" + cells.front() + "\" is already used on line " +
                            std::to_string(known->second),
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

// Splits the text into records: a line ends a record unless a quotation mark is open, so a
// quoted cell may hold line breaks (as "\n"; every "\r" is dropped). Line numbers count the
// physical lines; a record's failures name the line it starts on.
static bool splitRows(std::string_view text, const std::string& path, CsvRows& rows,
                      DataLoadFailure& failure)
{
    RowCollector collector(path, rows);
    std::string line;
    std::string record;
    bool quoteOpen = false;
    std::int32_t recordLine = 1;
    std::size_t start = 0;
    for (std::int32_t lineNumber = 1; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        line.assign(text.substr(start, end - start));
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        start = end + 1;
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
        CsvRow cells = SplitCsvCells(record);
        if (isBlankRow(cells)) {
            continue;
        }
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
    return true;
}

bool ParseCsvFile(const std::string& path, const std::string& encodingName, CsvRows& rows,
                  DataLoadFailure& failure)
{
    rows.clear();
    std::string text;
    std::string reason;
    if (!readFileBytes(path, text, reason)) {
        failure = DataLoadFailure::make(DataLoadFailureKind::kFileMissing, path, 0, reason);
        return false;
    }
    const std::string encoding =
        skipByteOrderMark(text) ? encodingOfMarkedText(encodingName, path) : encodingName;
    if (!decodeText(text, encoding, path, failure)) {
        return false;
    }
    // A converter may hand the byte order mark of a Unicode encoding on as U+FEFF.
    skipByteOrderMark(text);
    if (!splitRows(text, path, rows, failure)) {
        rows.clear();
        return false;
    }
    return true;
}
