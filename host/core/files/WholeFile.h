#pragma once

#include "host/core/base/Types.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Whole files written so that nothing is lost and read so that nothing hangs or aborts. Paths
// are POSIX paths; every message names the file in double quotes with the system's reason.
namespace host {

// The temporary file a write of `path` goes through: "<path>.saving", in the target's folder
// so that the final rename never crosses file systems.
std::string GetSavingPathFor(const std::string& path);

// Replaces the file at `path` with `bytes`: writes them into the temporary file, syncs it to
// the disk, renames it over `path` and syncs the folder, so that neither a failure nor a crash
// or power loss at any moment leaves less than the previous file or the new one under the
// name. A left-over temporary file of an interrupted earlier write is removed first. The new
// file keeps the permissions of the one it replaces. On failure the file at `path` is as it
// was, the temporary file is gone and `error` says "cannot write \"PATH\": REASON". The calls
// go through the active environment's FileSystemCalls.
[[nodiscard]] ErrorCode WriteWholeFile(const std::string& path, std::string_view bytes,
                                       std::string& error);

// Writes a file through a library that writes by name: `produce` writes the file at the
// temporary path it is given and answers false, with its reason, when it cannot. Otherwise as
// WriteWholeFile.
using ProduceFile = std::function<bool(const std::string& temporaryPath, std::string& reason)>;
[[nodiscard]] ErrorCode WriteWholeFileWith(const std::string& path, const ProduceFile& produce,
                                           std::string& error);

// Empty when `path` names a regular file (links followed); otherwise why it cannot be read as
// one: "\"PATH\" is a folder, not a file", "... is not a regular file (a device, fifo or
// socket)", or "\"PATH\": REASON" when it cannot be looked at.
std::string DescribeNotRegularFile(const std::string& path);
bool IsRegularFile(const std::string& path);

// Reads the regular file at `path` whole into `bytes`. A folder, device, fifo or socket is
// refused without being read (a fifo is never waited on); so is a file that cannot be opened
// or read, with `error` naming the file and the reason.
[[nodiscard]] ErrorCode ReadWholeFile(const std::string& path, std::string& bytes,
                                      std::string& error);

// Opens the regular file at `path` for reading in binary ("rb"); null, with `error` naming the
// file and the reason, for a folder, device, fifo or socket (a fifo is never waited on) or a
// file that cannot be opened. The caller closes the stream.
std::FILE* OpenRegularFileForReading(const std::string& path, std::string& error);

// Adds a file the host or a plug-in could not write or read to the running host's problems
// (Host::GetProblems), for failures no alert shows; without a running host it goes to standard
// error.
void ReportFileProblem(const std::string& problem);

}  // namespace host
