#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace host {

// The children of a long child list (see ChildList, which owns one while its list is long), as
// UIDs. It reads like a vector of UIDs, and costs what pasting thousands of items into one
// parent needs: an append takes constant amortised time, an insertion or removal elsewhere
// touches one chunk of at most kChunkSize children, and the index of a child in a long list is
// found through a map from child to chunk, not by a scan.
//
// The children are kept in chunks; each chunk knows the index of its first child and its own
// place among the chunks, renumbered lazily: an edit makes the numbers of the chunks behind its
// own stale, and a look-up renumbers from the first stale chunk only as far as the chunk it
// needs, so inserting again and again near the front never walks the chunks behind.
//
// For a list of a few dozen children the map would cost more memory than the children and save
// no time: a look-up through it still scans the child's chunk. So the list keeps the map only
// while it is longer than kIndexAbove, built when it grows past that and dropped when it
// shrinks to kUnindexAtOrBelow (the gap keeps a list edited at the boundary from building it
// again and again); a shorter list scans.
// A list that holds a UID twice (read from a damaged file) keeps both and answers the first,
// as a vector would, by scanning: it drops its map when it meets the second and builds none
// until it has been short again.
class ChunkedChildList {
public:
    ChunkedChildList() = default;
    ChunkedChildList(const ChunkedChildList&) = delete;
    ChunkedChildList& operator=(const ChunkedChildList&) = delete;

    // Reads and edits as ChildList's do.
    int32 Count() const { return mCount; }
    UID At(int32 index) const;
    int32 IndexOf(UID child) const;
    std::vector<UID> ToVector() const;
    void Assign(const std::vector<UID>& children);
    int32 Insert(int32 index, UID child);
    // Removes the child at `index` (0 <= index < Count()).
    void RemoveAt(int32 index);

    // Whether the list keeps a map from child to chunk (only a long one without duplicates).
    bool IsIndexed() const { return mChunkOf != nullptr; }

    static constexpr std::size_t kChunkSize = 64;
    // A list longer than this keeps a map (scanning one full chunk costs about what a look-up
    // through the map does); one that shrinks to kUnindexAtOrBelow drops it.
    static constexpr int32 kIndexAbove = static_cast<int32>(kChunkSize);
    static constexpr int32 kUnindexAtOrBelow = kIndexAbove / 2;

private:
    struct Chunk {
        std::vector<UID> mChildren;
        // When the chunk's numbers are fresh: the index of its first child, and its place in
        // mChunks.
        int32 mStart = 0;
        std::size_t mPlace = 0;
    };

    // Numbers the first stale chunk, which becomes fresh.
    void RenumberNext() const;
    // The place of `chunk`, numbered with every chunk before it.
    std::size_t PlaceOf(const Chunk& chunk) const;
    // The place of the chunk holding `index` (0 <= index < mCount), numbered with every chunk
    // before it.
    std::size_t ChunkAt(int32 index) const;
    void MarkStaleFrom(std::size_t chunk) const;
    void Append(UID child);
    void SplitIfFull(std::size_t chunk);
    int32 ScanFor(UID child) const;
    // Maps `child` to `chunk` in an indexed list; a child already mapped drops the map.
    void MapChild(UID child, Chunk& chunk);
    // Builds the map for a list grown past kIndexAbove (unless it was found to hold
    // duplicates); drops it for one shrunk to kUnindexAtOrBelow.
    void IndexIfLong();
    void UnindexIfShort();

    std::vector<std::unique_ptr<Chunk>> mChunks;
    // Each child's chunk while the list is indexed; null otherwise.
    std::unique_ptr<std::unordered_map<UID, Chunk*>> mChunkOf;
    int32 mCount = 0;
    // A child was found twice when the map was built or added to: the list scans until it has
    // been short again.
    bool mHasDuplicates = false;
    mutable std::size_t mFirstStale = 0;  // chunks from here on have stale numbers
};

}  // namespace host
