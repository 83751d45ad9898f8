/*
 * Checks the header row of a CSV data file in two ways: a hard check that yields a reason text for
 * the caller's failure, and a soft one that only writes warnings to the trace log and lets the
 * load go on. Both skip nothing but their own ranges of cells, and neither changes the header.
 */
#include "config/CsvHeaderCheck.h"

#include "config/FieldTagNames.h"
#include "dataengine/util/MessageQuote.h"
#include "dataengine/util/TraceLog.h"

// The two columns every CSV data file starts with: item id and item name.
static constexpr std::size_t kFixedColumnCount = 2;

std::string FindCsvHeaderProblem(const CsvRow& header)
{
    if (header.size() >= kFixedColumnCount) {
        return std::string();
    }
    std::string reason = "the header has " + std::to_string(header.size()) +
                         " cell(s), but needs at least two (item id and item name)";
    // Only one cell can point to semicolons: without commas the whole line, e.g. "id;name;price",
    // lands in a single cell, so a ';' in it suggests the wrong separator.
    if (header.size() == 1 && header.front().find(';') != std::string::npos) {
        reason += ": the file seems to be separated by semicolons, but the cells of a CSV data "
                  "file are separated by commas; export it with commas";
    }
    return reason;
}

void WarnOfColumnsWithoutTag(const CsvRow& header, const std::string& path, std::int32_t line)
{
    // Starts at the third column, so a header of exactly two cells logs nothing.
    for (std::size_t column = kFixedColumnCount; column < header.size(); ++column) {
        const std::string& name = header[column];
        if (MakesFieldTag(name)) {
            continue;
        }
        (void)TraceLog::instance().write(
            kTraceLevelWarn,
            "CSV: \"%s\": line %d: the column %s names no data field's tag "
            "(%s is no XML name), so its fields cannot be inserted or tagged; rename the "
            "column, e.g. to %s",
            path.c_str(), static_cast<int>(line), QuoteForMessage(name).c_str(),
            QuoteForMessage(FieldTagOf(name)).c_str(),
            QuoteForMessage(SuggestTaggableName(name)).c_str());
    }
}
