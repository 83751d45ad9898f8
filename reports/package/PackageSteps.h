#pragma once

#include <cstdint>
#include <string>

// The steps of an output package that reach outside the plug-in: the host's export providers
// and the zip program.

// The export formats of the host's providers.
inline constexpr const char* kPDFExportFormat = "Adobe PDF";
inline constexpr const char* kJPEGExportFormat = "JPEG";

// Exports the front document (utils 0x1D03E) with the active selection as target to `path`,
// through the first export provider (service 0x16303, in registry order) that can export the
// format; no other is asked. 0 when that provider succeeded and the file exists; 1 (logged)
// without a front document, when no provider can export the format, or when the export failed
// (a file that stood at the path before does not count).
[[nodiscard]] std::int32_t ExportFrontDocument(const std::string& format, const std::string& path);

// Moves the files of the stamp folder whose names do not begin with "." into the archive
// `archivePath`, without folder parts or folder entries, through the host's process runner
// with an argument vector (never a shell):
//     zip -D -j -m -q <archive> -- <entries in name order>
// ("--" ends zip's options only after the archive's name; the archive's path is absolute).
// The archive is built beside the stamp folder and renamed over `archivePath` only when zip
// succeeded, so an older archive there is replaced, not added to. 0 on success; otherwise the
// exit code (127 when zip is missing, 128 + the signal), or 1 when the folder cannot be read or
// the archive not put in place; every failure is logged.
[[nodiscard]] std::int32_t ZipStampFolder(const std::string& stampFolder,
                                          const std::string& archivePath);
