#pragma once

#include <cstdint>
#include <string>

// The steps of an output package that reach outside the plug-in: the host's export providers
// and the zip archive.

// The export formats of the host's providers.
inline constexpr const char* kPDFExportFormat = "Adobe PDF";
inline constexpr const char* kJPEGExportFormat = "JPEG";

// Exports the front document (utils 0x1D03E) with the active selection as target to `path`,
// through the first export provider (service 0x16303, in registry order) that can export the
// format; no other is asked. 0 when that provider succeeded and the file exists; 1 (logged)
// without a front document, when no provider can export the format, or when the export failed
// (a file that stood at the path before does not count). The failure names `namedPath` when one
// is given (the package's archive, for a file exported into its scratch folder), with the
// system's reason when the host's writer gave one; the writer's own problem with the scratch
// file is then not reported.
[[nodiscard]] std::int32_t ExportFrontDocument(const std::string& format, const std::string& path,
                                               const std::string& namedPath = std::string());

// Moves the regular files of the stamp folder whose names do not begin with "." into the
// archive `archivePath`, in name order, without folder parts or folder entries (what "zip -D -j
// -m" makes): the archive is built in memory (ZipArchive.h) and written through the host's
// whole-file writer, so an older archive there is replaced whole, never added to, and stays as
// it was when the new one cannot be made or written. The files are removed only once the
// archive is in place. 0 on success; 1, logged with the file and the reason and added to the
// host's problems, when the folder cannot be read, the archive not made or not written, or a
// file not removed.
[[nodiscard]] std::int32_t ZipStampFolder(const std::string& stampFolder,
                                          const std::string& archivePath);
