#pragma once

#include <string>

// The Excel difference report of one record set: every record of the session data beside the
// same record as the front document holds it (the managed records of the last document check),
// cell by cell, coloured by difference, in a workbook of two sheets (a legend, then the
// records). With `allRecords` false, records whose two rows agree are left out.
//
// True when the workbook was written to the UTF-8 path. False, with the reason in `errorText`
// (when given) and in the trace log, when there is nothing to write (no session data, no data
// manager or no record in the set) and when the workbook cannot be written; no file is then
// left at the path.
[[nodiscard]] bool WriteExcelDiffReport(const std::string& path, const std::string& recordSetName,
                                        bool allRecords, std::string* errorText = nullptr);
