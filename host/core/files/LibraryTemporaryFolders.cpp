/*
 * Keeps one process-wide map from folder path to its shared record, guarded by one mutex, and
 * records the first failure on a record.
 */
#include "host/core/files/LibraryTemporaryFolders.h"

#include <cerrno>
#include <map>

namespace host {

void LibraryTemporaryFiles::KeepFailure(int error)
{
    int none = 0;
    (void)mFailure.compare_exchange_strong(none, error != 0 ? error : EIO);
}

namespace {

struct FolderTable {
    std::mutex mMutex;
    std::map<std::string, std::shared_ptr<LibraryTemporaryFiles>> mByPath;
};

FolderTable& folderTable()
{
    // Built on first use, which C++ makes thread-safe, so register and find calls from any thread
    // share the one table.
    static FolderTable table;
    return table;
}

}  // namespace

void RegisterLibraryTemporaryFolder(const std::string& path,
                                    std::shared_ptr<LibraryTemporaryFiles> record)
{
    FolderTable& table = folderTable();
    const std::lock_guard<std::mutex> lock(table.mMutex);
    // The key is the path text as given, without normalising, so "/t/x" and "/t/x/" are separate
    // folders.
    table.mByPath[path] = std::move(record);
}

void UnregisterLibraryTemporaryFolder(const std::string& path)
{
    FolderTable& table = folderTable();
    const std::lock_guard<std::mutex> lock(table.mMutex);
    table.mByPath.erase(path);
}

std::shared_ptr<LibraryTemporaryFiles> FindLibraryTemporaryFolder(const std::string& path)
{
    FolderTable& table = folderTable();
    const std::lock_guard<std::mutex> lock(table.mMutex);
    const auto found = table.mByPath.find(path);
    // The shared_ptr is copied under the lock, so the record stays alive for the caller even if it
    // is unregistered right after.
    return found != table.mByPath.end() ? found->second : nullptr;
}

}  // namespace host
