#pragma once

#include "config/CsvFileReader.h"

#include <map>
#include <string>

// Writes the rows of a CSV data file (row 0 the header) as an edition data file, UTF-8 with an
// XML declaration naming "utf-8", one element a line (EmitEditionElements tells which), indented
// by two blanks per level. Attribute values are escaped (& < > ", and the tab and line breaks as
// character references, so that they read back as they were). No rows: nothing is written and
// the answer is false. The file is written whole through the host's whole-file writer
// (host::WriteWholeFile): when it cannot be written the answer is false, `errorText` says
// "cannot write \"PATH\": REASON", and the file at `path` is as it was (nothing half-written).
[[nodiscard]] bool WriteEditionXml(const std::string& path, const CsvRows& rows,
                                   const std::map<std::string, std::string>& imageFieldNames,
                                   std::string& errorText);
