#pragma once

#include "reports/package/ReportRowBuilder.h"

#include <string>

// Reads the rows of the CSV table (see ReportCSV.h) out of a written XML report as a stream, for
// the tests, which hold the table the package writes from the report's walk against it: expat
// reads the file in blocks and each row is handed out as soon as its record ends, so the memory
// held is that of one record whatever the report's size. The header comes from a first pass
// that ends with the format definition; the records from a second pass over the whole file, so
// a report that is no well-formed XML fails even after its records.
//
// Attribute values are read as expat hands them, as any XML reader reads them: entities and
// character references decoded, a tab or line break written raw in a value turned into a space
// (the report writes them as character references, so they come back as they were).

// Hands the report's header rows, then its record rows, to `sink`, in document order. False
// when the file cannot be opened or read ("\"PATH\": REASON"), is no well-formed UTF-8 XML
// ("\"PATH\": line L, column C: DESCRIPTION"), or `sink` refused a row (its reason, and
// `sinkFailed` set).
[[nodiscard]] bool ReadReportRows(const std::string& reportPath, const ReportRowSink& sink,
                                  std::string& error, bool& sinkFailed);
