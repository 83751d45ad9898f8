#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace TF {

// What tells one state of a file from another, mostly without reading it: which file it is (its
// device and inode: a file replaced by a rename is another one), its size, and when it was last
// written and last changed (nanoseconds since the epoch, as the file system reports them; the
// change time moves with every write and rename and cannot be set back). A file written so
// shortly before its stamp was taken that a later write could leave the same times behind (the
// file system's clock is coarser than its nanoseconds) cannot be told apart by these alone: its
// stamp also holds a hash of its bytes, compared whenever the file is looked at again. A file
// larger than kMaxHashedBytes is not read for a stamp (a huge file in the place of a data file
// is refused by its size without being read): its times and size decide when they can, and
// when they cannot (written just before) its stamp tells nothing: the file counts as changed
// whenever it is looked at again, so it is read again rather than a change missed.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uintmax_t bytes = 0;
    std::int64_t writtenNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    // The hash of the bytes, taken only when the times could not tell a later write.
    std::optional<std::uint64_t> contentHash;
    // The times could not tell a later write and the file is too large to hash: no state of
    // the file counts as this one.
    bool tellsNothing = false;
    // Files read with this one, whose change changes what was read (a CSV file's settings files
    // beside it), by path: the stamp each had, null for one that was not there (or not
    // readable). The file counts as changed when any of them changed, came or went.
    std::vector<std::pair<std::string, std::shared_ptr<const FileStamp>>> companions;

    // Adds the files at `paths` as companions, each stamped now.
    void addCompanions(const std::vector<std::string>& paths);

    // How close to the taking of a stamp a file's last write must be for the times not to tell
    // a later write: more than any file system's clock step (two seconds on FAT).
    static constexpr std::int64_t kUntrustedWriteNanoseconds = 2'000'000'000;
    // The largest file whose bytes a stamp reads (8 MiB): a small part of what reading a data
    // file of that size into a tree costs.
    static constexpr std::uintmax_t kMaxHashedBytes = std::uintmax_t{8} << 20;

    // The stamp of the regular file at the path now; none when there is no such file or it
    // cannot be read.
    static std::optional<FileStamp> of(const std::string& path);
    // Whether the file at the path is still in the state of this stamp: the same file, size and
    // times, and, when this stamp holds a hash, the same bytes. False when it is gone, and
    // always for a stamp that tells nothing.
    bool stillDescribes(const std::string& path) const;
};

// Whether the file at `path` is still as it was when `read` was taken; false without a stamp.
inline bool FileUnchangedSince(const std::optional<FileStamp>& read, const std::string& path)
{
    return read.has_value() && read->stillDescribes(path);
}

bool sameCompanions(const FileStamp& a, const FileStamp& b);

inline bool operator==(const FileStamp& a, const FileStamp& b)
{
    return a.device == b.device && a.inode == b.inode && a.bytes == b.bytes &&
           a.writtenNanoseconds == b.writtenNanoseconds &&
           a.changedNanoseconds == b.changedNanoseconds && a.contentHash == b.contentHash &&
           a.tellsNothing == b.tellsNothing && sameCompanions(a, b);
}

inline bool operator!=(const FileStamp& a, const FileStamp& b)
{
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const FileStamp& stamp)
{
    out << "FileStamp(inode " << stamp.inode << ", " << stamp.bytes << " bytes, written "
        << stamp.writtenNanoseconds << " ns, changed " << stamp.changedNanoseconds << " ns";
    if (stamp.contentHash.has_value()) {
        out << ", hash " << *stamp.contentHash;
    }
    if (stamp.tellsNothing) {
        out << ", tells nothing";
    }
    return out << ")";
}

}  // namespace TF
