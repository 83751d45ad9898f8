/*
 * Checks files by their type before their content. whyNotARegularFile uses stat alone.
 * readSmallFile opens first and then asks fstat about the open descriptor, so the type and size it
 * checks belong to the very file it reads. Both give the same two texts for a folder and for any
 * other non-regular file.
 */
#include "dataengine/util/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

std::string whyNotARegularFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    if (S_ISREG(status.st_mode)) {
        return std::string();
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder, not a file";
    }
    return "it is not a regular file (a device, fifo or socket)";
}

SmallFileReadKind readSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                                std::string& reason)
{
    bytes.clear();
    reason.clear();
    // O_NONBLOCK keeps the open of a fifo from waiting for a writer; the fifo is then refused by
    // the type check below.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return errno == ENOENT ? SmallFileReadKind::kMissing : SmallFileReadKind::kNotReadable;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? "it is a folder, not a file"
                                         : "it is not a regular file (a device, fifo or socket)";
        ::close(descriptor);
        return SmallFileReadKind::kNotReadable;
    }
    // The size from fstat refuses a large file before any byte is read. For example, a
    // 2000000-byte file with maxBytes 1048576 gives "too large: 2000000 bytes, at most 1048576".
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        reason = "too large: " + std::to_string(status.st_size) + " bytes, at most " +
                 std::to_string(maxBytes);
        ::close(descriptor);
        return SmallFileReadKind::kTooLarge;
    }
    char block[16384];
    for (;;) {
        const ssize_t count = ::read(descriptor, block, sizeof block);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            reason = std::strerror(errno);
            ::close(descriptor);
            bytes.clear();
            return SmallFileReadKind::kNotReadable;
        }
        if (count == 0) {
            break;
        }
        // Checked again while reading, since the file can grow after fstat. bytes.size() never
        // passes maxBytes, so the subtraction cannot wrap.
        if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) {
            reason = "too large: more than " + std::to_string(maxBytes) + " bytes";
            ::close(descriptor);
            bytes.clear();
            return SmallFileReadKind::kTooLarge;
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return SmallFileReadKind::kRead;
}
