#include "reports/excel/XlsxScratchFolder.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/LibraryTemporaryFolders.h"

#include <xlsxwriter.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace {

using Record = host::LibraryTemporaryFiles;

std::string systemTemporaryFolder()
{
    std::error_code ignored;
    std::string folder = std::filesystem::temp_directory_path(ignored).string();
    return folder.empty() ? "/tmp" : folder;
}

host::FileSystemCalls& activeCalls()
{
    host::HostEnvironment* environment = host::HostEnvironment::FindActive();
    return environment != nullptr ? environment->GetFileSystemCalls()
                                  : host::FileSystemCalls::GetPOSIXCalls();
}

// One temporary file of the library: its descriptor and the record of its folder (null for a
// folder of no workbook). The stream owns it and deletes it when closed.
struct TemporaryFile {
    int descriptor;
    std::shared_ptr<Record> record;
    FILE* stream = nullptr;

    void Keep(int error) const
    {
        if (record != nullptr) {
            record->KeepFailure(error);
        }
    }
};

// The library is C: no exception may leave a function it calls. One that comes (an allocation
// that fails inside the file-system calls) is kept as the file's failure, "out of memory", and
// the call answers the library's way of failing, so that the workbook fails with the file named
// and the library frees what it holds.
template <typename Answer, typename Call>
Answer answeringTheLibrary(const TemporaryFile* file, Answer failed, Call call) noexcept
{
    try {
        return call();
    } catch (...) {
        if (file != nullptr) {
            file->Keep(ENOMEM);
        }
        errno = ENOMEM;
        return failed;
    }
}

ssize_t readTemporaryFile(void* cookie, char* bytes, size_t count)
{
    const auto* file = static_cast<const TemporaryFile*>(cookie);
    return answeringTheLibrary(file, ssize_t{-1}, [&]() -> ssize_t {
        for (;;) {
            const ssize_t read = activeCalls().Read(file->descriptor, bytes, count);
            if (read >= 0) {
                return read;
            }
            if (errno != EINTR) {
                file->Keep(errno);
                return -1;
            }
        }
    });
}

// Writes every byte or fails: a short count marks the stream's error, errno says why.
ssize_t writeTemporaryFile(void* cookie, const char* bytes, size_t count)
{
    const auto* file = static_cast<const TemporaryFile*>(cookie);
    return answeringTheLibrary(file, ssize_t{0}, [&]() -> ssize_t {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t written =
                activeCalls().Write(file->descriptor, bytes + done, count - done);
            if (written > 0) {
                done += static_cast<std::size_t>(written);
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else {
                const int error = written < 0 ? errno : ENOSPC;
                file->Keep(error);
                errno = error;
                break;
            }
        }
        return static_cast<ssize_t>(done);
    });
}

int seekTemporaryFile(void* cookie, off64_t* offset, int whence)
{
    const auto* file = static_cast<const TemporaryFile*>(cookie);
    const off64_t at = ::lseek64(file->descriptor, *offset, whence);
    if (at < 0) {
        file->Keep(errno);
        return -1;
    }
    *offset = at;
    return 0;
}

// A close that fails is kept as the file's failure like a write's: the library does not look
// at it, and a file system may tell only at the close that what was written is lost.
int closeTemporaryFile(void* cookie)
{
    const auto* file = static_cast<const TemporaryFile*>(cookie);
    const int closed = answeringTheLibrary(file, -1, [&] {
        if (file->record != nullptr) {
            const std::lock_guard<std::mutex> lock(file->record->mOpenMutex);
            file->record->mOpen.erase(file->stream);
        }
        const int result = activeCalls().Close(file->descriptor);
        if (result != 0) {
            file->Keep(errno);
        }
        return result;
    });
    delete file;
    return closed;
}

// A name for the next file in `folder`: numbered in the order the library asks for them in a
// workbook's folder, so that a test can pick one; with the process id elsewhere.
std::string nextFileName(const std::string& folder, Record* record)
{
    static std::atomic<unsigned> otherFiles{0};
    if (record != nullptr) {
        return folder + "/library-" + std::to_string(++record->mFileCount) + ".tmp";
    }
    return folder + "/xlsx-" + std::to_string(getpid()) + "-" + std::to_string(++otherFiles) +
           ".tmp";
}

}  // namespace

