/*
 * Keeps thumbnails in a list ordered from most to least recently used, indexed by slot in a hash
 * map. Find moves a hit to the front, and Store adds at the front and then drops from the back
 * while either bound is exceeded.
 */
#include "host/services/pictures/ThumbnailCache.h"

#include <functional>
#include <iterator>
#include <utility>

namespace host {

// Folds one field's hash into the running seed, and the shifts make the same fields in another
// order hash differently.
static void combineHash(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

std::size_t ThumbnailSlotHash::operator()(const ThumbnailSlot& slot) const
{
    std::size_t seed = std::hash<std::string>()(slot.mPath);
    combineHash(seed, std::hash<int32>()(slot.mBoxWidth));
    combineHash(seed, std::hash<int32>()(slot.mBoxHeight));
    combineHash(seed, std::hash<double>()(slot.mBackground.mRed));
    combineHash(seed, std::hash<double>()(slot.mBackground.mGreen));
    combineHash(seed, std::hash<double>()(slot.mBackground.mBlue));
    return seed;
}

ThumbnailCache::ThumbnailCache(std::size_t maxThumbnails, std::size_t maxBytes)
    : mMaxThumbnails(maxThumbnails), mMaxBytes(maxBytes)
{}

std::size_t ThumbnailCache::BytesOf(const Entry& entry)
{
    // An estimated size made of the pixels, the path and the entry itself; Erase subtracts the
    // same sum, so an entry must not change while it is stored.
    return entry.mRaster.mPixels.size() + entry.mSlot.mPath.size() + sizeof(Entry);
}

void ThumbnailCache::Erase(EntryList::iterator entry)
{
    mBytes -= BytesOf(*entry);
    mBySlot.erase(entry->mSlot);
    mEntries.erase(entry);
}

const RGBRaster* ThumbnailCache::Find(const ThumbnailSlot& slot, const FileStamp& stamp)
{
    const auto found = mBySlot.find(slot);
    if (found == mBySlot.end()) {
        ++mMisses;
        return nullptr;
    }
    if (!found->second->mStamp.TellsSameStateAs(stamp)) {
        Erase(found->second);
        ++mMisses;
        return nullptr;
    }
    // splice moves the node without invalidating iterators, so the map's iterators stay valid.
    mEntries.splice(mEntries.begin(), mEntries, found->second);
    ++mHits;
    return &mEntries.front().mRaster;
}

void ThumbnailCache::Store(const ThumbnailSlot& slot, const FileStamp& stamp, RGBRaster raster)
{
    const auto found = mBySlot.find(slot);
    if (found != mBySlot.end()) {
        // The slot's old thumbnail is dropped first, so a raster too large to keep also leaves the
        // slot empty.
        Erase(found->second);
    }
    Entry entry{slot, stamp, std::move(raster)};
    const std::size_t bytes = BytesOf(entry);
    if (bytes > mMaxBytes || mMaxThumbnails == 0) {
        return;
    }
    mEntries.push_front(std::move(entry));
    mBySlot.emplace(mEntries.front().mSlot, mEntries.begin());
    mBytes += bytes;
    // The new entry fits both bounds on its own and sits at the front, so trimming from the back
    // never removes it.
    while (mEntries.size() > mMaxThumbnails || mBytes > mMaxBytes) {
        Erase(std::prev(mEntries.end()));
    }
}

void ThumbnailCache::Clear()
{
    mEntries.clear();
    mBySlot.clear();
    mBytes = 0;
}

}  // namespace host
