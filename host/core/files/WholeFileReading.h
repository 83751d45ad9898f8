#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Whole files read so that nothing hangs or aborts: what is no regular file is refused without
// being read (a fifo is never waited on), and so is a file larger than its reader takes. Paths
// are POSIX paths; every message names the file in double quotes with the system's reason.
namespace host {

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

}  // namespace host
