#pragma once

#include "host/core/files/FileSystemCalls.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

// File-system calls that fail one writing call chosen by its number, for fault loops that
// cover every writer without a list of them: the calls that write a file (a write, a sync or a
// close of a file opened for writing, a rename) are counted from 1 in the order they come, and
// the one numbered `failedCall` fails with `error` (ENOSPC, a full disk), or, when told to,
// throws std::bad_alloc as an allocation that fails at that moment would. The syncs and closes
// of folders (the sync after a rename) are not counted: a folder that cannot be synced leaves
// the file written, with a warning. With `failedCall` 0 nothing fails: the calls are only
// counted. Everything else reaches the POSIX calls.
class CountedWriteFaults final : public FileSystemCalls {
public:
    enum class FailureKind { kError, kOutOfMemory };

    explicit CountedWriteFaults(int failedCall, FailureKind kind = FailureKind::kError,
                                int error = ENOSPC);

    // The writing calls counted so far.
    int GetCallCount() const { return mCallCount; }
    // The call that failed ("write", "sync", "close" or "rename") and the file it wrote (the
    // temporary file a write goes through, or a rename's target); empty while none has.
    const std::string& GetFailedCallName() const { return mFailedCallName; }
    const std::string& GetFailedPath() const { return mFailedPath; }
    // With `failedCall` 0, every call counted, in order: its name and the file it wrote.
    const std::vector<std::pair<std::string, std::string>>& GetCalls() const { return mCalls; }

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override;
    int Sync(int descriptor) override;
    int Close(int descriptor) override;
    int Rename(const char* from, const char* to) override;
    int RenameWithoutReplacing(const char* from, const char* to) override;

private:
    // True (errno set) when this call is the one to fail; throws for kOutOfMemory.
    bool Fails(const char* callName, const std::string& path);
    // The path of a file this object opened for writing, or null (a folder, a file it did not
    // open).
    const std::string* FindWrittenPath(int descriptor) const;

    int mFailedCall;
    FailureKind mKind;
    int mError;
    int mCallCount = 0;
    std::string mFailedCallName;
    std::string mFailedPath;
    std::map<int, std::string> mWrittenPaths;
    std::vector<std::pair<std::string, std::string>> mCalls;
};

}  // namespace host
