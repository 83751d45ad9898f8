#pragma once

#include "reports/package/ReportRowBuilder.h"

#include <cstdint>
#include <functional>
#include <string>

// The CSV table of an XML report. The header row ("ID", "名称" and the "name" of every entry of
// the form "item" that has one) comes from the first format definition; one row per record that
// has a "property", of every "sale-items" block (one per record set) in report order: its item
// id, item name and one cell per column id (the "value" of the last child "property" or
// "sale-item" of that name). Cells are quoted, with double quotes turned into "'" and line breaks
// dropped; UTF-8 without byte-order mark, lines ended by a line feed. A report without a format
// definition has no header row; one without "sale-items" no records.

// Writes the CSV table of the session's report (the report WriteXMLReport writes with the option
// word `reportOptions`) into the file at `csvPath`, straight from the report's walk
// (CSVReportOutput), without the report being written and read again. 0 on success; 1 when the
// CSV file cannot be written (it is then as it was: none when there was none).
[[nodiscard]] std::int32_t WriteReportCSV(std::uint64_t reportOptions, const std::string& csvPath);

// Hands the table's rows to the sink, in order; false, with its reason, when they cannot all be
// made. `sinkFailed` says when the sink refused one (the reason is then the sink's).
using ProduceReportRows =
    std::function<bool(const ReportRowSink& sink, std::string& error, bool& sinkFailed)>;

// Writes each row `produceRows` hands out as a line of the file at `csvPath` as it is made,
// through the host's whole-file writer (WriteWholeFileInCheckedPieces, so its file-system calls):
// into a temporary file that replaces the CSV file only once every row is written, so the memory
// held does not grow with the rows and a failure leaves the CSV file as it was. False, with
// `error` ("cannot write \"PATH\": REASON"), when it is not written; `rowsError` is then set to
// the rows' own error when they, not the file, failed.
[[nodiscard]] bool WriteCSVRows(const ProduceReportRows& produceRows, const std::string& csvPath,
                                std::string& error, std::string& rowsError);

// Tells why the CSV file is not written, to the trace log and the host's problems ("the CSV file
// is not written: PROBLEM"): the package has no alert of its own. Always 1.
std::int32_t ReportCSVNotWritten(const std::string& problem);
