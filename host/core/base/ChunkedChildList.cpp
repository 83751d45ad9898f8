/*
 * Keeps the children in a vector of heap chunks, with their total in mCount. mFirstStale splits
 * the chunks: those before it have a correct first index (mStart) and place (mPlace); edits only
 * lower it through MarkStaleFrom, and ChunkAt and PlaceOf raise it through RenumberNext just as
 * far as the chunk they need. The map mChunkOf holds chunk pointers, so Insert, Append,
 * SplitIfFull and RemoveAt update it for every child they place or move; IndexIfLong builds it
 * above 64 children, UnindexIfShort drops it at 32 or fewer, and MapChild drops it on a duplicate.
 */
#include "host/core/base/ChunkedChildList.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace host {

UID ChunkedChildList::At(int32 index) const
{
    if (index < 0 || index >= mCount) {
        return kInvalidUID;
    }
    // ChunkAt numbers the chunk, so mStart is fresh; e.g. with chunks of 32 and 32, index 40 lies
    // in the second at offset 40 - 32 = 8.
    const Chunk& chunk = *mChunks[ChunkAt(index)];
    return chunk.mChildren[static_cast<std::size_t>(index - chunk.mStart)];
}

int32 ChunkedChildList::IndexOf(UID child) const
{
    if (!mChunkOf) {
        // Without a map the scan answers the first place of a duplicated child.
        return ScanFor(child);
    }
    const auto found = mChunkOf->find(child);
    if (found == mChunkOf->end()) {
        return -1;
    }
    const Chunk& chunk = *found->second;
    (void)PlaceOf(chunk);
    const auto at = std::find(chunk.mChildren.begin(), chunk.mChildren.end(), child);
    assert(at != chunk.mChildren.end() && "a mapped child lies in its chunk");
    return chunk.mStart + static_cast<int32>(at - chunk.mChildren.begin());
}

std::vector<UID> ChunkedChildList::ToVector() const
{
    std::vector<UID> children;
    children.reserve(static_cast<std::size_t>(mCount));
    for (const auto& chunk : mChunks) {
        children.insert(children.end(), chunk->mChildren.begin(), chunk->mChildren.end());
    }
    return children;
}

void ChunkedChildList::Assign(const std::vector<UID>& children)
{
    mChunks.clear();
    mChunkOf.reset();
    mCount = 0;
    mHasDuplicates = false;
    // Zero marks every chunk stale; their numbers are set by the first look-up.
    mFirstStale = 0;
    // Half-full chunks, so that the first insertions into a list just read split nothing.
    const std::size_t fill = kChunkSize / 2;
    // E.g. 100 children make chunks of 32, 32, 32 and 4.
    for (std::size_t first = 0; first < children.size(); first += fill) {
        auto chunk = std::make_unique<Chunk>();
        const std::size_t last = std::min(children.size(), first + fill);
        chunk->mChildren.assign(children.begin() + static_cast<std::ptrdiff_t>(first),
                                children.begin() + static_cast<std::ptrdiff_t>(last));
        mChunks.push_back(std::move(chunk));
    }
    mCount = static_cast<int32>(children.size());
    IndexIfLong();
}

int32 ChunkedChildList::Insert(int32 index, UID child)
{
    // An index equal to mCount appends too; Append has already counted the child, so it sits at
    // mCount - 1.
    if (index < 0 || index >= mCount) {
        Append(child);
        return mCount - 1;
    }
    // ChunkAt renumbers up to this chunk, so the offset from its mStart is right.
    const std::size_t at = ChunkAt(index);
    Chunk& chunk = *mChunks[at];
    chunk.mChildren.insert(chunk.mChildren.begin() + (index - chunk.mStart), child);
    // Mapped before the split, which remaps whatever moves to the new chunk.
    MapChild(child, chunk);
    ++mCount;
    // Only the chunks behind start one later; this chunk's own mStart stays right.
    MarkStaleFrom(at + 1);
    SplitIfFull(at);
    IndexIfLong();
    return index;
}

void ChunkedChildList::RenumberNext() const
{
    const std::size_t place = mFirstStale;
    // Relies on the chunk before being fresh, which holds because mFirstStale rises one at a time;
    // e.g. a predecessor starting at 64 with 32 children gives 96.
    const Chunk* before = place == 0 ? nullptr : mChunks[place - 1].get();
    Chunk& chunk = *mChunks[place];
    chunk.mStart = before ? before->mStart + static_cast<int32>(before->mChildren.size()) : 0;
    chunk.mPlace = place;
    ++mFirstStale;
}

std::size_t ChunkedChildList::PlaceOf(const Chunk& chunk) const
{
    // A chunk before the first stale one has its own place; any other is found by numbering
    // on until it is reached.
    if (chunk.mPlace < mFirstStale && mChunks[chunk.mPlace].get() == &chunk) {
        // mPlace below mFirstStale keeps the subscript in range, and the pointer check rejects a
        // number left from before an edit shifted the chunks.
        return chunk.mPlace;
    }
    while (mFirstStale < mChunks.size()) {
        RenumberNext();
        if (mChunks[mFirstStale - 1].get() == &chunk) {
            return mFirstStale - 1;
        }
    }
    assert(false && "a chunk of the list has a place in it");
    return 0;
}

