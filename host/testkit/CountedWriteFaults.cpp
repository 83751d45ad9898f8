/*
 * Overrides the file-system calls to number each writing call and fail the chosen one. Open
 * remembers descriptors opened for anything but reading, and write, sync and close consult that
 * map. Folder descriptors and read-only files therefore pass straight through; renames are counted
 * by their target. Each counted call goes through Fails, which logs it, bumps the count and, at
 * the chosen number, records the name and path, then sets errno or throws.
 */
#include "host/testkit/CountedWriteFaults.h"

#include <fcntl.h>

#include <cerrno>
#include <new>

namespace host {

CountedWriteFaults::CountedWriteFaults(int failedCall, FailureKind kind, int error)
    : mFailedCall(failedCall), mKind(kind), mError(error)
{}

bool CountedWriteFaults::Fails(const char* callName, const std::string& path)
{
    // The log of calls is kept only when nothing is to fail, as GetCalls promises.
    if (mFailedCall == 0) {
        mCalls.emplace_back(callName, path);
    }
    // Counting starts at 1. With mFailedCall 3, the third writing call fails and every later one
    // goes through, since the count has moved past 3. With 0, no count ever equals it.
    if (++mCallCount != mFailedCall) {
        return false;
    }
    mFailedCallName = callName;
    mFailedPath = path;
    // For kOutOfMemory, errno is left as it is and the real call is never made.
    if (mKind == FailureKind::kOutOfMemory) {
        throw std::bad_alloc();
    }
    errno = mError;
    return true;
}

const std::string* CountedWriteFaults::FindWrittenPath(int descriptor) const
{
    const auto found = mWrittenPaths.find(descriptor);
    return found != mWrittenPaths.end() ? &found->second : nullptr;
}

int CountedWriteFaults::Open(const char* path, int flags, mode_t mode)
{
    const int descriptor = FileSystemCalls::Open(path, flags, mode);
    // O_ACCMODE isolates the access mode, so both O_WRONLY and O_RDWR opens are recorded. A reused
    // descriptor overwrites its old entry.
    if (descriptor >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
        mWrittenPaths[descriptor] = path;
    }
    return descriptor;
}

ssize_t CountedWriteFaults::Write(int descriptor, const void* bytes, std::size_t count)
{
    const std::string* path = FindWrittenPath(descriptor);
    if (path != nullptr && Fails("write", *path)) {
        return -1;
    }
    return FileSystemCalls::Write(descriptor, bytes, count);
}

int CountedWriteFaults::Sync(int descriptor)
{
    const std::string* path = FindWrittenPath(descriptor);
    if (path != nullptr && Fails("sync", *path)) {
        return -1;
    }
    return FileSystemCalls::Sync(descriptor);
}

int CountedWriteFaults::Close(int descriptor)
{
    const auto found = mWrittenPaths.find(descriptor);
    if (found == mWrittenPaths.end()) {
        return FileSystemCalls::Close(descriptor);
    }
    // The path is copied before the erase, because the entry's string goes with it.
    const std::string path = found->second;
    mWrittenPaths.erase(found);
    // A close that fails has still let go of the descriptor, as POSIX's does on Linux.
    const int closed = FileSystemCalls::Close(descriptor);
    // The real close has already run, so a failed close answers -1 with the descriptor released.
    if (Fails("close", path)) {
        return -1;
    }
    return closed;
}

int CountedWriteFaults::Rename(const char* from, const char* to)
{
    // A rename is logged and matched under its target path, not its source.
    if (Fails("rename", to)) {
        return -1;
    }
    return FileSystemCalls::Rename(from, to);
}

int CountedWriteFaults::RenameWithoutReplacing(const char* from, const char* to)
{
    if (Fails("rename", to)) {
        return -1;
    }
    return FileSystemCalls::RenameWithoutReplacing(from, to);
}

}  // namespace host
