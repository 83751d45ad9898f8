/*
 * Injects failures into chosen file-system calls, matched by call kind and file name. Fail queues
 * a fault with a number of failures left. Each overridden call asks Takes, which uses up the first
 * matching fault and sets errno, and the call then fails instead of running. Opens remember each
 * descriptor's path, so writes, reads, syncs and closes can be matched by file name; renames match
 * on their target.
 */
#include "host/testkit/FileFaults.h"

namespace host {

void FileFaults::Fail(CallKind kind, std::string fileName, int error, int count)
{
    // Faults keep their order; when several match one call, the earliest with failures left is the
    // one used.
    mFaults.push_back(Fault{kind, std::move(fileName), error, count});
}

bool FileFaults::Takes(CallKind kind, const std::string& path)
{
    for (Fault& fault : mFaults) {
        if (fault.mKind == kind && fault.mCount > 0 &&
            path.find(fault.mFileName) != std::string::npos) {
            --fault.mCount;
            ++mFailed;
            errno = fault.mError;
            return true;
        }
    }
    return false;
}

int FileFaults::Open(const char* path, int flags, mode_t mode)
{
    if (Takes(CallKind::kOpen, path)) {
        return -1;
    }
    const int descriptor = FileSystemCalls::Open(path, flags, mode);
    // Opens in any mode are recorded, so later calls on the descriptor can be matched by path.
    if (descriptor >= 0) {
        mOpenPaths[descriptor] = path;
    }
    return descriptor;
}

ssize_t FileFaults::Write(int descriptor, const void* bytes, std::size_t count)
{
    const auto open = mOpenPaths.find(descriptor);
    // A descriptor not opened through this object is never failed.
    if (open != mOpenPaths.end() && Takes(CallKind::kWrite, open->second)) {
        return -1;
    }
    return FileSystemCalls::Write(descriptor, bytes, count);
}

int FileFaults::Sync(int descriptor)
{
    const auto open = mOpenPaths.find(descriptor);
    if (open != mOpenPaths.end() && Takes(CallKind::kSync, open->second)) {
        return -1;
    }
    return FileSystemCalls::Sync(descriptor);
}

int FileFaults::Close(int descriptor)
{
    const auto open = mOpenPaths.find(descriptor);
    // The path is copied before the erase; erasing an unknown descriptor removes nothing.
    const std::string path = open != mOpenPaths.end() ? open->second : std::string();
    mOpenPaths.erase(descriptor);
    const int closed = FileSystemCalls::Close(descriptor);
    // The real close runs first, so an injected close failure still releases the descriptor.
    // Unknown descriptors, which leave the path empty, are never failed.
    if (!path.empty() && Takes(CallKind::kClose, path)) {
        return -1;
    }
    return closed;
}

int FileFaults::Unlink(const char* path)
{
    if (Takes(CallKind::kUnlink, path)) {
        return -1;
    }
    return FileSystemCalls::Unlink(path);
}

int FileFaults::OpenForReading(const char* path, int flags)
{
    // kOpenForReading is its own kind, so a kOpen fault does not hit this call.
    if (Takes(CallKind::kOpenForReading, path)) {
        return -1;
    }
    const int descriptor = FileSystemCalls::OpenForReading(path, flags);
    if (descriptor >= 0) {
        mOpenPaths[descriptor] = path;
    }
    return descriptor;
}

ssize_t FileFaults::Read(int descriptor, void* bytes, std::size_t count)
{
    const auto open = mOpenPaths.find(descriptor);
    if (open != mOpenPaths.end() && Takes(CallKind::kRead, open->second)) {
        return -1;
    }
    return FileSystemCalls::Read(descriptor, bytes, count);
}

int FileFaults::Rename(const char* from, const char* to)
{
    if (Takes(CallKind::kRename, to)) {
        return -1;
    }
    return FileSystemCalls::Rename(from, to);
}

int FileFaults::RenameWithoutReplacing(const char* from, const char* to)
{
    if (Takes(CallKind::kRename, to)) {
        return -1;
    }
    return FileSystemCalls::RenameWithoutReplacing(from, to);
}

}  // namespace host
