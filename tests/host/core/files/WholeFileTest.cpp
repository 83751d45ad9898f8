#include "host/core/files/WholeFile.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using host::FileFaults;

static std::string readFileWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder with "list.txt" holding the previous content, and an active environment whose
// file-system calls fail as each test asks.
class WholeFileTest : public ::testing::Test {
protected:
    WholeFileTest() : mEnvironment(host::HostSettings())
    {
        mEnvironment.SetFileSystemCalls(&mFaults);
        mPath = mFolder.Path() + "/list.txt";
        std::ofstream(mPath, std::ios::binary) << kPrevious;
    }

    static constexpr const char* kPrevious = "previous\ncontent\n";
    host::TemporaryFolder mFolder;
    FileFaults mFaults;
    host::HostEnvironment mEnvironment;
    std::string mPath;
};

TEST_F(WholeFileTest, ReplacesTheFileAndLeavesNothingBeside)
{
    std::string error;
    ASSERT_EQ(host::WriteWholeFile(mPath, std::string("new\0bytes", 9), error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), std::string("new\0bytes", 9));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(WholeFileTest, AFailureAtAnyStepLeavesThePreviousFileAndNamesItWithTheReason)
{
    struct Row {
        const char* name;
        FileFaults::CallKind kind;
        int error;
        const char* reason;
    };
    const Row rows[] = {
        {"the disk is full when creating", FileFaults::CallKind::kOpen, ENOSPC,
         "No space left on device"},
        {"the folder is read-only", FileFaults::CallKind::kOpen, EROFS, "Read-only file system"},
        {"the disk fills while writing", FileFaults::CallKind::kWrite, ENOSPC,
         "No space left on device"},
        {"the disk fails to sync", FileFaults::CallKind::kSync, EIO, "Input/output error"},
        {"the rename is refused", FileFaults::CallKind::kRename, EACCES, "Permission denied"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mFaults.Fail(row.kind, "list.txt", row.error);
        std::string error;
        EXPECT_EQ(host::WriteWholeFile(mPath, "new content", error), kFailure);
        EXPECT_EQ(error, "cannot write \"" + mPath + "\": " + row.reason);
        EXPECT_EQ(readFileWholeFile(mPath), kPrevious);
        EXPECT_FALSE(std::filesystem::exists(host::GetSavingPathFor(mPath)));
    }
    EXPECT_EQ(mFaults.GetFailedCount(), 5);
}

TEST_F(WholeFileTest, AWriteCutShortEarlierIsClearedByTheNextOne)
{
    // What a process killed while writing leaves: the previous file and a partial temporary.
    std::ofstream(host::GetSavingPathFor(mPath), std::ios::binary) << "new cont";
    std::string error;
    ASSERT_EQ(host::WriteWholeFile(mPath, "new content", error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), "new content");
    EXPECT_FALSE(std::filesystem::exists(host::GetSavingPathFor(mPath)));
}

TEST_F(WholeFileTest, KeepsThePermissionsOfTheFileItReplaces)
{
    ASSERT_EQ(chmod(mPath.c_str(), 0640), 0);
    std::string error;
    ASSERT_EQ(host::WriteWholeFile(mPath, "new content", error), kSuccess) << error;
    struct stat status {};
    ASSERT_EQ(stat(mPath.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(WholeFileTest, AFolderInThePlaceOfTheFileIsNotReplaced)
{
    const std::string folder = mFolder.Path() + "/folder";
    std::filesystem::create_directories(folder + "/inside");
    std::string error;
    EXPECT_EQ(host::WriteWholeFile(folder, "new content", error), kFailure);
    EXPECT_EQ(error.rfind("cannot write \"" + folder + "\": ", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(host::GetSavingPathFor(folder)));
}

TEST_F(WholeFileTest, AFileMadeByALibraryIsSyncedAndRenamedTheSameWay)
{
    std::string error;
    const auto produce = [](const std::string& temporary, std::string&) {
        std::ofstream(temporary, std::ios::binary) << "made by name";
        return true;
    };
    ASSERT_EQ(host::WriteWholeFileWith(mPath, produce, error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");

    mFaults.Fail(FileFaults::CallKind::kSync, "list.txt", ENOSPC);
    EXPECT_EQ(host::WriteWholeFileWith(mPath, produce, error), kFailure);
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");

    const auto refuse = [](const std::string& temporary, std::string& reason) {
        std::ofstream(temporary, std::ios::binary) << "half";
        reason = "the library gave up";
        return false;
    };
    EXPECT_EQ(host::WriteWholeFileWith(mPath, refuse, error), kFailure);
    EXPECT_EQ(error, "cannot write \"" + mPath + "\": the library gave up");
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");
    EXPECT_FALSE(std::filesystem::exists(host::GetSavingPathFor(mPath)));
}

TEST_F(WholeFileTest, ReadsRegularFilesOnlyAndSaysWhatStandsInTheirPlace)
{
    const std::string fifo = mFolder.Path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(mFolder.Path() + "/folder");
    struct Row {
        const char* name;
        std::string path;
        const char* message;
    };
    const Row rows[] = {
        {"a folder", mFolder.Path() + "/folder", "is a folder, not a file"},
        // Never waited on: nothing writes into it.
        {"a fifo", fifo, "is not a regular file (a device, fifo or socket)"},
        {"a device", "/dev/null", "is not a regular file (a device, fifo or socket)"},
        {"nothing", mFolder.Path() + "/missing", "No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bytes = "stale";
        std::string error;
        EXPECT_EQ(host::ReadWholeFile(row.path, bytes, error), kFailure);
        EXPECT_EQ(bytes, "");
        EXPECT_NE(error.find("\"" + row.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        EXPECT_FALSE(host::IsRegularFile(row.path));
    }
    std::string bytes;
    std::string error;
    ASSERT_EQ(host::ReadWholeFile(mPath, bytes, error), kSuccess) << error;
    EXPECT_EQ(bytes, kPrevious);
    EXPECT_TRUE(host::IsRegularFile(mPath));
}
