#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The code points of a story with the owner of each index (the element of a marker, the table
// of a table character, none for text), kept in chunks of a few thousand indices so that an
// insert or a removal in the middle of a long story moves one chunk, not the rest of the story.
// A value. Indices are checked by the caller (the text model clips them); ranges past the end
// are clipped here too, so that a bad range reads or removes nothing instead of overrunning.
class StoryText {
public:
    // A chunk grows up to twice this length before it is split into chunks of at least this
    // length.
    static constexpr int32 kChunkLength = 2048;

    // `count` copies of `code`, each owned by `owner`.
    StoryText(int32 count, char32_t code, UID owner) { Assign(count, code, owner); }

    int32 Size() const { return mSize; }
    char32_t CharAt(int32 index) const;
    UID OwnerAt(int32 index) const;
    void SetOwner(int32 index, UID owner);
    // The code points and owners of [from, from + count), clipped to the text.
    std::u32string Text(int32 from, int32 count) const;
    std::vector<UID> Owners(int32 from, int32 count) const;
    // Copies the code points (to `text`, unless null) and owners (to `owners`, unless null) of
    // [from, from + count), clipped to the text; answers how many it copied.
    int32 Copy(int32 from, int32 count, char32_t* text, UID* owners) const;

    // Replaces [start, start + removed) (clipped) by `text`, whose indices are owned by the
    // `ownerCount` UIDs at `owners` (missing owners are none, extra ones are ignored).
    void Replace(int32 start, int32 removed, std::u32string_view text, const UID* owners,
                 std::size_t ownerCount);
    void Replace(int32 start, int32 removed, std::u32string_view text,
                 const std::vector<UID>& owners)
    {
        Replace(start, removed, text, owners.data(), owners.size());
    }
    // Whether an index of [from, from + count) has an owner.
    bool HasOwners(int32 from, int32 count) const;
    void Assign(int32 count, char32_t code, UID owner);
    // Every index in order: visit(index, code, owner).
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        int32 index = 0;
        for (const Chunk& chunk : mChunks) {
            for (std::size_t i = 0; i < chunk.mText.size(); ++i) {
                visit(index++, chunk.mText[i], chunk.mOwners[i]);
            }
        }
    }

    // How many chunks hold the text (for tests of the chunking).
    std::size_t ChunkCount() const { return mChunks.size(); }

    friend bool operator==(const StoryText& a, const StoryText& b)
    {
        return a.Text(0, a.mSize) == b.Text(0, b.mSize) &&
               a.Owners(0, a.mSize) == b.Owners(0, b.mSize);
    }

private:
    struct Chunk {
        std::u32string mText;
        std::vector<UID> mOwners;
    };

    // The chunk holding `index` (the last chunk for the end of the text) and its start.
    std::size_t ChunkAt(int32 index) const;
    // Gives a chunk room for `count` more indices.
    static void MakeRoom(Chunk& chunk, std::size_t count);
    // Splits an overlong chunk; answers how many chunks it became.
    std::size_t SplitIfLong(std::size_t chunk);
    // Drops the empty chunks from `first` to `last` (keeping one chunk in all) and joins a short
    // chunk at `first` with its next one.
    void Tidy(std::size_t first, std::size_t last);
    void RecountStarts(std::size_t from);

    std::vector<Chunk> mChunks;
    // The index at which each chunk starts.
    std::vector<int32> mStarts;
    int32 mSize = 0;
    // The chunk the last look-up found: reading in order finds the next index there.
    mutable std::size_t mLastChunk = 0;
};

}  // namespace host
