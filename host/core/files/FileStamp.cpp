#include "host/core/files/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace host {

static int64 nanosecondsOf(const timespec& time)
{
    return static_cast<int64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// What stat says of the entry, without hash; none when it cannot be looked at.
static std::optional<FileStamp> statOf(const std::string& path)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.mDevice = static_cast<uint64>(status.st_dev);
    stamp.mInode = static_cast<uint64>(status.st_ino);
    stamp.mBytes = static_cast<uint64>(status.st_size);
    stamp.mWrittenNanoseconds = nanosecondsOf(status.st_mtim);
    stamp.mChangedNanoseconds = nanosecondsOf(status.st_ctim);
    stamp.mKind = static_cast<uint32>(status.st_mode & S_IFMT);
    return stamp;
}

// The FNV-1a hash of the file's bytes; none when it cannot be read to its end. Opened without
// waiting, so that a fifo put in the file's place never hangs the look.
static std::optional<uint64> hashOf(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return std::nullopt;
    }
    uint64 hash = 14695981039346656037ull;
    unsigned char buffer[1 << 16];
    ssize_t count = 0;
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

// Whether the last write is so recent that a later one could leave the same times behind.
static bool writtenJustBefore(const FileStamp& stamp)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return stamp.mWrittenNanoseconds > nanosecondsOf(now) - FileStamp::kUntrustedWriteNanoseconds;
}

bool FileStamp::IsFolder() const
{
    return S_ISDIR(static_cast<mode_t>(mKind));
}

// Completes the stamp of a regular file: a hash of its bytes when its times cannot tell a later
// write, or a stamp that tells nothing when it is too large to read or cannot be read now.
static std::optional<FileStamp> stampOfRegularFile(std::optional<FileStamp> stamp,
                                                   const std::string& path)
{
    if (!writtenJustBefore(*stamp)) {
        return stamp;
    }
    if (stamp->mBytes <= FileStamp::kMaxHashedBytes) {
        stamp->mContentHash = hashOf(path);
    }
    stamp->mTellsNothing = !stamp->mContentHash.has_value();
    return stamp;
}

std::optional<FileStamp> FileStamp::Of(const std::string& path)
{
    std::optional<FileStamp> stamp = statOf(path);
    if (!stamp.has_value() || !S_ISREG(static_cast<mode_t>(stamp->mKind))) {
        return std::nullopt;
    }
    return stampOfRegularFile(std::move(stamp), path);
}

std::optional<FileStamp> FileStamp::OfEntry(const std::string& path)
{
    std::optional<FileStamp> stamp = statOf(path);
    if (!stamp.has_value() || !S_ISREG(static_cast<mode_t>(stamp->mKind))) {
        return stamp;
    }
    return stampOfRegularFile(std::move(stamp), path);
}

std::optional<FileStamp> FileStamp::OfFolder(const std::string& path)
{
    std::optional<FileStamp> stamp = statOf(path);
    if (!stamp.has_value() || !stamp->IsFolder()) {
        return std::nullopt;
    }
    stamp->mTellsNothing = writtenJustBefore(*stamp);
    return stamp;
}

// The same entry, kind, size and times.
static bool sameTimesAndSize(const FileStamp& a, const FileStamp& b)
{
    return a.mDevice == b.mDevice && a.mInode == b.mInode && a.mBytes == b.mBytes &&
           a.mWrittenNanoseconds == b.mWrittenNanoseconds &&
           a.mChangedNanoseconds == b.mChangedNanoseconds && a.mKind == b.mKind;
}

bool FileStamp::StillDescribes(const std::string& path) const
{
    if (mTellsNothing) {
        return false;
    }
    const std::optional<FileStamp> now = statOf(path);
    if (!now.has_value() || !sameTimesAndSize(*this, *now)) {
        return false;
    }
    return !mContentHash.has_value() || hashOf(path) == mContentHash;
}

bool FileStamp::TellsSameStateAs(const FileStamp& other) const
{
    return !mTellsNothing && !other.mTellsNothing && sameTimesAndSize(*this, other) &&
           mContentHash == other.mContentHash;
}

std::ostream& operator<<(std::ostream& out, const FileStamp& stamp)
{
    out << "FileStamp(kind " << stamp.mKind << ", inode " << stamp.mInode << ", " << stamp.mBytes
        << " bytes, written " << stamp.mWrittenNanoseconds << " ns, changed "
        << stamp.mChangedNanoseconds << " ns";
    if (stamp.mContentHash.has_value()) {
        out << ", hash " << *stamp.mContentHash;
    }
    if (stamp.mTellsNothing) {
        out << ", tells nothing";
    }
    return out << ")";
}

}  // namespace host
