// The host's one test of "has this file changed": every way a file or folder can change is seen,
// whether its times can tell (written an hour ago) or not (written just now, in the same step
// of the file system's clock as a later write could be); an unchanged one is not read to tell.
#include "host/core/files/FileStamp.h"

#include "host/testkit/BytesReadByProcess.h"
#include "tests/host/core/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace filestamptest {

const std::string kFirstBytes = "ID,NAME\nP-1,Rose\n";
const std::string kSecondBytes = "ID,NAME\nP-2,Lily\n";  // the same size

std::string Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

// Sets the entry's last write an hour back, so that its times alone tell its state.
void WrittenAnHourAgo(const std::string& path)
{
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

}  // namespace filestamptest

using filestamptest::kFirstBytes;
using filestamptest::kSecondBytes;
using filestamptest::Write;
using filestamptest::WrittenAnHourAgo;

TEST(HostFileStamp, EveryChangeOfAFileIsSeen)
{
    struct Row {
        const char* name;
        // Changes the file at the path; its folder is given for a file to rename.
        std::function<void(const std::string& folder, const std::string& path)> change;
        bool changed;
    };
    const Row rows[] = {
        {"nothing", [](const std::string&, const std::string&) {}, false},
        {"read",
         [](const std::string&, const std::string& path) {
             std::ifstream in(path, std::ios::binary);
             EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kFirstBytes);
         },
         false},
        {"rewritten with other bytes of the same size, its write time set back",
         [](const std::string&, const std::string& path) {
             const auto written = fs::last_write_time(path);
             Write(path, kSecondBytes);
             fs::last_write_time(path, written);
         },
         true},
        {"replaced by a rename, the same size and write time",
         [](const std::string& folder, const std::string& path) {
             const std::string next = Write(folder + "/next.csv", kSecondBytes);
             fs::last_write_time(next, fs::last_write_time(path));
             fs::rename(next, path);
         },
         true},
        {"rewritten with other bytes of another size",
         [](const std::string&, const std::string& path) { Write(path, kSecondBytes + "more\n"); },
         true},
        {"touched, a nanosecond later",
         [](const std::string&, const std::string& path) {
             fs::last_write_time(path, fs::last_write_time(path) + std::chrono::nanoseconds(1));
         },
         true},
        {"removed", [](const std::string&, const std::string& path) { fs::remove(path); }, true},
        {"a folder in its place",
         [](const std::string&, const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         true},
    };
    for (const bool anHourAgo : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) +
                         (anHourAgo ? ", written an hour ago" : ", just now"));
            TemporaryFolder folder;
            const std::string path = Write(folder.GetPath() + "/data.csv", kFirstBytes);
            if (anHourAgo) {
                WrittenAnHourAgo(path);
            }
            const std::optional<host::FileStamp> read = host::FileStamp::Of(path);
            ASSERT_TRUE(read.has_value());
            // Only a file whose times cannot tell is read for its stamp.
            EXPECT_EQ(read->mContentHash.has_value(), !anHourAgo) << *read;

            row.change(folder.GetPath(), path);

            EXPECT_EQ(host::FileUnchangedSince(read, path), !row.changed) << *read;
            const std::optional<host::FileStamp> now = host::FileStamp::Of(path);
            EXPECT_EQ(now.has_value() && now->TellsSameStateAs(*read), !row.changed) << *read;
        }
    }
}

