#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>

// The folders in which a library makes its temporary files through a function of ours (one
// the library calls by name, such as libxlsxwriter's lxw_tmpfile), each with the record of what
// became of those files. The table is process-wide and lives in the host, so that every copy of
// that function (the program's own and a plug-in module's, which takes the host's functions
// from the program) finds a folder whichever copy registered it; the one the dynamic linker
// binds the library to is then as good as any other.
namespace host {

// What became of the temporary files a library made in one folder. Shared by the folder's
// owner and the streams of its files; every member may be used from any thread.
struct LibraryTemporaryFiles {
    // The errno of the first call on a file that failed; 0 while none failed.
    std::atomic<int> mFailure{0};
    // How many files were made in the folder.
    std::atomic<int> mFileCount{0};
    // The streams of the folder's files still open: a library may leave some open when it is
    // done, and the folder's owner closes them.
    std::mutex mOpenMutex;
    std::set<std::FILE*> mOpen;

    // Keeps `error` (EIO for 0) as the failure unless one is kept already.
    void KeepFailure(int error);
};

// Registers the record of the folder at `path` (the path as the library will name it); a
// record registered there before is replaced.
void RegisterLibraryTemporaryFolder(const std::string& path,
                                    std::shared_ptr<LibraryTemporaryFiles> record);
void UnregisterLibraryTemporaryFolder(const std::string& path);
// The record of the folder at `path`; null when no folder is registered there.
std::shared_ptr<LibraryTemporaryFiles> FindLibraryTemporaryFolder(const std::string& path);

}  // namespace host
