/*
 * Stamps regular files and later checks whether a file still matches its stamp. of takes device,
 * inode, size and both times from stat, then compares the write time with now. A write at least
 * kUntrustedWriteNanoseconds old lets the times decide; a newer one gets a byte hash, or
 * tellsNothing when the file exceeds kMaxHashedBytes. stillDescribes checks the companions first,
 * then stats the file again and compares every field, and reads the bytes only when the stamp
 * holds a hash.
 */
#include "dataengine/tf/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace TF {

static std::int64_t nanosecondsOf(const timespec& time)
{
    // A time of 5 s and 250 ns gives 5'000'000'250.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The stamp of the file without hash; none when it is no regular file or cannot be looked at.
static std::optional<FileStamp> statOf(const std::string& path)
{
    struct stat status {};
    // Short-circuit order: an empty path is never passed to stat, and directories or devices fail
    // S_ISREG.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.bytes = static_cast<std::uintmax_t>(status.st_size);
    stamp.writtenNanoseconds = nanosecondsOf(status.st_mtim);
    stamp.changedNanoseconds = nanosecondsOf(status.st_ctim);
    return stamp;
}

// The FNV-1a hash of the file's bytes; none when it cannot be read to its end.
static std::optional<std::uint64_t> hashOf(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return std::nullopt;
    }
    std::uint64_t hash = 14695981039346656037ull;
    unsigned char buffer[1 << 16];
    ssize_t count = 0;
    // A read of 0 ends the loop at end of file; an interrupted read is retried, and any other
    // error closes the file and gives none.
    while ((count = ::read(file, buffer, sizeof buffer)) != 0) {
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(file);
            return std::nullopt;
        }
        for (ssize_t i = 0; i < count; ++i) {
            hash = (hash ^ buffer[i]) * 1099511628211ull;
        }
    }
    ::close(file);
    return hash;
}

std::optional<FileStamp> FileStamp::of(const std::string& path)
{
    std::optional<FileStamp> stamp = statOf(path);
    if (!stamp.has_value()) {
        return std::nullopt;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Example with the two-second limit: a file written 1.5 s before now fails this test, so a 3
    // MiB file is hashed and a 9 MiB file is marked as telling nothing.
    const bool timesTell =
        stamp->writtenNanoseconds <= nanosecondsOf(now) - kUntrustedWriteNanoseconds;
    if (!timesTell && stamp->bytes > kMaxHashedBytes) {
        stamp->tellsNothing = true;
    } else if (!timesTell) {
        stamp->contentHash = hashOf(path);
        // Unreadable now: no stamp can say the file is unchanged.
        if (!stamp->contentHash.has_value()) {
            return std::nullopt;
        }
    }
    return stamp;
}

void FileStamp::addCompanions(const std::vector<std::string>& paths)
{
    for (const std::string& companion : paths) {
        std::optional<FileStamp> stamp = of(companion);
        // A missing or unreadable companion is kept as null, so its later appearance counts as a
        // change.
        companions.emplace_back(
            companion,
            stamp.has_value() ? std::make_shared<const FileStamp>(std::move(*stamp)) : nullptr);
    }
}

bool sameCompanions(const FileStamp& a, const FileStamp& b)
{
    if (a.companions.size() != b.companions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.companions.size(); ++i) {
        const auto& [pathA, stampA] = a.companions[i];
        const auto& [pathB, stampB] = b.companions[i];
        // Companions are compared in order, so the same paths added in another order differ.
        if (pathA != pathB || (stampA == nullptr) != (stampB == nullptr) ||
            (stampA != nullptr && *stampA != *stampB)) {
            return false;
        }
    }
    return true;
}

// Whether each companion is as it was: still there and unchanged, or still not there.
static bool companionsUnchanged(const FileStamp& stamp)
{
    for (const auto& [path, was] : stamp.companions) {
        // A companion that was there must still match its stamp; one that was not must still be
        // absent or unreadable.
        if (was != nullptr ? !was->stillDescribes(path) : FileStamp::of(path).has_value()) {
            return false;
        }
    }
    return true;
}

bool FileStamp::stillDescribes(const std::string& path) const
{
    if (tellsNothing || !companionsUnchanged(*this)) {
        return false;
    }
    const std::optional<FileStamp> now = statOf(path);
    if (!now.has_value() || now->device != device || now->inode != inode || now->bytes != bytes ||
        now->writtenNanoseconds != writtenNanoseconds ||
        now->changedNanoseconds != changedNanoseconds) {
        return false;
    }
    // An unreadable file hashes to none, which never equals a held hash.
    return !contentHash.has_value() || hashOf(path) == contentHash;
}

}  // namespace TF
