#include "host/core/files/FileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace host {

int FileSystemCalls::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::Write(int descriptor, const void* bytes, std::size_t count)
{
    return ::write(descriptor, bytes, count);
}

int FileSystemCalls::Sync(int descriptor)
{
    return ::fsync(descriptor);
}

int FileSystemCalls::Close(int descriptor)
{
    return ::close(descriptor);
}

int FileSystemCalls::Rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int FileSystemCalls::RenameWithoutReplacing(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // A link also refuses a name that is taken; the unlink then leaves the file under its new
    // name alone.
    if (::link(from, to) != 0) {
        return -1;
    }
    return ::unlink(from);
}

int FileSystemCalls::Unlink(const char* path)
{
    return ::unlink(path);
}

int FileSystemCalls::OpenForReading(const char* path, int flags)
{
    return ::open(path, flags);
}

ssize_t FileSystemCalls::Read(int descriptor, void* bytes, std::size_t count)
{
    return ::read(descriptor, bytes, count);
}

FileSystemCalls& FileSystemCalls::GetPOSIXCalls()
{
    // Stateless: one object serves every host. Never destroyed, so that a host that stops while
    // the process exits (a static one) still finds it.
    static FileSystemCalls* const calls = new FileSystemCalls;
    return *calls;
}

}  // namespace host
