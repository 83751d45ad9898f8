#pragma once

#include "host/core/base/Types.h"

#include <string>
#include <string_view>

class IDataBase;

// A database kept in a file (documents, the session's workspace): a header, that is the kind's
// magic text and the format version as an int32, then the database as IDataBase::Write writes
// it: in version 2 framed in checksummed blocks (ChecksummedBlocks.h), in version 1, which
// older files have, as it is. Paths are POSIX paths. Both functions answer kFailure with a
// message that names the file.
namespace host {

constexpr int32 kPlainDataBaseFileVersion = 1;
constexpr int32 kChecksummedDataBaseFileVersion = 2;
constexpr int32 kDataBaseFileVersion = kChecksummedDataBaseFileVersion;

// Writes through WriteWholeFile, so a write that fails or is cut short leaves the file that was
// there as it was. Files are written in kDataBaseFileVersion; `version` 1 writes the older
// format (for tests of files made before checksums).
[[nodiscard]] ErrorCode WriteDataBaseFile(const IDataBase& db, const std::string& path,
                                          std::string_view magic, std::string& error,
                                          int32 version = kDataBaseFileVersion);

// Reads a file written with the same magic into `db`, which must be new; on failure the caller
// discards `db`, which may hold part of the file. A folder, device or fifo is refused unread
// (ReadWholeFile). A block whose checksum does not match is refused before anything is read,
// naming the block. A file of another kind, of another version,
// truncated, or with bytes after the database is refused. The problems reading its objects
// reports (ObjectModel::ReportProblem) start with the file's quoted path.
[[nodiscard]] ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path,
                                         std::string_view magic, std::string& error);

}  // namespace host
