#pragma once

#include "host/core/Types.h"

#include <string>
#include <string_view>

class IDataBase;

// A database kept in a file (documents, the session's workspace): a header, that is the kind's
// magic text and the format version as an int32, then the database as IDataBase::Write writes
// it. Paths are POSIX paths. Both functions answer kFailure with a message that names the file.
namespace host {

constexpr int32 kDataBaseFileVersion = 1;

// Writes next to `path` first and then replaces `path`, so a write that fails leaves the file
// that was there as it was.
[[nodiscard]] ErrorCode WriteDataBaseFile(const IDataBase& db, const std::string& path,
                                          std::string_view magic, std::string& error);

// Reads a file written with the same magic into `db`, which must be new; on failure the caller
// discards `db`, which may hold part of the file. A file of another kind, of another version,
// truncated, or with bytes after the database is refused. The problems reading its objects
// reports (ObjectModel::ReportProblem) start with the file's quoted path.
[[nodiscard]] ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path,
                                         std::string_view magic, std::string& error);

} // namespace host