// A file rewritten in the same step of the file system's clock leaves its times as they were:
// its bytes decide. The stamp after such a write is simulated by the stamp taken now with the
// first one's hash (all that differs when the clock leaves the times alone).
TEST(HostFileStamp, AFileRewrittenWithinTheClockStepIsToldByItsBytes)
{
    struct Row {
        const char* name;
        std::string rewritten;
        bool changed;
    };
    const Row rows[] = {
        {"other bytes of the same size", kSecondBytes, true},
        {"the same bytes", kFirstBytes, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        const std::string path = Write(folder.GetPath() + "/data.csv", kFirstBytes);
        const std::optional<host::FileStamp> read = host::FileStamp::Of(path);
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(read->mContentHash.has_value()) << *read;

        Write(path, row.rewritten);
        std::optional<host::FileStamp> sameTimes = host::FileStamp::Of(path);
        ASSERT_TRUE(sameTimes.has_value());
        sameTimes->mContentHash = read->mContentHash;

        EXPECT_EQ(sameTimes->StillDescribes(path), !row.changed) << *sameTimes;
    }
}

// A file larger than a stamp reads is never read for one: written an hour ago, its times and
// size decide; written just now, its stamp tells nothing and the file counts as changed every
// time it is looked at (read again) rather than a change missed.
TEST(HostFileStamp, AFileTooLargeToHashIsNotReadAndTellsNothingWhileItsTimesCannotTell)
{
    for (const bool anHourAgo : {true, false}) {
        SCOPED_TRACE(anHourAgo ? "written an hour ago" : "written just now");
        TemporaryFolder folder;
        const std::string path = Write(folder.GetPath() + "/large.tif",
                                       std::string(host::FileStamp::kMaxHashedBytes + 1, 'x'));
        if (anHourAgo) {
            WrittenAnHourAgo(path);
        }
        const std::optional<std::uint64_t> before = host::BytesReadByProcess();
        ASSERT_TRUE(before.has_value()) << "the count of bytes read cannot be taken here";
        const std::optional<host::FileStamp> read = host::FileStamp::Of(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->mTellsNothing, !anHourAgo) << *read;
        EXPECT_FALSE(read->mContentHash.has_value()) << *read;
        EXPECT_EQ(read->StillDescribes(path), anHourAgo) << *read;
        EXPECT_EQ(read->TellsSameStateAs(*read), anHourAgo) << *read;
        const std::optional<std::uint64_t> after = host::BytesReadByProcess();
        ASSERT_TRUE(after.has_value()) << "the count of bytes read cannot be taken here";
        EXPECT_LT(*after - *before, std::uint64_t{1} << 16);
    }
}

// A folder's stamp tells when an entry came or went, or another folder took its place; one
// changed just now tells nothing (its listing is taken again).
TEST(HostFileStamp, EveryChangeOfAFolderIsSeen)
{
    struct Row {
        const char* name;
        std::function<void(const std::string& folder)> change;
        bool changed;
    };
    const Row rows[] = {
        {"nothing", [](const std::string&) {}, false},
        {"a file written in it, its entries kept",
         [](const std::string& folder) { Write(folder + "/kept.jpg", kSecondBytes); }, false},
        {"a file added",
         [](const std::string& folder) {
             Write(folder + "/new.jpg", kFirstBytes);
             WrittenAnHourAgo(folder);
         },
         true},
        {"a file removed",
         [](const std::string& folder) {
             fs::remove(folder + "/kept.jpg");
             WrittenAnHourAgo(folder);
         },
         true},
        {"replaced by another folder of the same times",
         [](const std::string& folder) {
             const auto written = fs::last_write_time(folder);
             fs::rename(folder, folder + ".old");
             fs::create_directory(folder);
             Write(folder + "/kept.jpg", kFirstBytes);
             fs::last_write_time(folder, written);
         },
         true},
        {"removed", [](const std::string& folder) { fs::remove_all(folder); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder temporary;
        const std::string folder = temporary.GetPath() + "/images";
        fs::create_directory(folder);
        Write(folder + "/kept.jpg", kFirstBytes);
        WrittenAnHourAgo(folder);
        const std::optional<host::FileStamp> listed = host::FileStamp::OfFolder(folder);
        ASSERT_TRUE(listed.has_value());
        EXPECT_FALSE(listed->mTellsNothing) << *listed;

        row.change(folder);

        EXPECT_EQ(host::FileUnchangedSince(listed, folder), !row.changed) << *listed;
    }

    TemporaryFolder temporary;
    const std::optional<host::FileStamp> justChanged =
        host::FileStamp::OfFolder(temporary.GetPath());
    ASSERT_TRUE(justChanged.has_value());
    EXPECT_TRUE(justChanged->mTellsNothing) << *justChanged;
    EXPECT_FALSE(justChanged->StillDescribes(temporary.GetPath()));
}

// Each kind of stamp is taken only of its kind of entry.
TEST(HostFileStamp, NoStampWithoutAnEntryOfItsKind)
{
    TemporaryFolder folder;
    const std::string file = Write(folder.GetPath() + "/data.csv", kFirstBytes);
    EXPECT_FALSE(host::FileStamp::Of("").has_value());
    EXPECT_FALSE(host::FileStamp::Of(folder.GetPath() + "/none.csv").has_value());
    EXPECT_FALSE(host::FileStamp::Of(folder.GetPath()).has_value());
    EXPECT_FALSE(host::FileStamp::OfFolder("").has_value());
    EXPECT_FALSE(host::FileStamp::OfFolder(file).has_value());
    EXPECT_TRUE(host::FileStamp::Of(file).has_value());
    EXPECT_TRUE(host::FileStamp::OfFolder(folder.GetPath()).has_value());
    EXPECT_FALSE(host::FileUnchangedSince(std::nullopt, file));

    // Any entry, for a reader that refuses all but regular files by their kind: a folder or a
    // fifo is stamped by its kind and times, even just made (none of it is read).
    ASSERT_EQ(::mkfifo((folder.GetPath() + "/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(host::FileStamp::OfEntry("").has_value());
    EXPECT_FALSE(host::FileStamp::OfEntry(folder.GetPath() + "/none.csv").has_value());
    for (const std::string& entry : {folder.GetPath(), folder.GetPath() + "/pipe"}) {
        SCOPED_TRACE(entry);
        const std::optional<host::FileStamp> stamp = host::FileStamp::OfEntry(entry);
        ASSERT_TRUE(stamp.has_value());
        EXPECT_FALSE(stamp->mTellsNothing) << *stamp;
        EXPECT_TRUE(stamp->StillDescribes(entry)) << *stamp;
    }
    const std::optional<host::FileStamp> regular = host::FileStamp::OfEntry(file);
    ASSERT_TRUE(regular.has_value());
    EXPECT_TRUE(regular->mContentHash.has_value()) << *regular;
}
