#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/FileStamp.h"
#include "host/services/pictures/RGBRaster.h"
#include "host/ui/drawing/RGBColor.h"

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

// The session's thumbnails, drawn once and kept for the next draws: each is the raster a
// thumbnail view draws for one file in one box over one background (its slot), stamped with the
// file's FileStamp when it was read. A stamp that does not tell the same state as the file's
// stamp now (another file, size or time, other bytes, or a stamp that tells nothing) makes the
// thumbnail stale: it is dropped and the file is read again. The cache is bounded by
// a count of thumbnails and by their bytes; the thumbnail used least recently goes first. An
// empty raster is a thumbnail too: it remembers that the file could not be decoded, so that a
// damaged file is not decoded again at every draw while it stays the same.
namespace host {

// What a thumbnail shows: a file in a box of pixels over a background.
struct ThumbnailSlot {
    std::string mPath;
    int32 mBoxWidth = 0;
    int32 mBoxHeight = 0;
    RGBColor mBackground;

    friend bool operator==(const ThumbnailSlot& a, const ThumbnailSlot& b)
    {
        return a.mPath == b.mPath && a.mBoxWidth == b.mBoxWidth && a.mBoxHeight == b.mBoxHeight &&
               a.mBackground == b.mBackground;
    }
};

struct ThumbnailSlotHash {
    std::size_t operator()(const ThumbnailSlot& slot) const;
};

class ThumbnailCache {
public:
    // The bounds of the session's cache: a panel's worth of thumbnails of any box size a panel
    // shows, a few megabytes.
    static constexpr std::size_t kDefaultMaxThumbnails = 512;
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{32} << 20;

    ThumbnailCache(std::size_t maxThumbnails = kDefaultMaxThumbnails,
                   std::size_t maxBytes = kDefaultMaxBytes);

    // The thumbnail of the slot when it was stored for a file of a stamp that tells the same
    // state as `stamp` (it becomes the
    // most recently used); null when there is none or it is stale (then it is dropped). The
    // pointer is valid until the cache next changes.
    const RGBRaster* Find(const ThumbnailSlot& slot, const FileStamp& stamp);
    // Keeps the raster as the slot's thumbnail for a file of that stamp, replacing what the slot
    // held, then drops the least recently used thumbnails while a bound is exceeded. A raster
    // larger than the byte bound on its own is not kept.
    void Store(const ThumbnailSlot& slot, const FileStamp& stamp, RGBRaster raster);
    void Clear();

    std::size_t GetThumbnailCount() const { return mEntries.size(); }
    std::size_t GetByteCount() const { return mBytes; }
    // How many Find calls answered a thumbnail, and how many did not.
    uint64 GetHitCount() const { return mHits; }
    uint64 GetMissCount() const { return mMisses; }

private:
    struct Entry {
        ThumbnailSlot mSlot;
        FileStamp mStamp;
        RGBRaster mRaster;
    };
    using EntryList = std::list<Entry>;

    static std::size_t BytesOf(const Entry& entry);
    void Erase(EntryList::iterator entry);

    std::size_t mMaxThumbnails;
    std::size_t mMaxBytes;
    std::size_t mBytes = 0;
    uint64 mHits = 0;
    uint64 mMisses = 0;
    // Most recently used first.
    EntryList mEntries;
    std::unordered_map<ThumbnailSlot, EntryList::iterator, ThumbnailSlotHash> mBySlot;
};

}  // namespace host
