#pragma once

#include <cstddef>
#include <string>

// Empty when `path` names a regular file (links followed); otherwise why the data engine does
// not read it: "it is a folder, not a file", "it is not a regular file (a device, fifo or
// socket)" or the system's reason when it cannot be looked at. Readers ask first, so that a
// folder is refused with a message and a fifo is never waited on.
std::string whyNotARegularFile(const std::string& path);

// How reading a small file whole went.
enum class SmallFileReadKind {
    kRead,
    kMissing,      // nothing at the path
    kTooLarge,     // larger than the reader takes: refused by its size, nothing read
    kNotReadable,  // there, but not a regular file or not readable (permission, a failing disk)
};

// Reads the regular file at `path` whole into `bytes` when it holds at most `maxBytes`;
// otherwise `bytes` is empty and `reason` says why ("too large: N bytes, at most M", "it is not
// a regular file ...", the system's reason). A fifo is never waited on; time and memory stay
// within the limit whatever the file's size.
SmallFileReadKind readSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                                std::string& reason);
