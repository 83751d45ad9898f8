#pragma once

#include <cstdint>
#include <string>

struct VLOutputPackageSettings;

namespace rpt {
class ReportOutput;
}  // namespace rpt

// Writes the XML report of the session's current data and the front document to the file at
// `path` (UTF-8), with the settings' report option word. The file is opened before the walk:
// 0 when every line was written; 1 when the file cannot be opened or a line or the close fails,
// and then no file is left at the path.
[[nodiscard]] std::int32_t WriteXMLReport(const VLOutputPackageSettings& settings,
                                          const std::string& path);

// Walks the session's current data and the front document as WriteXMLReport does, with the
// report option word, handing every element of the report to `output` instead of writing it.
void WalkSessionReport(std::uint64_t reportOptions, rpt::ReportOutput& output);
