// What tells a file changed since it was read: each way a file can change, its size kept and its
// last write time set back as a copy that keeps times would, is seen; an unchanged file is not
// read to tell it.
#include "dataengine/tf/FileStamp.h"

#include "host/testkit/BytesReadByProcess.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

using editiontest::TempFolder;

namespace fs = std::filesystem;

namespace {

const std::string kFirst = "ID,NAME,PRICE\nP-1,Rose,10.00\n";
const std::string kSecond = "ID,NAME,PRICE\nP-1,Rose,12.50\n";  // the same size

// Sets the file's last write an hour back, so that its times alone tell its state.
void writtenAnHourAgo(const std::string& path)
{
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

}  // namespace

TEST(FileStamp, EveryChangeOfTheFileIsSeen)
{
    struct Row {
        const char* name;
        // Changes the file at the path; its folder is given for a file to rename.
        std::function<void(const TempFolder&, const std::string&)> change;
        bool changed;
    };
    const Row rows[] = {
        {"nothing", [](const TempFolder&, const std::string&) {}, false},
        {"read",
         [](const TempFolder&, const std::string& path) {
             std::ifstream in(path, std::ios::binary);
             EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kFirst);
         },
         false},
        {"rewritten with other bytes of the same size, its write time set back",
         [](const TempFolder& folder, const std::string& path) {
             const auto written = fs::last_write_time(path);
             folder.write("data.csv", kSecond);
             fs::last_write_time(path, written);
         },
         true},
        {"replaced by a rename, the same size and write time",
         [](const TempFolder& folder, const std::string& path) {
             const std::string next = folder.write("next.csv", kSecond);
             fs::last_write_time(next, fs::last_write_time(path));
             fs::rename(next, path);
         },
         true},
        {"rewritten with other bytes of another size",
         [](const TempFolder& folder, const std::string&) {
             folder.write("data.csv", kSecond + "P-2,Tulip,1.00\n");
         },
         true},
        {"touched",
         [](const TempFolder&, const std::string& path) {
             fs::last_write_time(path, fs::file_time_type::clock::now());
         },
         true},
        {"removed", [](const TempFolder&, const std::string& path) { fs::remove(path); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.write("data.csv", kFirst);
        writtenAnHourAgo(path);
        const std::optional<TF::FileStamp> read = TF::FileStamp::of(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->contentHash.has_value()) << *read;

        row.change(folder, path);

        EXPECT_EQ(TF::FileUnchangedSince(read, path), !row.changed) << *read;
    }
}

// A file written just before its stamp is taken: its times cannot tell a write in the same step
// of the file system's clock, so its bytes decide. The same times with other bytes (what such a
// write leaves behind) count as changed.
TEST(FileStamp, AFileWrittenJustBeforeIsToldByItsBytes)
{
    TempFolder folder;
    const std::string path = folder.write("data.csv", kFirst);
    const std::optional<TF::FileStamp> read = TF::FileStamp::of(path);
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->contentHash.has_value()) << *read;
    EXPECT_TRUE(TF::FileUnchangedSince(read, path));

    folder.write("data.csv", kSecond);
    const std::optional<TF::FileStamp> now = TF::FileStamp::of(path);
    ASSERT_TRUE(now.has_value());
    // The stamp as the first one, had the second write left the times as they were.
    TF::FileStamp sameTimes = *now;
    sameTimes.contentHash = read->contentHash;
    EXPECT_FALSE(sameTimes.stillDescribes(path));
    EXPECT_TRUE(now->stillDescribes(path));
}

TEST(FileStamp, NoStampWithoutARegularFile)
{
    TempFolder folder;
    EXPECT_FALSE(TF::FileStamp::of("").has_value());
    EXPECT_FALSE(TF::FileStamp::of((folder / "none.csv").string()).has_value());
    EXPECT_FALSE(TF::FileStamp::of((folder / "").string()).has_value());
    EXPECT_FALSE(TF::FileUnchangedSince(std::nullopt, folder.write("data.csv", kFirst)));
}

// Telling an unchanged file whose times can be trusted reads none of its bytes.
TEST(FileStamp, AnUnchangedFileIsNotRead)
{
    TempFolder folder;
    const std::string path = folder.write("data.csv", std::string(1 << 20, 'x'));
    writtenAnHourAgo(path);
    const std::optional<std::uint64_t> before = host::BytesReadByProcess();
    ASSERT_TRUE(before.has_value()) << "the count of bytes read cannot be taken here";
    const std::optional<TF::FileStamp> read = TF::FileStamp::of(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->stillDescribes(path));
    const std::optional<std::uint64_t> after = host::BytesReadByProcess();
    ASSERT_TRUE(after.has_value()) << "the count of bytes read cannot be taken here";
    EXPECT_LT(*after - *before, std::uint64_t{1} << 16);
}

// A file larger than a stamp reads (a huge file in the place of a data file is refused by its
// size, never read): its stamp reads none of it. Written an hour ago, its times and size decide;
// written just now, its times cannot tell a rewrite of the same size in the same step of the
// file system's clock, so the stamp tells nothing and the file counts as changed (read again)
// rather than a change missed.
TEST(FileStamp, AFileTooLargeToHashIsNotRead)
{
    struct Row {
        const char* name;
        bool writtenAnHourAgo;
        bool unchangedIsTold;
    };
    const Row rows[] = {
        {"written an hour ago", true, true},
        {"written just now", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.write("huge.csv", "");
        fs::resize_file(path, TF::FileStamp::kMaxHashedBytes + 1);
        if (row.writtenAnHourAgo) {
            writtenAnHourAgo(path);
        }
        const std::optional<std::uint64_t> before = host::BytesReadByProcess();
        ASSERT_TRUE(before.has_value()) << "the count of bytes read cannot be taken here";
        const std::optional<TF::FileStamp> read = TF::FileStamp::of(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->contentHash.has_value());
        EXPECT_EQ(read->stillDescribes(path), row.unchangedIsTold) << *read;
        const std::optional<std::uint64_t> after = host::BytesReadByProcess();
        ASSERT_TRUE(after.has_value()) << "the count of bytes read cannot be taken here";
        EXPECT_LT(*after - *before, std::uint64_t{1} << 16);
        fs::resize_file(path, TF::FileStamp::kMaxHashedBytes + 2);
        EXPECT_FALSE(read->stillDescribes(path));
    }
}

// A file too large to hash rewritten in place with other bytes of the same size within the
// file system's clock step of its stamp (the times as they were: what such a write leaves on a
// coarse clock) is seen as changed.
TEST(FileStamp, ALargeFileRewrittenInTheSameClockStepIsSeen)
{
    TempFolder folder;
    const std::string path = folder.write("huge.csv", "");
    fs::resize_file(path, TF::FileStamp::kMaxHashedBytes + 1);
    const std::optional<TF::FileStamp> read = TF::FileStamp::of(path);
    ASSERT_TRUE(read.has_value());
    {
        std::fstream rewrite(path, std::ios::binary | std::ios::in | std::ios::out);
        rewrite.seekp(100);
        rewrite << "other bytes";
    }
    // The stamp as the first one, had the rewrite left the times as they were.
    std::optional<TF::FileStamp> sameTimes = TF::FileStamp::of(path);
    ASSERT_TRUE(sameTimes.has_value());
    sameTimes->tellsNothing = read->tellsNothing;
    sameTimes->contentHash = read->contentHash;
    EXPECT_FALSE(sameTimes->stillDescribes(path)) << *sameTimes;
}
