#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <string>
#include <string_view>

class IDataBase;

// A database kept in a file (documents, the session's workspace): a header, that is the kind's
// magic text and the format version as an int32, then the database as IDataBase::Write writes
// it: in version 3 framed in placed checksummed blocks (ChecksummedBlocks.h: a block count,
// each block's checksum bound to its index), in version 2 in blocks checked each alone, in
// version 1, which older files have, as it is. Paths are POSIX paths. Both functions answer
// kFailure with a message that names the file.
namespace host {

constexpr int32 kPlainDataBaseFileVersion = 1;
constexpr int32 kChecksummedDataBaseFileVersion = 2;
constexpr int32 kPlacedBlocksDataBaseFileVersion = 3;
constexpr int32 kDataBaseFileVersion = kPlacedBlocksDataBaseFileVersion;

// The largest database file read (1 GiB): a document or workspace holds far less; a larger
// file is refused by its size before it is read.
constexpr std::size_t kMaxDataBaseFileBytes = std::size_t{1} << 30;

// Writes through WriteWholeFile, so a write that fails or is cut short leaves the file that was
// there as it was. Files are written in kDataBaseFileVersion; `version` 1 or 2 writes an older
// format (for tests of files made before checksums or before placed blocks).
[[nodiscard]] ErrorCode WriteDataBaseFile(const IDataBase& db, const std::string& path,
                                          std::string_view magic, std::string& error,
                                          int32 version = kDataBaseFileVersion);

// Reads a file written with the same magic into `db`, which must be new; on failure the caller
// discards `db`, which may hold part of the file. A folder, device or fifo is refused unread
// (ReadWholeFile); so is a file whose header is not of this kind and version, read before the
// rest, and a file larger than kMaxDataBaseFileBytes ("too large"). A block whose checksum does
// not match (damaged, or out of its place) is refused before anything is read, naming the
// block. A file truncated, with blocks missing, or with bytes after the database is refused. The problems reading its objects
// reports (ObjectModel::ReportProblem) start with the file's quoted path.
[[nodiscard]] ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path,
                                         std::string_view magic, std::string& error);

// What kept a file from being read: its content (damage: another kind, a bad header, too
// large, a block that does not match) or its access (it cannot be opened or read, or it is not
// a regular file), which says nothing about the file and must leave it where it is.
enum class DataBaseFileProblemKind { kNone, kDamaged, kNotReadable };

// The same, saying which of the two stopped the read.
[[nodiscard]] ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path,
                                         std::string_view magic, std::string& error,
                                         DataBaseFileProblemKind& problem);

}  // namespace host
