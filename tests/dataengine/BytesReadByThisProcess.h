#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The bytes this process has read through read-like system calls so far ("rchar" of
// /proc/self/io, a hole of a sparse file included), for tests that show a file was refused
// without being read; 0 when the count cannot be read.
inline std::uint64_t BytesReadByThisProcess()
{
    const int descriptor = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return 0;
    }
    char text[512];
    const ssize_t count = ::read(descriptor, text, sizeof text - 1);
    (void)::close(descriptor);
    if (count <= 0) {
        return 0;
    }
    text[count] = '\0';
    const char* found = std::strstr(text, "rchar:");
    return found != nullptr ? std::strtoull(found + 6, nullptr, 10) : 0;
}
