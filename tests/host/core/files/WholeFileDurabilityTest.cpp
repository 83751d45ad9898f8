// The order in which the whole-file writer makes a replacement durable: the new file synced, then
// renamed over the old one, then its folder synced, so that after a crash at any moment the name
// holds a whole version and a rename that was answered is on the disk.

#include "host/core/files/WholeFile.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Records the calls that make a replacement of "list.txt" durable, in order: "sync KIND" and
// "rename KIND KIND", each path told by its kind (see Kind).
class RecordingCalls final : public host::FileSystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int descriptor = host::FileSystemCalls::Open(path, flags, mode);
        if (descriptor >= 0) {
            mOpenPaths[descriptor] = path;
        }
        return descriptor;
    }
    int Sync(int descriptor) override
    {
        mCalls.push_back("sync " + Kind(mOpenPaths[descriptor]));
        return host::FileSystemCalls::Sync(descriptor);
    }
    int Rename(const char* from, const char* to) override
    {
        mCalls.push_back("rename " + Kind(from) + " " + Kind(to));
        return host::FileSystemCalls::Rename(from, to);
    }
    const std::vector<std::string>& GetCalls() const { return mCalls; }

    // What a path is to the writer of "list.txt": "temporary", "file" or "folder".
    static std::string Kind(const std::string& path)
    {
        if (path.find(".saving") != std::string::npos) {
            return "temporary";
        }
        return path.size() >= 9 && path.compare(path.size() - 9, 9, "/list.txt") == 0 ? "file"
                                                                                      : "folder";
    }

private:
    std::map<int, std::string> mOpenPaths;
    std::vector<std::string> mCalls;
};

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(WholeFileDurability, TheFolderIsSyncedAfterTheRenameThatTheFileWasSyncedBefore)
{
    const host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/list.txt";
    std::ofstream(path, std::ios::binary) << "previous";
    host::HostEnvironment environment{host::HostSettings()};
    struct Row {
        const char* name;
        std::function<ErrorCode(const std::string&, std::string&)> write;
    };
    const Row rows[] = {
        {"bytes", [](const std::string& target,
                     std::string& error) { return host::WriteWholeFile(target, "new", error); }},
        {"made by a library",
         [](const std::string& target, std::string& error) {
             return host::WriteWholeFileWith(
                 target,
                 [](const std::string& temporary, std::string&) {
                     std::ofstream(temporary, std::ios::binary) << "new";
                     return true;
                 },
                 error);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCalls calls;
        environment.SetFileSystemCalls(&calls);
        std::string error;
        ASSERT_EQ(row.write(path, error), kSuccess) << error;
        environment.SetFileSystemCalls(nullptr);
        EXPECT_EQ(calls.GetCalls(), (std::vector<std::string>{
                                        "sync temporary", "rename temporary file", "sync folder"}));
        EXPECT_EQ(readWholeFile(path), "new");
    }
}