// libxlsxwriter's temporary files (see the header): a file of the folder the library names
// (`tmpdir`, or the system's temporary folder), created exclusively and unlinked at once, read
// and written through the active environment's file-system calls. Null, errno set, when it
// cannot be made; the library then fails the call that needed it.
static FILE* makeTemporaryFile(char* tmpdir);

extern "C" __attribute__((visibility("default"))) FILE* lxw_tmpfile(char* tmpdir)
{
    try {
        return makeTemporaryFile(tmpdir);
    } catch (...) {
        // Out of memory making the file's name or record: the library fails the call that
        // needed it; the workbook's folder, when found, keeps the reason.
        const int error = ENOMEM;
        try {
            const std::string folder = tmpdir != nullptr ? tmpdir : "";
            if (const std::shared_ptr<Record> record = host::FindLibraryTemporaryFolder(folder)) {
                record->KeepFailure(error);
            }
        } catch (...) {
        }
        errno = error;
        return nullptr;
    }
}

// lxw_tmpfile's work; may throw std::bad_alloc.
static FILE* makeTemporaryFile(char* tmpdir)
{
    const std::string folder =
        tmpdir != nullptr && tmpdir[0] != '\0' ? std::string(tmpdir) : systemTemporaryFolder();
    std::shared_ptr<Record> record = host::FindLibraryTemporaryFolder(folder);
    host::FileSystemCalls& calls = activeCalls();
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        const std::string path = nextFileName(folder, record.get());
        descriptor = calls.Open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            // One that cannot be unlinked stays until the folder goes; the failure is said.
            if (calls.Unlink(path.c_str()) != 0 && record != nullptr) {
                record->KeepFailure(errno);
            }
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (descriptor < 0) {
        const int error = errno;
        if (record != nullptr) {
            record->KeepFailure(error);
        }
        errno = error;
        return nullptr;
    }
    auto* file = new TemporaryFile{descriptor, record};
    const cookie_io_functions_t functions{readTemporaryFile, writeTemporaryFile, seekTemporaryFile,
                                          closeTemporaryFile};
    FILE* stream = fopencookie(file, "w+", functions);
    if (stream == nullptr) {
        const int error = errno;
        file->Keep(error);
        (void)calls.Close(descriptor);
        delete file;
        errno = error;
        return nullptr;
    }
    file->stream = stream;
    if (record != nullptr) {
        const std::lock_guard<std::mutex> lock(record->mOpenMutex);
        record->mOpen.insert(stream);
    }
    return stream;
}

XlsxScratchFolder::XlsxScratchFolder() : mRecord(std::make_shared<host::LibraryTemporaryFiles>())
{
    const std::string parent = systemTemporaryFolder();
    std::string pattern = parent + "/xlsx-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        mMakeError = "no scratch folder in \"" + parent + "\": " + std::strerror(errno);
        return;
    }
    mPath = pattern;
    host::RegisterLibraryTemporaryFolder(mPath, mRecord);
}

XlsxScratchFolder::~XlsxScratchFolder()
{
    if (mPath.empty()) {
        return;
    }
    host::UnregisterLibraryTemporaryFolder(mPath);
    // The workbook is gone: no stream the library left open is used again.
    std::vector<FILE*> leftOpen;
    {
        const std::lock_guard<std::mutex> lock(mRecord->mOpenMutex);
        leftOpen.assign(mRecord->mOpen.begin(), mRecord->mOpen.end());
    }
    for (FILE* stream : leftOpen) {
        (void)std::fclose(stream);
    }
    std::error_code ignored;
    (void)std::filesystem::remove_all(mPath, ignored);
}

std::string XlsxScratchFolder::GetFailure() const
{
    const int failure = mRecord->mFailure.load();
    if (failure == ENOMEM) {
        return "out of memory";
    }
    return failure != 0 ? std::strerror(failure) : std::string();
}

int XlsxScratchFolder::GetFileCount() const
{
    return mRecord->mFileCount.load();
}
