/*
 * Keeps one entry per placed content item, keyed by the item's database pointer and UID value.
 * Remember writes or replaces an entry, taking the file's stamp at that moment, and now and then
 * drops entries whose database is gone. Find looks an entry up and answers only when the entry's
 * stored UIDRef still equals the one asked about. ShowsUnchanged and FindScaleTypeWhenPlaced both
 * answer through Find.
 */
#include "binding/facade/PlacedImageStamps.h"

void PlacedImageStamps::Remember(const UIDRef& content, const std::string& path, int32 scaleType)
{
    if (content.GetDataBase() == nullptr) {
        return;
    }
    // Entries of closed documents are dropped whenever the map has doubled since the last
    // walk, so a long session keeps about the open documents' items and placing stays linear.
    if (mEntries.size() >= mPruneAt) {
        // erase returns the next iterator, so the walk goes on; entries whose stored database
        // handle has turned null are dropped.
        for (auto at = mEntries.begin(); at != mEntries.end();) {
            at = at->second.mContent.GetDataBase() == nullptr ? mEntries.erase(at) : std::next(at);
        }
        // Example: 40 entries left after the walk set the next walk at 2*40+64 = 144 entries.
        mPruneAt = 2 * mEntries.size() + kFirstPrune;
    }
    // Placing again into the same item overwrites its entry, so only the latest path, stamp and
    // scale type are kept.
    mEntries[Key(content.GetDataBase(), content.GetUID().Get())] =
        Entry{content, path, TF::FileStamp::of(path), scaleType};
}

const PlacedImageStamps::Entry* PlacedImageStamps::Find(const UIDRef& content) const
{
    if (content.GetDataBase() == nullptr) {
        return nullptr;
    }
    const auto found = mEntries.find(Key(content.GetDataBase(), content.GetUID().Get()));
    // A matching key alone is not enough: the stored UIDRef must equal the one asked about, which
    // is what keeps a reused database pointer from answering.
    return found != mEntries.end() && found->second.mContent == content ? &found->second : nullptr;
}

bool PlacedImageStamps::ShowsUnchanged(const UIDRef& content, const std::string& path) const
{
    const Entry* entry = Find(content);
    // An empty path or a different path gives false without the file being looked at.
    if (entry == nullptr || path.empty() || entry->mPath != path) {
        return false;
    }
    return TF::FileUnchangedSince(entry->mStamp, path);
}

std::optional<int32> PlacedImageStamps::FindScaleTypeWhenPlaced(const UIDRef& content) const
{
    const Entry* entry = Find(content);
    return entry != nullptr ? std::optional<int32>(entry->mScaleType) : std::nullopt;
}
