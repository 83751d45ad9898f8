#pragma once

#include <cstdint>
#include <string>

// Turns an XML report into a CSV table and deletes the report. The header row ("ID", "名称" and
// the "name" of every entry of the form "item" that has one) comes from the first format
// definition; one row per record that has a "property", of every "sale-items" block (one per
// record set) in file order: its item id, item name and one cell per column id (the "value" of
// the last child "property" or "sale-item" of that name). Cells are quoted, with double quotes turned into "'" and line breaks dropped;
// UTF-8 without byte-order mark, lines ended by a line feed. A report without a format
// definition has no header row; one without "sale-items" no records.
//
// The report is read as a stream (ReportRowReader) and each row written as its record ends,
// through the host's whole-file writer (WriteWholeFileInCheckedPieces, so its file-system calls)
// into a temporary file that replaces the CSV file only once the whole report was read: the
// memory held does not grow with the records, and a failure leaves the CSV file as it was.
//
// 0 on success. 1 when the report cannot be read or is no XML, or the CSV file cannot be
// written (the report then stays, and the CSV file is as it was: none when there was none).
[[nodiscard]] std::int32_t ConvertReportToCSV(const std::string& reportPath,
                                              const std::string& csvPath);

// Writes the CSV table of the session's report (the report WriteXMLReport writes with the option
// word `reportOptions`) into the file at `csvPath`, straight from the report's walk
// (CSVReportOutput): the bytes ConvertReportToCSV makes of that report, without the report
// being written and read again. Written as above, through a temporary file that replaces the
// CSV file only when complete. 0 on success; 1 when the CSV file cannot be written (it is then
// as it was: none when there was none).
[[nodiscard]] std::int32_t WriteReportCSV(std::uint64_t reportOptions, const std::string& csvPath);
