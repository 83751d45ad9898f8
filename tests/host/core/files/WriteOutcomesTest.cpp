// What the whole-file writes note of each file (host::WriteOutcomes): the path asked for with
// the reason it was not written, and a file renamed into place whose folder could not be synced
// as written, with a problem that says so.

#include "host/core/files/WriteOutcomes.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/core/files/WholeFile.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The POSIX calls, but the sync of a folder (opened with O_DIRECTORY) fails with EIO, as on a
// disk that fails after the rename; or, with `failWrites`, every write fails with ENOSPC.
class FolderSyncFails final : public host::FileSystemCalls {
public:
    bool mFailWrites = false;

    int Open(const char* path, int flags, mode_t mode) override
    {
        const int descriptor = host::FileSystemCalls::Open(path, flags, mode);
        if ((flags & O_DIRECTORY) != 0) {
            mFolder = descriptor;
        }
        return descriptor;
    }
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        if (mFailWrites) {
            errno = ENOSPC;
            return -1;
        }
        return host::FileSystemCalls::Write(descriptor, bytes, count);
    }
    int Sync(int descriptor) override
    {
        if (descriptor == mFolder) {
            errno = EIO;
            return -1;
        }
        return host::FileSystemCalls::Sync(descriptor);
    }

private:
    int mFolder = -1;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(WriteOutcomes, EachWriteNotesThePathAskedForAndWhatBecameOfIt)
{
    const host::TemporaryFolder folder;
    FolderSyncFails calls;
    host::HostEnvironment environment{host::HostSettings()};
    environment.SetFileSystemCalls(&calls);
    const std::string path = folder.Path() + "/list.txt";
    std::ofstream(path, std::ios::binary) << "previous";

    std::string error;
    // The file is replaced: the write is done, though its folder's entry may not be durable.
    ASSERT_EQ(host::WriteWholeFile(path, "new", error), kSuccess) << error;
    EXPECT_EQ(readFile(path), "new");
    calls.mFailWrites = true;
    EXPECT_EQ(host::WriteWholeFile(path, "newer", error), kFailure);
    EXPECT_EQ(readFile(path), "new");
    const host::ProduceFile produce = [](const std::string&, std::string& reason) {
        reason = "the library failed";
        return false;
    };
    EXPECT_EQ(host::WriteWholeFileWith(folder.Path() + "/report.xlsx", produce, error), kFailure);

    std::string noted;
    for (const host::WriteOutcome& outcome : environment.GetWriteOutcomes().Take()) {
        const char* kind = "";
        switch (outcome.mKind) {
        case host::WriteOutcomeKind::kWritten:
            kind = "written";
            break;
        case host::WriteOutcomeKind::kWrittenFolderNotSynced:
            kind = "written, folder not synced";
            break;
        case host::WriteOutcomeKind::kNotWritten:
            kind = "not written";
            break;
        }
        noted += outcome.mPath.substr(folder.Path().size() + 1) + ": " + kind + ": " +
                 outcome.mReason + "; ";
    }
    EXPECT_EQ(noted, "list.txt: written, folder not synced: Input/output error; "
                     "list.txt: not written: cannot write \"" +
                         path +
                         "\": No space left on device; "
                         "report.xlsx: not written: cannot write \"" +
                         folder.Path() + "/report.xlsx\": the library failed; ");
    EXPECT_TRUE(environment.GetWriteOutcomes().GetOutcomes().empty());
}