std::size_t ChunkedChildList::ChunkAt(int32 index) const
{
    const auto endOf = [](const Chunk& chunk) {
        return chunk.mStart + static_cast<int32>(chunk.mChildren.size());
    };
    // Inside the fresh chunks a binary search on mStart: with starts 0, 32, 64, index 40 makes
    // upper_bound stop at the chunk starting at 64, and the one before it, place 1, holds the
    // index.
    if (mFirstStale > 0 && index < endOf(*mChunks[mFirstStale - 1])) {
        const auto fresh = mChunks.begin() + static_cast<std::ptrdiff_t>(mFirstStale);
        const auto after = std::upper_bound(mChunks.begin(), fresh, index,
                                            [](int32 wanted, const std::unique_ptr<Chunk>& chunk) {
                                                return wanted < chunk->mStart;
                                            });
        return static_cast<std::size_t>(std::distance(mChunks.begin(), after)) - 1;
    }
    // Beyond them, renumber chunk by chunk until one ends past the index.
    while (mFirstStale < mChunks.size()) {
        RenumberNext();
        if (index < endOf(*mChunks[mFirstStale - 1])) {
            return mFirstStale - 1;
        }
    }
    assert(false && "an index within the list lies in a chunk");
    return mChunks.size() - 1;
}

void ChunkedChildList::MarkStaleFrom(std::size_t chunk) const
{
    // The minimum keeps an earlier stale mark from being undone.
    mFirstStale = std::min(mFirstStale, chunk);
}

void ChunkedChildList::Append(UID child)
{
    // Appended chunks fill to kChunkSize, unlike the half-full ones Assign builds.
    if (mChunks.empty() || mChunks.back()->mChildren.size() >= kChunkSize) {
        auto chunk = std::make_unique<Chunk>();
        chunk->mStart = mCount;
        chunk->mPlace = mChunks.size();
        // The new chunk's numbers are right at once, but it counts as fresh only if every chunk
        // before it is; otherwise renumbering reaches it later.
        const bool fresh = mFirstStale == mChunks.size();
        mChunks.push_back(std::move(chunk));
        if (fresh) {
            mFirstStale = mChunks.size();
        }
    }
    Chunk& last = *mChunks.back();
    last.mChildren.push_back(child);
    MapChild(child, last);
    ++mCount;
    IndexIfLong();
}

void ChunkedChildList::SplitIfFull(std::size_t at)
{
    Chunk& full = *mChunks[at];
    // Insert adds one child at a time, so an overfull chunk holds 65 here: 32 stay and 33 move.
    if (full.mChildren.size() <= kChunkSize) {
        return;
    }
    auto second = std::make_unique<Chunk>();
    const auto middle = full.mChildren.begin() + static_cast<std::ptrdiff_t>(kChunkSize / 2);
    second->mChildren.assign(middle, full.mChildren.end());
    full.mChildren.erase(middle, full.mChildren.end());
    // The map points at chunks, so every moved child is remapped.
    if (mChunkOf) {
        for (UID moved : second->mChildren) {
            (*mChunkOf)[moved] = second.get();
        }
    }
    mChunks.insert(mChunks.begin() + static_cast<std::ptrdiff_t>(at + 1), std::move(second));
    // The new chunk has no numbers yet.
    MarkStaleFrom(at + 1);
}

void ChunkedChildList::RemoveAt(int32 index)
{
    const std::size_t at = ChunkAt(index);
    Chunk& chunk = *mChunks[at];
    const auto position = chunk.mChildren.begin() + (index - chunk.mStart);
    if (mChunkOf) {
        // Erased by UID before the vector erase invalidates position; a mapped list has no
        // duplicates, so the key is this child's alone.
        mChunkOf->erase(*position);
    }
    chunk.mChildren.erase(position);
    --mCount;
    // An emptied chunk is dropped, so the chunk that takes its place is stale as well.
    if (chunk.mChildren.empty()) {
        mChunks.erase(mChunks.begin() + static_cast<std::ptrdiff_t>(at));
        MarkStaleFrom(at);
    } else {
        MarkStaleFrom(at + 1);
    }
    UnindexIfShort();
}

int32 ChunkedChildList::ScanFor(UID child) const
{
    // Counts the index from chunk sizes, so it needs no fresh numbers.
    int32 index = 0;
    for (const auto& chunk : mChunks) {
        const auto found = std::find(chunk->mChildren.begin(), chunk->mChildren.end(), child);
        if (found != chunk->mChildren.end()) {
            return index + static_cast<int32>(found - chunk->mChildren.begin());
        }
        index += static_cast<int32>(chunk->mChildren.size());
    }
    return -1;
}

void ChunkedChildList::MapChild(UID child, Chunk& chunk)
{
    // A failed emplace means the child is already mapped, a duplicate: the map goes, and
    // mHasDuplicates keeps IndexIfLong from rebuilding it.
    if (mChunkOf && !mChunkOf->emplace(child, &chunk).second) {
        mHasDuplicates = true;
        mChunkOf.reset();
    }
}

void ChunkedChildList::IndexIfLong()
{
    // E.g. a list of 65 children with no map and no known duplicates builds one.
    if (mChunkOf || mHasDuplicates || mCount <= kIndexAbove) {
        return;
    }
    mChunkOf = std::make_unique<std::unordered_map<UID, Chunk*>>();
    mChunkOf->reserve(static_cast<std::size_t>(mCount));
    for (const auto& chunk : mChunks) {
        for (UID child : chunk->mChildren) {
            MapChild(child, *chunk);
            // MapChild met a duplicate and dropped the map.
            if (!mChunkOf) {
                return;
            }
        }
    }
}

void ChunkedChildList::UnindexIfShort()
{
    // Forgetting duplicates lets a list that grows past 64 again build a map, and find any
    // duplicates still there anew.
    if (mCount <= kUnindexAtOrBelow) {
        mChunkOf.reset();
        mHasDuplicates = false;
    }
}

}  // namespace host
