#pragma once

#include <cstdint>
#include <string>

// For the tests: turns a written XML report into the CSV table (ReportCSV.h says which rows)
// and deletes the report, so that the table the package writes from the report's walk can be
// held against the one a reader of the report makes. The report is read as a stream
// (ReportRowReader) and each row written as its record ends, as the package writes its table
// (WriteCSVRows).
//
// 0 on success. 1 when the report cannot be read or is no XML, or the CSV file cannot be
// written (the report then stays, and the CSV file is as it was: none when there was none);
// the host's problems say why.
[[nodiscard]] std::int32_t ConvertReportToCSV(const std::string& reportPath,
                                              const std::string& csvPath);
