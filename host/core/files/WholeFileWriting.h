#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/SavingFiles.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Whole files written so that nothing is lost: each write goes to a temporary file of its own,
// synced, then renamed over the file it replaces. Paths are POSIX paths; every message names
// the file in double quotes with the system's reason.
namespace host {

// Replaces the file at `path` with `bytes`: writes them into a temporary file of its own,
// opened exclusively, syncs it to the disk, renames it over `path` and syncs the folder, so
// that neither a failure nor a crash or power loss at any moment leaves less than the previous
// file or the new one under the name, and two writers of one path leave one whole version.
// Temporary files of earlier writes of the path whose process is gone are removed first; those
// of a process still running are left to it. A path held by anything but a regular file (a
// folder, fifo, device, socket or link) is never replaced. The new file keeps the permissions
// of the one it replaces. On failure the file at `path` is as it was, the temporary file is
// gone and `error` says "cannot write \"PATH\": REASON". A file renamed into place whose folder
// cannot be synced after is written (kSuccess), with a problem of the host that says its
// folder's entry may not survive a crash. Each write notes its outcome (WriteOutcomes.h) under
// `path`. The calls go through the active environment's FileSystemCalls.
[[nodiscard]] ErrorCode WriteWholeFile(const std::string& path, std::string_view bytes,
                                       std::string& error);

// Writes a file through a library that writes by name: `produce` writes the file at the
// temporary path it is given and answers false, with its reason, when it cannot. Otherwise as
// WriteWholeFile.
using ProduceFile = std::function<bool(const std::string& temporaryPath, std::string& reason)>;
[[nodiscard]] ErrorCode WriteWholeFileWith(const std::string& path, const ProduceFile& produce,
                                           std::string& error);

// Writes a file whose bytes are made piece by piece: `produce` hands them to the `put` it is
// given, in order, each as it is made; they are gathered into writes of kWholeFilePieceBytes, so
// the file is never held whole in memory. `put` answers false once a write failed, and every
// later piece is dropped, so `produce` may stop there. Otherwise as WriteWholeFile with the
// bytes put, one after the other.
inline constexpr std::size_t kWholeFilePieceBytes = 1 << 16;
using PutFilePiece = std::function<bool(std::string_view piece)>;
using ProducePieces = std::function<void(const PutFilePiece& put)>;
[[nodiscard]] ErrorCode WriteWholeFileInPieces(const std::string& path,
                                               const ProducePieces& produce, std::string& error);
// The same, for a `produce` that can find that what it made is not a whole file: it answers false,
// with its reason, and the file at `path` stays as it was ("cannot write \"PATH\": REASON").
using ProduceCheckedPieces = std::function<bool(const PutFilePiece& put, std::string& reason)>;
[[nodiscard]] ErrorCode WriteWholeFileInCheckedPieces(const std::string& path,
                                                      const ProduceCheckedPieces& produce,
                                                      std::string& error);

}  // namespace host
