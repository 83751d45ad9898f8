/*
 * Tests host::ThumbnailCache and host::FileStamp. A thumbnail is stored under a slot (path, box
 * width and height, background) with its file's stamp, and Find gives it back only for an equal
 * slot and a stamp telling the same state. A differing stamp drops the entry, and each Find counts
 * as a hit or a miss. Other tests check eviction of the least recently used entries under a count
 * bound or a byte bound, refusal of a raster too large for the byte bound, and stamps read from
 * real files in a temporary folder.
 */
#include "host/services/pictures/ThumbnailCache.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/host/services/pictures/PictureTestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Three bytes a pixel of one value: 4 × 3 gives 36 bytes.
host::RGBRaster Raster(int32 width, int32 height, uchar value)
{
    host::RGBRaster raster;
    raster.mWidth = width;
    raster.mHeight = height;
    raster.mPixels.assign(static_cast<std::size_t>(width) * height * 3, value);
    return raster;
}

host::ThumbnailSlot Slot(const std::string& path, int32 size = 64)
{
    // A square box of `size` and the background {1, 1, 1}; the slot's four fields are what a
    // lookup must match.
    return host::ThumbnailSlot{path, size, size, RGBColor{1, 1, 1}};
}

// A stamp of a file written at `writtenNanoseconds`, of `bytes` bytes.
host::FileStamp Stamp(int64 writtenNanoseconds, uint64 bytes)
{
    host::FileStamp stamp;
    // The inode is fixed, so stamps made here differ only in size and times; both times are set
    // alike.
    stamp.mInode = 7;
    stamp.mBytes = bytes;
    stamp.mWrittenNanoseconds = writtenNanoseconds;
    stamp.mChangedNanoseconds = writtenNanoseconds;
    return stamp;
}

const host::FileStamp kStamp = Stamp(1000, 20);

}  // namespace

TEST(ThumbnailCacheTest, AThumbnailIsFoundOnlyInItsSlotForTheSameStamp)
{
    host::ThumbnailCache cache;
    cache.Store(Slot("/a.jpg"), kStamp, Raster(4, 3, 9));
    struct Row {
        const char* name;
        host::ThumbnailSlot slot;
        host::FileStamp stamp;
        bool found;
    };
    const Row rows[] = {
        {"same file, same stamp", Slot("/a.jpg"), kStamp, true},
        {"another file", Slot("/b.jpg"), kStamp, false},
        {"another box", Slot("/a.jpg", 65), kStamp, false},
        {"another background", {"/a.jpg", 64, 64, RGBColor{0, 0, 0}}, kStamp, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Four lookups, one hit and three misses; Store counts as neither, as the totals below
        // show.
        const host::RGBRaster* found = cache.Find(row.slot, row.stamp);
        ASSERT_EQ(found != nullptr, row.found);
        if (found) {
            EXPECT_EQ(found->mWidth, 4);
            EXPECT_EQ(found->mPixels.size(), 36u);
        }
    }
    EXPECT_EQ(cache.GetHitCount(), 1u);
    EXPECT_EQ(cache.GetMissCount(), 3u);
    EXPECT_EQ(cache.GetThumbnailCount(), 1u);
}

TEST(ThumbnailCacheTest, AThumbnailOfAFileThatChangedIsDropped)
{
    host::FileStamp tellsNothing = kStamp;
    tellsNothing.mTellsNothing = true;
    host::FileStamp hashed = kStamp;
    hashed.mContentHash = 99;
    host::FileStamp renamed = kStamp;
    renamed.mInode = 8;
    // Each differs from kStamp in one respect: a later write time, one more byte, tellsNothing
    // set, a content hash set, another inode.
    const host::FileStamp changes[] = {Stamp(1001, 20), Stamp(1000, 21), tellsNothing, hashed,
                                       renamed};
    for (const host::FileStamp& changed : changes) {
        host::ThumbnailCache cache;
        cache.Store(Slot("/a.jpg"), kStamp, Raster(4, 3, 9));
        EXPECT_EQ(cache.Find(Slot("/a.jpg"), changed), nullptr);
        EXPECT_EQ(cache.GetThumbnailCount(), 0u);
        EXPECT_EQ(cache.GetByteCount(), 0u);
        // Dropped, not merely hidden: the old stamp finds nothing either.
        EXPECT_EQ(cache.Find(Slot("/a.jpg"), kStamp), nullptr);
        // Storing under the new stamp makes it findable again, except for a stamp that tells
        // nothing.
        cache.Store(Slot("/a.jpg"), changed, Raster(2, 2, 1));
        const host::RGBRaster* found = cache.Find(Slot("/a.jpg"), changed);
        // A stamp that tells nothing matches no stamp, not even itself: the file is read again.
        if (changed.mTellsNothing) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->mWidth, 2);
    }
}

