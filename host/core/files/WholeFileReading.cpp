/*
 * Checks and reads regular files, opening them through the active environment's FileSystemCalls.
 * Each reader opens first, then runs fstat on the open descriptor and lets describeKind reject
 * anything but a regular file, so the file checked is the file read. ReadWholeFile loads the whole
 * content into a string within a byte limit, and OpenRegularFileForReading hands the checked
 * descriptor to a stdio stream. The Describe functions answer an empty text for a usable file and
 * a reason otherwise.
 */
#include "host/core/files/WholeFileReading.h"

#include "host/core/files/FileProblems.h"
#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

// The answer is empty for a regular file and otherwise a sentence naming the path and its kind, so
// callers use it as both the test and the error.
static std::string describeKind(const std::string& path, mode_t mode)
{
    if (S_ISREG(mode)) {
        return "";
    }
    if (S_ISDIR(mode)) {
        return QuotedPath(path) + " is a folder, not a file";
    }
    return QuotedPath(path) + " is not a regular file (a device, fifo or socket)";
}

std::string DescribeNotRegularFile(const std::string& path)
{
    struct stat status {};
    // stat follows links, so a link to a regular file passes here, unlike in
    // DescribeUnreadableEntry.
    if (::stat(path.c_str(), &status) != 0) {
        return QuotedPath(path) + ": " + std::strerror(errno);
    }
    return describeKind(path, status.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    return !path.empty() && DescribeNotRegularFile(path).empty();
}

std::string DescribeUnreadableEntry(const std::string& path)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        // A missing entry answers empty, just like a readable file. The reasons here do not name
        // the path.
        return errno == ENOENT ? std::string() : std::strerror(errno);
    }
    if (S_ISLNK(entry.st_mode)) {
        return "it is a link, not a regular file";
    }
    if (S_ISDIR(entry.st_mode)) {
        return "it is a folder, not a regular file";
    }
    if (!S_ISREG(entry.st_mode)) {
        return "it is not a regular file (a device, fifo or socket)";
    }
    FileSystemCalls& fileCalls = ActiveFileSystemCalls();
    // O_NOFOLLOW makes the open fail on a link put there after lstat, and O_NONBLOCK keeps it from
    // waiting. The descriptor is closed at once, because only whether it opens is asked.
    const int descriptor =
        fileCalls.OpenForReading(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    (void)fileCalls.Close(descriptor);
    return std::string();
}

std::string DescribeTooLarge(const std::string& path, std::uint64_t size, std::size_t maxBytes)
{
    return QuotedPath(path) + " is too large: " + std::to_string(size) + " bytes, at most " +
           std::to_string(maxBytes);
}

ErrorCode ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                        std::size_t maxBytes)
{
    // Cleared first, so that every failure leaves bytes empty.
    bytes.clear();
    // Non-blocking, so that opening a fifo does not wait for a writer; the kind is checked on
    // what was opened, so nothing can be swapped in between.
    FileSystemCalls& fileCalls = ActiveFileSystemCalls();
    const int descriptor =
        fileCalls.OpenForReading(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
        return kFailure;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
        (void)fileCalls.Close(descriptor);
        return kFailure;
    }
    error = describeKind(path, status.st_mode);
    // The kind check runs first, so a folder is never reported as too large.
    if (error.empty() && static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        error = DescribeTooLarge(path, static_cast<std::uint64_t>(status.st_size), maxBytes);
    }
    if (!error.empty()) {
        (void)fileCalls.Close(descriptor);
        return kFailure;
    }
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[65536];
    for (;;) {
        const ssize_t count = fileCalls.Read(descriptor, block, sizeof block);
        // A read interrupted by a signal is retried, and the bytes read so far are kept.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
            (void)fileCalls.Close(descriptor);
            bytes.clear();
            return kFailure;
        }
        // A read of zero bytes is the end of the file, so a file that shrank since fstat simply
        // ends early.
        if (count == 0) {
            break;
        }
        // Grown since it was measured: the limit still holds.
        if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) {
            // bytes never exceeds maxBytes, so the subtraction above cannot wrap. For example,
            // with maxBytes 100, 90 bytes held and 20 more read, the error says 110 bytes, at most
            // 100.
            error =
                DescribeTooLarge(path, bytes.size() + static_cast<std::size_t>(count), maxBytes);
            (void)fileCalls.Close(descriptor);
            bytes.clear();
            return kFailure;
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
    (void)fileCalls.Close(descriptor);
    return kSuccess;
}

std::FILE* OpenRegularFileForReading(const std::string& path, std::string& error)
{
    const int descriptor =
        ActiveFileSystemCalls().OpenForReading(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
        ::close(descriptor);
        return nullptr;
    }
    error = describeKind(path, status.st_mode);
    if (!error.empty()) {
        ::close(descriptor);
        return nullptr;
    }
    // Reads of a regular file never wait, but the stream should not see the flag.
    (void)::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // The FILE takes over the descriptor and fclose closes it. When fdopen fails, the descriptor
    // is still open and is closed here.
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        error = "cannot read " + QuotedPath(path) + ": " + std::strerror(errno);
        ::close(descriptor);
    }
    return file;
}

}  // namespace host
