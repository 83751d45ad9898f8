/*
 * Tests how whole files are written and read. A replacement is written to a temporary ".saving"
 * file beside the target and renamed over it, and any failure must leave the previous content and
 * no temporary behind. The fixture puts "list.txt" holding kPrevious in a temporary folder and
 * routes the environment's file-system calls through mFaults. Tests that need other behaviour
 * install their own FileSystemCalls subclass (naming, counting or pausing) and put mFaults back
 * before that object goes out of scope. Temporaries carry the writer's process id, and a later
 * write removes one only once that process is gone. Reads refuse anything but a regular file, and
 * refuse a file over the limit by its size.
 */
#include "host/core/files/WholeFile.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/ReadCost.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using host::FileFaults;

// Large enough for every file these tests read.
static constexpr std::size_t kLimit = 1 << 20;

// Reads through std::ifstream rather than the code under test, so the check never passes through
// the faulted calls. A path that cannot be opened reads as "".
static std::string readFileWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder with "list.txt" holding the previous content, and an active environment whose
// file-system calls fail as each test asks.
class WholeFileTest : public ::testing::Test {
protected:
    // mEnvironment is built in the initializer list, so the calls it uses can only be set here in
    // the body, once it exists.
    WholeFileTest() : mEnvironment(host::HostSettings())
    {
        mEnvironment.SetFileSystemCalls(&mFaults);
        mPath = mFolder.Path() + "/list.txt";
        // Written with std::ofstream, which does not go through the environment's calls, so a
        // fault armed by a test cannot spoil the setup.
        std::ofstream(mPath, std::ios::binary) << kPrevious;
    }

    // Seventeen bytes (8 + 1 + 7 + 1), which the size-limit test uses as the boundary: a limit of
    // 17 reads the file and 16 refuses it.
    static constexpr const char* kPrevious = "previous\ncontent\n";
    // Declaration order matters: mFaults is built before mEnvironment and destroyed after it, so
    // the environment never points at calls that are already gone.
    host::TemporaryFolder mFolder;
    FileFaults mFaults;
    host::HostEnvironment mEnvironment;
    std::string mPath;
};

TEST_F(WholeFileTest, ReplacesTheFileAndLeavesNothingBeside)
{
    std::string error;
    // The length is given so that the embedded NUL and "bytes" are kept. Built from a plain
    // literal, the string would stop at "new".
    ASSERT_EQ(host::WriteWholeFile(mPath, std::string("new\0bytes", 9), error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), std::string("new\0bytes", 9));
    // Exactly one entry means only list.txt remains: the temporary was renamed away, not copied
    // and left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Each row arms a fault on one kind of call, open, write, sync or rename, and expects the reason
// to be the system's text for that errno.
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
        // The fault is tied to "list.txt", and the write is expected to fail at the step each row
        // names.
        mFaults.Fail(row.kind, "list.txt", row.error);
        std::string error;
        EXPECT_EQ(host::WriteWholeFile(mPath, "new content", error), kFailure);
        EXPECT_EQ(error, "cannot write \"" + mPath + "\": " + row.reason);
        EXPECT_EQ(readFileWholeFile(mPath), kPrevious);
        // Even when the rename itself is refused, the temporary must not survive beside the file.
        EXPECT_TRUE(host::ListSavingFilesOf(mPath).empty());
    }
    // Five, one per row, shows that each armed fault was actually reached by the write, not
    // skipped.
    EXPECT_EQ(mFaults.GetFailedCount(), 5);
}

// The id of a process that has ended and been waited for: no process has it now.
static pid_t endedProcessId()
{
    // The child exits at once. Waiting for it reaps it, so its id is no longer held by a process
    // that has ended but not been waited for.
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    (void)waitpid(child, &status, 0);
    return child;
}

// A temporary file of a write of `path` by the process `writer`, as that writer names it.
static std::string savingPathOf(const std::string& path, pid_t writer, const char* random)
{
    // For example, a writer 12 with random part "00ab" gives mPath + ".12.00ab.saving". This is
    // the shape the name checks below accept.
    return path + "." + std::to_string(writer) + "." + random + ".saving";
}

