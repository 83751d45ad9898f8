#pragma once

#include <memory>
#include <string>

namespace host {
struct LibraryTemporaryFiles;
}

// A private folder of one workbook, in the system's temporary folder (the run's scratch folder
// under the runner): the archive libxlsxwriter writes goes there, and it is the library's
// `tmpdir`, where it keeps the rows of its sheets and builds each part of the archive.
//
// libxlsxwriter makes every temporary file through its function lxw_tmpfile, which it calls
// through the dynamic linker, and it does not check its writes of those files: a full disk
// would lose rows without a word. This program defines lxw_tmpfile itself
// (XlsxScratchFolder.cpp), so the library's temporary files are made here instead: each is
// created in the folder the library names, unlinked at once, and read and written through the
// host's file-system calls (host::FileSystemCalls of the active environment, which a test can
// make fail), every call checked. The folder is found in the host's table of library folders
// (host/core/files/LibraryTemporaryFolders.h), so whichever copy of lxw_tmpfile the library is
// bound to (the program's or a plug-in module's) records into it. The first call that failed
// in a file of this folder is kept with the system's reason (GetFailure), and the files are
// counted (GetFileCount): a workbook whose library made its files without a count here (a
// library linked so that it calls its own lxw_tmpfile) went unchecked and is refused. Files the
// library asks for elsewhere are made the same way without a record.
//
// The folder and everything in it are removed with the object, and the library's files of it
// that the library left open are closed: the object must outlive the workbook.
class XlsxScratchFolder {
public:
    XlsxScratchFolder();
    ~XlsxScratchFolder();
    XlsxScratchFolder(const XlsxScratchFolder&) = delete;
    XlsxScratchFolder& operator=(const XlsxScratchFolder&) = delete;

    // The folder's path; empty when it could not be made (GetMakeError says why).
    const std::string& GetPath() const { return mPath; }
    const std::string& GetMakeError() const { return mMakeError; }
    // The system's reason ("No space left on device", "out of memory") for the first read,
    // write, creation, unlink or close of a temporary file of the library in this folder that
    // failed; empty while none failed.
    std::string GetFailure() const;
    // How many temporary files the library has made in this folder.
    int GetFileCount() const;

private:
    std::string mPath;
    std::string mMakeError;
    std::shared_ptr<host::LibraryTemporaryFiles> mRecord;
};
