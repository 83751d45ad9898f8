#pragma once

#include "config/CsvFileReader.h"

#include <cstdint>
#include <string>

// What the header line of a CSV data file is checked for before its rows are converted.

// Why the header cannot start a CSV data file, or empty when it can: it needs two cells (item
// id and item name). A header of one cell that holds ";" is most likely a spreadsheet's export
// separated by semicolons, and the reason says so.
std::string FindCsvHeaderProblem(const CsvRow& header);

// Writes one warning to the trace log for each column (from the third on, the fields) whose
// name makes no tag for its data fields (see FieldTagNames.h), naming the file, the header's
// line, the column and what to rename it to. The file still loads: its fields can be bound,
// only not given elements of their own.
void WarnOfColumnsWithoutTag(const CsvRow& header, const std::string& path, std::int32_t line);
