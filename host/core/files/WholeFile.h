#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/SavingFiles.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Whole files written so that nothing is lost and read so that nothing hangs or aborts. Paths
// are POSIX paths; every message names the file in double quotes with the system's reason.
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

// Empty when `path` names a regular file (links followed); otherwise why it cannot be read as
// one: "\"PATH\" is a folder, not a file", "... is not a regular file (a device, fifo or
// socket)", or "\"PATH\": REASON" when it cannot be looked at.
std::string DescribeNotRegularFile(const std::string& path);
bool IsRegularFile(const std::string& path);

// Why what is at `path` must stay as it is rather than be replaced by a new file: it is there
// but cannot be read for a reason other than its content (the system's reason, such as
// "Permission denied" or "Input/output error"; "it is a link, not a regular file"; "it is a
// folder, not a regular file"; "it is not a regular file (a device, fifo or socket)"). Empty
// when nothing is there or it is a regular file that opens for reading. The open goes through
// the active environment's FileSystemCalls.
std::string DescribeUnreadableEntry(const std::string& path);

// Reads the regular file at `path` whole into `bytes`, when it holds at most `maxBytes`
// (the largest file of its kind a reader takes). A folder, device, fifo or socket is refused
// without being read (a fifo is never waited on); so is a larger file, by its size before
// anything is read ("\"PATH\" is too large: N bytes, at most M"), and a file that cannot be
// opened or read, with `error` naming the file and the reason. Time and memory stay within
// the limit whatever the file's size; a file that grows while it is read is refused too.
[[nodiscard]] ErrorCode ReadWholeFile(const std::string& path, std::string& bytes,
                                      std::string& error, std::size_t maxBytes);

// Why a file of `size` bytes is refused by a reader that takes at most `maxBytes`:
// "\"PATH\" is too large: SIZE bytes, at most MAX".
std::string DescribeTooLarge(const std::string& path, std::uint64_t size, std::size_t maxBytes);

// Opens the regular file at `path` for reading in binary ("rb"); null, with `error` naming the
// file and the reason, for a folder, device, fifo or socket (a fifo is never waited on) or a
// file that cannot be opened. The caller closes the stream.
std::FILE* OpenRegularFileForReading(const std::string& path, std::string& error);

// Adds a file the host or a plug-in could not write or read to the running host's problems
// (Host::GetProblems), for failures no alert shows; without a running host it goes to standard
// error.
void ReportFileProblem(const std::string& problem);

}  // namespace host
