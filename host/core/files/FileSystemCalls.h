#pragma once

#include <sys/types.h>

#include <cstddef>

namespace host {

// The file-system calls through which the host writes and reads whole files: the POSIX calls
// themselves by default. Each answers as its POSIX namesake does (-1 with errno set on
// failure), so a test can put a subclass in its place (HostEnvironment::SetFileSystemCalls) and
// make one call fail with the errno it chooses, such as ENOSPC, without filling a disk.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int descriptor, const void* bytes, std::size_t count);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);
    // A rename that fails with EEXIST rather than replace a file at `to`, in one step, so that a
    // file another process puts there a moment before is never lost (renameat2 with
    // RENAME_NOREPLACE; where the file system cannot do that, a hard link then an unlink).
    virtual int RenameWithoutReplacing(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // The calls of whole-file reads: an open without creating (`flags` with O_RDONLY) and a
    // read, so that a test can make a file unreadable (EACCES, EIO) without being another user.
    virtual int OpenForReading(const char* path, int flags);
    virtual ssize_t Read(int descriptor, void* bytes, std::size_t count);

    // The calls the host uses when no test has put others in place.
    static FileSystemCalls& GetPOSIXCalls();
};

}  // namespace host
