#pragma once

#include "host/core/files/FileSystemCalls.h"

#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace host {

// File-system calls for tests that fail on purpose: a fault names a file (any path containing
// the name: "imageFilter.lst" covers its temporary "imageFilter.lst.PID.RANDOM.saving"), the
// call that fails and the errno it fails with; each fault fails the given number of matching calls, then
// the calls succeed again. Everything else reaches the POSIX calls. Put it in place with
// a FileSystemCallsScope declared after it, so that the host lets go of it before it goes.
class FileFaults final : public FileSystemCalls {
public:
    // kOpen and kWrite are the calls of writes; kOpenForReading and kRead those of reads. A
    // close that fails lets go of the descriptor all the same, as on Linux.
    enum class CallKind { kOpen, kWrite, kSync, kRename, kOpenForReading, kRead, kClose, kUnlink };

    // The next `count` calls of `kind` on the file named fail with `error`.
    void Fail(CallKind kind, std::string fileName, int error = ENOSPC, int count = 1);
    // How many calls have failed so far.
    int GetFailedCount() const { return mFailed; }

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override;
    int Sync(int descriptor) override;
    int Close(int descriptor) override;
    int Rename(const char* from, const char* to) override;
    int RenameWithoutReplacing(const char* from, const char* to) override;
    int Unlink(const char* path) override;
    int OpenForReading(const char* path, int flags) override;
    ssize_t Read(int descriptor, void* bytes, std::size_t count) override;

private:
    struct Fault {
        CallKind mKind;
        std::string mFileName;
        int mError;
        int mCount;
    };

    // True (errno set) when a fault takes this call.
    bool Takes(CallKind kind, const std::string& path);

    std::vector<Fault> mFaults;
    std::map<int, std::string> mOpenPaths;
    int mFailed = 0;
};

}  // namespace host
