#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

// Header-only, so that tests which do not link the test kit (the data engine's) count reads the
// same way.
namespace host {

// The bytes a process has read through read-like system calls so far ("rchar" of
// /proc/PID/io: files, pipes and sockets alike, a hole of a sparse file included); `pid` 0 for
// this process. Answers nothing when the count cannot be read (no such process, no /proc, no
// "rchar" line), so that a check built on it fails rather than passes on a count never taken.
inline std::optional<std::uint64_t> BytesReadByProcess(int pid = 0)
{
    const std::string path =
        pid == 0 ? std::string("/proc/self/io") : "/proc/" + std::to_string(pid) + "/io";
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // The counts are a few short lines; "rchar" is the first.
    char text[512];
    const ssize_t count = ::read(descriptor, text, sizeof text - 1);
    (void)::close(descriptor);
    if (count <= 0) {
        return std::nullopt;
    }
    text[count] = '\0';
    const char* found = std::strstr(text, "rchar:");
    if (found == nullptr) {
        return std::nullopt;
    }
    char* end = nullptr;
    const std::uint64_t bytes = std::strtoull(found + 6, &end, 10);
    if (end == found + 6) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace host
