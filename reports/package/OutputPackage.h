#pragma once

#include "reports/package/VLOutputPackageSettings.h"

#include <cstdint>
#include <string>

// Writes the output package of the front document into `folder` (UTF-8, kept as given) under
// the base name `name` (one path component), as the switches ask:
//     [0] the XML report          name.xml
//     [5] the CSV table            name.csv (from a report written for it, [6] with all data)
//     [8] the PDF export           name.pdf
//     [9] the JPEG export          name.jpg
//     [10] a zip archive of all    name.zip, alone in place of the others
// The files of the CSV step and those to be zipped are made in a stamp folder of their own
// (StampFolder), removed with its content on every way out.
//
// 0 when every step asked for succeeded; 1 when no step was asked for or the name is no single
// path component (nothing written then). The first failing step ends the package with its
// non-zero result: a report or CSV file that cannot be written, an export no provider makes or
// whose provider fails, a zip that fails (its exit code), a local time or stamp folder that
// cannot be had. Never throws; every failure is logged.
[[nodiscard]] std::int32_t WriteOutputPackage(const VLOutputPackageSettings& settings,
                                              const std::string& folder, const std::string& name);