// Three left-overs in the writer's name format: one whose writer has ended and been reaped, one
// whose writer is the test's parent (alive while the test runs), and one belonging to this very
// process. Only the first may be deleted by the next write.
TEST_F(WholeFileTest, ALeftOverIsRemovedOnlyWhenItsWriterIsGone)
{
    struct Row {
        const char* name;
        pid_t writer;
        bool removed;
    };
    const Row rows[] = {
        // What a process killed while writing leaves: the previous file and a partial temporary.
        {"a writer that has ended", endedProcessId(), true},
        {"a writer still running", getppid(), false},
        {"another write of this process", getpid(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string leftOver = savingPathOf(mPath, row.writer, "00000000000000aa");
        std::ofstream(leftOver, std::ios::binary) << "new cont";
        // First proves the name parses back to the row's writer, so the removal result below is
        // about liveness, not about a name that was not recognised.
        ASSERT_EQ(host::FindSavingWriter(mPath, leftOver), row.writer);
        std::string error;
        ASSERT_EQ(host::WriteWholeFile(mPath, "new content", error), kSuccess) << error;
        EXPECT_EQ(readFileWholeFile(mPath), "new content");
        EXPECT_EQ(!std::filesystem::exists(leftOver), row.removed);
        EXPECT_EQ(host::ListSavingFilesOf(mPath).size(), row.removed ? 0u : 1u);
        // Clears whatever is left so the next row starts with no temporaries beside the file.
        std::filesystem::remove(leftOver);
    }
}

TEST_F(WholeFileTest, EachWriteHasATemporaryNameOfItsOwn)
{
    // Two names drawn in one process must differ, yet each still parses back to this process's id.
    const std::string first = host::MakeSavingPathFor(mPath);
    const std::string second = host::MakeSavingPathFor(mPath);
    EXPECT_NE(first, second);
    EXPECT_EQ(host::FindSavingWriter(mPath, first), getpid());
    EXPECT_EQ(host::FindSavingWriter(mPath, second), getpid());
    // Names of other files beside it are never taken for a writer's.
    for (const std::string& other :
         {mPath + ".saving", mPath + ".12.saving", mPath + ".x12.00ab.saving",
          mPath + ".12.00AB.saving", mPath + "2.12.00ab.saving", mPath + ".12.00ab.saving.1",
          mFolder.Path() + "/other.txt.12.00ab.saving"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(host::FindSavingWriter(mPath, other), 0);
    }
}

TEST_F(WholeFileTest, ATemporaryNameTakenAlreadyIsNeverOpened)
{
    // Whatever is at the first name drawn stays; the write takes another name.
    struct TakenFirst final : host::FileSystemCalls {
        // On the first open that creates a file, this puts content at that exact path before the
        // real open runs, as if another writer had drawn the same name. mTaken being set stops
        // this from happening again, so the next name drawn can be opened normally.
        int Open(const char* path, int flags, mode_t mode) override
        {
            if ((flags & O_CREAT) != 0 && mTaken.empty()) {
                mTaken = path;
                std::ofstream(path, std::ios::binary) << "another writer's";
            }
            return host::FileSystemCalls::Open(path, flags, mode);
        }
        std::string mTaken;
    } taken;
    mEnvironment.SetFileSystemCalls(&taken);
    std::string error;
    ASSERT_EQ(host::WriteWholeFile(mPath, "new content", error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), "new content");
    ASSERT_FALSE(taken.mTaken.empty());
    // The content planted at the first name is unchanged, so the writer neither truncated nor
    // renamed that file, yet it still replaced list.txt.
    EXPECT_EQ(readFileWholeFile(taken.mTaken), "another writer's");
    // mFaults goes back before taken is destroyed at the end of the test, so the environment never
    // keeps a pointer to it.
    mEnvironment.SetFileSystemCalls(&mFaults);
}

TEST_F(WholeFileTest, KeepsThePermissionsOfTheFileItReplaces)
{
    // 0640 differs from what a fresh file would usually get, so the check below shows the mode was
    // carried over to the replacement.
    ASSERT_EQ(chmod(mPath.c_str(), 0640), 0);
    std::string error;
    ASSERT_EQ(host::WriteWholeFile(mPath, "new content", error), kSuccess) << error;
    struct stat status {};
    ASSERT_EQ(stat(mPath.c_str(), &status), 0);
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(WholeFileTest, AFolderInThePlaceOfTheFileIsNotReplaced)
{
    const std::string folder = mFolder.Path() + "/folder";
    std::filesystem::create_directories(folder + "/inside");
    std::string error;
    EXPECT_EQ(host::WriteWholeFile(folder, "new content", error), kFailure);
    // rfind at position 0 checks that the message starts with the prefix; the system reason after
    // it is not fixed.
    EXPECT_EQ(error.rfind("cannot write \"" + folder + "\": ", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    EXPECT_TRUE(host::ListSavingFilesOf(folder).empty());
}

TEST_F(WholeFileTest, APathHeldByAnythingButARegularFileIsNeverReplaced)
{
    const std::string fifo = mFolder.Path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = mFolder.Path() + "/link";
    // symlink_status below does not follow links, so "before" records the link itself, and a write
    // through the link would show as a changed type.
    std::filesystem::create_symlink(mPath, link);
    const std::string dangling = mFolder.Path() + "/dangling";
    std::filesystem::create_symlink(mFolder.Path() + "/nowhere", dangling);
    const std::string folder = mFolder.Path() + "/folder";
    std::filesystem::create_directory(folder);
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Row rows[] = {
        {"a fifo", fifo, "it is not a regular file (a device, fifo or socket)"},
        {"a link to a file", link, "it is a link, not a regular file"},
        {"a link to nothing", dangling, "it is a link, not a regular file"},
        {"a folder", folder, "it is a folder, not a regular file"},
    };
    // Both entry points are tried on each row, and the entry must keep its type after each one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = std::filesystem::symlink_status(row.path).type();
        std::string error;
        EXPECT_EQ(host::WriteWholeFile(row.path, "new content", error), kFailure);
        EXPECT_EQ(error, "cannot write \"" + row.path + "\": " + row.reason);
        EXPECT_EQ(std::filesystem::symlink_status(row.path).type(), before);
        const auto produce = [](const std::string&, std::string&) { return true; };
        EXPECT_EQ(host::WriteWholeFileWith(row.path, produce, error), kFailure);
        EXPECT_EQ(std::filesystem::symlink_status(row.path).type(), before);
        EXPECT_TRUE(host::ListSavingFilesOf(row.path).empty());
    }
    // The link pointed at mPath, and its target still holds kPrevious, so nothing was written
    // through the link.
    EXPECT_EQ(readFileWholeFile(mPath), kPrevious);
}

TEST_F(WholeFileTest, AFileMadeByALibraryIsSyncedAndRenamedTheSameWay)
{
    std::string error;
    // The producer gets only the temporary's name and writes it with its own stream, as a library
    // would. The writer must still sync and rename that file.
    const auto produce = [](const std::string& temporary, std::string&) {
        std::ofstream(temporary, std::ios::binary) << "made by name";
        return true;
    };
    ASSERT_EQ(host::WriteWholeFileWith(mPath, produce, error), kSuccess) << error;
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");

    // With the sync failing, the produced file is not renamed in, so the earlier content stays.
    mFaults.Fail(FileFaults::CallKind::kSync, "list.txt", ENOSPC);
    EXPECT_EQ(host::WriteWholeFileWith(mPath, produce, error), kFailure);
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");

    // Leaves a partial file and returns false. The reason it sets becomes the text after the
    // "cannot write" prefix, and the partial temporary must be removed.
    const auto refuse = [](const std::string& temporary, std::string& reason) {
        std::ofstream(temporary, std::ios::binary) << "half";
        reason = "the library gave up";
        return false;
    };
    EXPECT_EQ(host::WriteWholeFileWith(mPath, refuse, error), kFailure);
    EXPECT_EQ(error, "cannot write \"" + mPath + "\": the library gave up");
    EXPECT_EQ(readFileWholeFile(mPath), "made by name");
    EXPECT_TRUE(host::ListSavingFilesOf(mPath).empty());
}

// File-system calls that count the writes and fail the one numbered `failing` (from 1; 0 fails
// none) with ENOSPC.
class CountedWrites final : public host::FileSystemCalls {
public:
    explicit CountedWrites(int failing) : mFailing(failing) {}
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        // Pre-increment counts from 1. mWrites is already at least 1 when compared, so a mFailing
        // of 0 never matches.
        if (++mWrites == mFailing) {
            // Fails like a POSIX write: it returns -1 with errno set, writing nothing.
            errno = ENOSPC;
            return -1;
        }
        return host::FileSystemCalls::Write(descriptor, bytes, count);
    }
    int GetWrites() const { return mWrites; }

private:
    int mFailing;
    int mWrites = 0;
};

TEST_F(WholeFileTest, AFileMadeInPiecesIsWrittenInFewWritesAndWholeOrNotAtAll)
{
    // Many small pieces around a few large ones: the file is their concatenation, in writes of
    // the gathered size, never one a piece.
    std::vector<std::string> pieces;
    std::string whole;
    // 40000 pieces of a few bytes each, plus one piece larger than kWholeFilePieceBytes after i =
    // 5000, 15000, 25000 and 35000. That makes 40004 pieces in all.
    for (int i = 0; i < 40000; ++i) {
        pieces.push_back(std::to_string(i) + ",");
        if (i % 10000 == 5000) {
            pieces.emplace_back(host::kWholeFilePieceBytes + 17, static_cast<char>('a' + i % 7));
        }
    }
    for (const std::string& piece : pieces) {
        whole += piece;
    }
    // Called once per row to bind a fresh counter. The producer stops at the first piece put
    // refuses, and accepted counts only the pieces that were taken.
    const auto produce = [&pieces](int& accepted) {
        return [&pieces, &accepted](const host::PutFilePiece& put) {
            for (const std::string& piece : pieces) {
                if (!put(piece)) {
                    return;
                }
                ++accepted;
            }
        };
    };
    // At most two writes per kWholeFilePieceBytes of content, plus two. This is far below the
    // 40004 writes that one write per piece would take.
    const std::size_t mostWrites = 2 * (whole.size() / host::kWholeFilePieceBytes + 1);
    const struct {
        const char* name;
        int failing;
        bool written;
    } rows[] = {
        {"every write succeeds", 0, true},
        {"the disk fills at the first write", 1, false},
        {"the disk fills at the third write", 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Restores the previous content, since the first row replaces it.
        std::ofstream(mPath, std::ios::binary) << kPrevious;
        CountedWrites counted(row.failing);
        mEnvironment.SetFileSystemCalls(&counted);
        int accepted = 0;
        std::string error;
        const ErrorCode result = host::WriteWholeFileInPieces(mPath, produce(accepted), error);
        // Put back before counted is destroyed at the end of the iteration.
        mEnvironment.SetFileSystemCalls(&mFaults);
        EXPECT_LE(static_cast<std::size_t>(counted.GetWrites()), mostWrites);
        EXPECT_TRUE(host::ListSavingFilesOf(mPath).empty());
        if (row.written) {
            ASSERT_EQ(result, kSuccess) << error;
            EXPECT_EQ(readFileWholeFile(mPath), whole);
            EXPECT_EQ(accepted, static_cast<int>(pieces.size()));
        } else {
            EXPECT_EQ(result, kFailure);
            EXPECT_EQ(error, "cannot write \"" + mPath + "\": No space left on device");
            EXPECT_EQ(readFileWholeFile(mPath), kPrevious);
            // The pieces after the failed write are refused, so the producer stops there.
            EXPECT_EQ(counted.GetWrites(), row.failing);
            EXPECT_LT(accepted, static_cast<int>(pieces.size()));
        }
    }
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
        // Preset so the check below shows that a failed read clears the output rather than leaving
        // what was there.
        std::string bytes = "stale";
        std::string error;
        // The limit is not what refuses these paths: each is refused for what it is, or for being
        // absent.
        EXPECT_EQ(host::ReadWholeFile(row.path, bytes, error, kLimit), kFailure);
        EXPECT_EQ(bytes, "");
        EXPECT_NE(error.find("\"" + row.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        EXPECT_FALSE(host::IsRegularFile(row.path));
    }
    std::string bytes;
    std::string error;
    ASSERT_EQ(host::ReadWholeFile(mPath, bytes, error, kLimit), kSuccess) << error;
    EXPECT_EQ(bytes, kPrevious);
    EXPECT_TRUE(host::IsRegularFile(mPath));
}

TEST_F(WholeFileTest, AFileLargerThanTheLimitIsRefusedByItsSize)
{
    const std::size_t size = std::string(kPrevious).size();
    struct Row {
        std::size_t limit;
        bool read;
    };
    // The limit is inclusive: a limit equal to the size (17) reads, while 16 and 0 refuse with the
    // size and limit in the message.
    for (const Row& row : {Row{size, true}, Row{size - 1, false}, Row{0, false}}) {
        SCOPED_TRACE(row.limit);
        std::string bytes;
        std::string error;
        EXPECT_EQ(host::ReadWholeFile(mPath, bytes, error, row.limit),
                  row.read ? kSuccess : kFailure);
        // On a refusal both the bytes and, in the success case, the error are left empty, never
        // partly filled.
        EXPECT_EQ(bytes, row.read ? kPrevious : "");
        EXPECT_EQ(error, row.read ? "" : host::DescribeTooLarge(mPath, size, row.limit));
    }
    EXPECT_EQ(host::DescribeTooLarge("/a/b", 17, 8), "\"/a/b\" is too large: 17 bytes, at most 8");
}

TEST_F(WholeFileTest, AFourGigabyteFileIsRefusedWithoutReadingIt)
{
    const std::string huge = mFolder.Path() + "/huge";
    // A file of four gigabytes, which must be refused from its size alone.
    ASSERT_TRUE(host::MakeSparseFile(huge, host::kFourGigabytes));
    std::string bytes;
    std::string error;
    ErrorCode read = kSuccess;
    const host::ReadCost cost =
        host::MeasureReadCost([&] { read = host::ReadWholeFile(huge, bytes, error, kLimit); });
    EXPECT_EQ(read, kFailure);
    EXPECT_EQ(error, host::DescribeTooLarge(huge, host::kFourGigabytes, kLimit));
    // A refusal may read only a little of the file, and memory may grow by less than 100u << 20
    // bytes (100 MiB).
    EXPECT_LT(cost.mBytesRead, host::kReadAtMostForARefusal);
    EXPECT_LT(cost.mPeakGrowthBytes, 100u << 20);
    // The same measure sees a file that is read: a hole of the largest size taken.
    ASSERT_TRUE(host::MakeSparseFile(huge, kLimit));
    const host::ReadCost whole =
        host::MeasureReadCost([&] { read = host::ReadWholeFile(huge, bytes, error, kLimit); });
    EXPECT_EQ(read, kSuccess) << error;
    // At least kLimit bytes counted for a file that is read shows the measure does see reads, so
    // the low count above is not a blind spot of MeasureReadCost.
    EXPECT_GE(whole.mBytesRead, kLimit);
}

// A write that stops halfway through its bytes, says so and waits until told to go on.
class PausingCalls final : public host::FileSystemCalls {
public:
    PausingCalls(int reached, int goOn) : mReached(reached), mGoOn(goOn) {}

    // Only the first write is cut short. Later writes pass straight through.
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        if (mPaused) {
            return host::FileSystemCalls::Write(descriptor, bytes, count);
        }
        mPaused = true;
        // Writes half and returns that short count. The writer has to write the rest itself, and
        // the "going on" row only ends with the whole first version if it does.
        const ssize_t written = host::FileSystemCalls::Write(descriptor, bytes, count / 2);
        char signal = 'h';
        (void)::write(mReached, &signal, 1);
        (void)::read(mGoOn, &signal, 1);
        return written;
    }

private:
    int mReached;
    int mGoOn;
    bool mPaused = false;
};

TEST_F(WholeFileTest, OfTwoWritersOfOnePathOneKilledDuringItsWriteTheFileHoldsOneWholeVersion)
{
    // Different lengths and bytes, so a mix of the two versions or a cut-off version cannot pass
    // for either one.
    const std::string first(100000, 'a');
    const std::string second(70000, 'b');
    struct Row {
        const char* name;
        bool killFirst;
        const std::string& expected;
    };
    const Row rows[] = {
        // The second writer finishes while the first is halfway; then the first is killed.
        {"the first writer killed", true, second},
        // The first goes on after the second has finished: its version comes last.
        {"the first writer going on", false, first},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int reached[2];
        int goOn[2];
        ASSERT_EQ(pipe(reached), 0);
        ASSERT_EQ(pipe(goOn), 0);
        const pid_t writer = fork();
        // The child writes the first version through PausingCalls. _exit ends it without running
        // destructors, so its copy of the fixture is never torn down there.
        if (writer == 0) {
            PausingCalls pausing(reached[1], goOn[0]);
            mEnvironment.SetFileSystemCalls(&pausing);
            std::string error;
            _exit(host::WriteWholeFile(mPath, first, error) == kSuccess ? 0 : 1);
        }
        char signal = 0;
        // Blocks until the child is halfway through writing its temporary.
        ASSERT_EQ(read(reached[0], &signal, 1), 1);
        std::string error;
        ASSERT_EQ(host::WriteWholeFile(mPath, second, error), kSuccess) << error;
        EXPECT_EQ(readFileWholeFile(mPath), second);
        if (row.killFirst) {
            ASSERT_EQ(kill(writer, SIGKILL), 0);
        } else {
            ASSERT_EQ(write(goOn[1], "g", 1), 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // The child exits with 0 only when it was let go, and its write then succeeded.
        EXPECT_EQ(WIFEXITED(status) && WEXITSTATUS(status) == 0, !row.killFirst);
        for (int descriptor : {reached[0], reached[1], goOn[0], goOn[1]}) {
            close(descriptor);
        }
        EXPECT_EQ(readFileWholeFile(mPath), row.expected);
        // The killed writer's temporary file goes with the next write, no sooner.
        EXPECT_EQ(host::ListSavingFilesOf(mPath).size(), row.killFirst ? 1u : 0u);
        // The killed writer has now been reaped, so this write removes its temporary and also
        // restores kPrevious for the next row.
        ASSERT_EQ(host::WriteWholeFile(mPath, kPrevious, error), kSuccess) << error;
        EXPECT_TRUE(host::ListSavingFilesOf(mPath).empty());
    }
}