TEST(ThumbnailCacheTest, TheLeastRecentlyUsedThumbnailsGoWhenABoundIsPassed)
{
    // The size of one 10 × 10 entry is measured from a probe cache, so the bounds below do not
    // depend on how the cache counts bytes.
    const std::size_t oneThumbnail = [] {
        host::ThumbnailCache probe;
        probe.Store(Slot("/0"), kStamp, Raster(10, 10, 0));
        return probe.GetByteCount();
    }();
    struct Row {
        const char* name;
        std::size_t maxThumbnails;
        std::size_t maxBytes;
    };
    // Either bound lets exactly three entries in: three by count with ample bytes, or three and a
    // half entries' bytes with an ample count.
    const Row rows[] = {
        {"three thumbnails", 3, oneThumbnail * 100},
        {"three thumbnails' bytes", 100, oneThumbnail * 3 + oneThumbnail / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::ThumbnailCache cache(row.maxThumbnails, row.maxBytes);
        for (const char* path : {"/0", "/1", "/2"}) {
            cache.Store(Slot(path), kStamp, Raster(10, 10, 0));
        }
        // "/0" used again: "/1" is now the least recently used.
        ASSERT_NE(cache.Find(Slot("/0"), kStamp), nullptr);
        // A fourth entry passes the bound, so "/1", the least recently used after "/0" was found
        // again, goes.
        cache.Store(Slot("/3"), kStamp, Raster(10, 10, 0));
        EXPECT_EQ(cache.GetThumbnailCount(), 3u);
        EXPECT_LE(cache.GetByteCount(), row.maxBytes);
        EXPECT_EQ(cache.Find(Slot("/1"), kStamp), nullptr);
        for (const char* path : {"/0", "/2", "/3"}) {
            EXPECT_NE(cache.Find(Slot(path), kStamp), nullptr) << path;
        }
        // Many more: the bound still holds.
        for (int i = 0; i < 50; ++i) {
            cache.Store(Slot("/many/" + std::to_string(i)), kStamp, Raster(10, 10, 0));
            ASSERT_EQ(cache.GetThumbnailCount(), 3u);
            ASSERT_LE(cache.GetByteCount(), row.maxBytes);
        }
    }
}

TEST(ThumbnailCacheTest, ARasterAboveTheByteBoundIsNotKeptAndEmptiesNothing)
{
    // 100 × 100 × 3 = 30,000 bytes alone exceeds 2000, so that raster is not stored, and "/small"
    // is not evicted to make room.
    host::ThumbnailCache cache(10, 2000);
    cache.Store(Slot("/small"), kStamp, Raster(2, 2, 0));
    cache.Store(Slot("/large"), kStamp, Raster(100, 100, 0));
    EXPECT_EQ(cache.Find(Slot("/large"), kStamp), nullptr);
    EXPECT_NE(cache.Find(Slot("/small"), kStamp), nullptr);
    EXPECT_EQ(cache.GetThumbnailCount(), 1u);
}

TEST(ThumbnailCacheTest, AFileStampChangesWithTheFilesSizeAndModificationTime)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/a.jpg";
    // No stamp for a file that does not exist or for an empty path.
    EXPECT_FALSE(host::FileStamp::Of(path).has_value());
    EXPECT_FALSE(host::FileStamp::Of("").has_value());

    ASSERT_TRUE(picturetest::WriteFile(path, "12345"));
    // A whole second and a tenth, so that a quarter second later is still the same second.
    const auto time =
        std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(path)) +
        std::chrono::milliseconds(100);
    std::filesystem::last_write_time(path, time);
    const std::optional<host::FileStamp> first = host::FileStamp::Of(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->mBytes, 5u);
    host::ThumbnailCache cache;
    cache.Store(Slot(path), *first, Raster(2, 2, 1));

    // The same size, another time: the thumbnail of the first is drawn anew.
    struct Row {
        const char* name;
        std::chrono::milliseconds later;
        int64 nanoseconds;
    };
    const Row rows[] = {
        {"another second", std::chrono::milliseconds(3000), 3000000000},
        {"within the same second", std::chrono::milliseconds(250), 250000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(picturetest::WriteFile(path, "54321"));
        std::filesystem::last_write_time(path, time + row.later);
        const std::optional<host::FileStamp> retimed = host::FileStamp::Of(path);
        ASSERT_TRUE(retimed.has_value());
        EXPECT_EQ(retimed->mBytes, 5u);
        EXPECT_EQ(retimed->mWrittenNanoseconds - first->mWrittenNanoseconds, row.nanoseconds);
        EXPECT_FALSE(retimed->TellsSameStateAs(*first));
        // Stored again each round because the previous Find with a changed stamp dropped it.
        cache.Store(Slot(path), *first, Raster(2, 2, 1));
        EXPECT_EQ(cache.Find(Slot(path), *retimed), nullptr);
    }

    // Another size, the first time again.
    ASSERT_TRUE(picturetest::WriteFile(path, "123456"));
    std::filesystem::last_write_time(path, time);
    const std::optional<host::FileStamp> resized = host::FileStamp::Of(path);
    ASSERT_TRUE(resized.has_value());
    EXPECT_EQ(resized->mWrittenNanoseconds, first->mWrittenNanoseconds);
    EXPECT_FALSE(resized->TellsSameStateAs(*first));
}
