#pragma once

#include "host/core/base/Types.h"

#include <optional>
#include <ostream>
#include <string>

namespace host {

// The one test of whether a file (or a folder) has changed since it was looked at, for every
// user above the data engine: thumbnails, image folder listings, the runner's files. A stamp
// holds which entry it is (device and inode: one replaced by a rename is another), its size and
// when it was last written and last changed (nanoseconds since the epoch, as the file system
// reports them; the change time moves with every write and rename and cannot be set back).
//
// A change is never missed. An entry written so shortly before its stamp was taken that a later
// write in the same step of the file system's clock (two seconds on FAT) could leave the same
// times behind cannot be told by its times: a regular file's stamp then holds a hash of its
// bytes, compared when the file is looked at again; a folder, or a file too large to read for a
// stamp (or that cannot be read then), gets a stamp that tells nothing: it counts as changed whenever it is looked at again,
// so it is read again rather than a change missed. (The data engine's TF::FileStamp follows the
// same rule for the data files; it cannot include the host.)
struct FileStamp {
    uint64 mDevice = 0;
    uint64 mInode = 0;
    uint64 mBytes = 0;
    int64 mWrittenNanoseconds = 0;
    int64 mChangedNanoseconds = 0;
    // The kind of entry (the file type bits of its mode: regular file, folder, fifo...).
    uint32 mKind = 0;
    // The hash of the bytes, taken only when the times could not tell a later write.
    std::optional<uint64> mContentHash;
    // The times could not tell a later write and the bytes were not hashed: no state of the
    // entry counts as this one.
    bool mTellsNothing = false;

    // How close to the taking of a stamp the last write must be for the times not to tell a
    // later write: more than any file system's clock step.
    static constexpr int64 kUntrustedWriteNanoseconds = 2'000'000'000;
    // The largest file whose bytes a stamp reads (8 MiB).
    static constexpr uint64 kMaxHashedBytes = uint64{8} << 20;

    // The stamp of the regular file at the path (links followed) now; none when there is no
    // such file.
    static std::optional<FileStamp> Of(const std::string& path);
    // The stamp of the folder at the path now; none when there is no such folder.
    static std::optional<FileStamp> OfFolder(const std::string& path);
    // The stamp of whatever is at the path now, for a reader that refuses all but regular files
    // by their kind alone (a thumbnail): a regular file as Of stamps it; a folder, fifo, device
    // or socket by its kind, identity and times, none of it read (none of it is used). None
    // when nothing is there.
    static std::optional<FileStamp> OfEntry(const std::string& path);
    bool IsFolder() const;

    // Whether the entry at the path is still in the state of this stamp: the same entry, kind,
    // size and times and, when this stamp holds a hash, the same bytes. False when it is gone,
    // and always for a stamp that tells nothing.
    bool StillDescribes(const std::string& path) const;
    // Whether two stamps, taken at two times, tell the same state of an entry: the same entry,
    // kind, size, times and hash (or both without one), and neither tells nothing.
    bool TellsSameStateAs(const FileStamp& other) const;
};

// Whether the file at `path` is still as it was when `stamp` was taken; false without a stamp.
inline bool FileUnchangedSince(const std::optional<FileStamp>& stamp, const std::string& path)
{
    return stamp.has_value() && stamp->StillDescribes(path);
}

std::ostream& operator<<(std::ostream& out, const FileStamp& stamp);

}  // namespace host
