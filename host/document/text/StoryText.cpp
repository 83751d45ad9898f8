/*
 * Keeps a story's code points and owners in a vector of chunks, each a string with a parallel
 * vector of owners, and mStarts holds the first index of each chunk. Look-ups go through ChunkAt.
 * It tries the cached chunk and the one after it before a binary search of mStarts. Replace edits
 * the chunk holding `start` and those after it, then restores the chunking in a fixed order:
 * SplitIfLong on the chunk that took the new text, then Tidy over the touched chunks, then
 * RecountStarts from the first of them.
 */
#include "host/document/text/StoryText.h"

#include <algorithm>
#include <iterator>

namespace host {

std::size_t StoryText::ChunkAt(int32 index) const
{
    // The cached chunk may lie past the end after chunks were dropped, and then chunk 0 is tried
    // instead.
    const std::size_t hint = mLastChunk < mChunks.size() ? mLastChunk : 0;
    const auto holds = [this](std::size_t chunk, int32 at) {
        const int32 start = mStarts[chunk];
        return at >= start && at < start + static_cast<int32>(mChunks[chunk].mText.size());
    };
    if (holds(hint, index)) {
        return hint;
    }
    // Reading forwards crosses into the next chunk, so that chunk is tried before a search.
    if (hint + 1 < mChunks.size() && holds(hint + 1, index)) {
        mLastChunk = hint + 1;
        return mLastChunk;
    }
    // The last chunk whose start is not after the index.
    const auto after = std::upper_bound(mStarts.begin(), mStarts.end(), index);
    const auto found = static_cast<std::size_t>(std::distance(mStarts.begin(), after));
    mLastChunk = found == 0 ? 0 : found - 1;
    return mLastChunk;
}

char32_t StoryText::CharAt(int32 index) const
{
    if (index < 0 || index >= mSize) {
        return 0;
    }
    const std::size_t chunk = ChunkAt(index);
    return mChunks[chunk].mText[static_cast<std::size_t>(index - mStarts[chunk])];
}

UID StoryText::OwnerAt(int32 index) const
{
    if (index < 0 || index >= mSize) {
        return kInvalidUID;
    }
    const std::size_t chunk = ChunkAt(index);
    return mChunks[chunk].mOwners[static_cast<std::size_t>(index - mStarts[chunk])];
}

void StoryText::SetOwner(int32 index, UID owner)
{
    if (index < 0 || index >= mSize) {
        return;
    }
    const std::size_t chunk = ChunkAt(index);
    mChunks[chunk].mOwners[static_cast<std::size_t>(index - mStarts[chunk])] = owner;
}

std::u32string StoryText::Text(int32 from, int32 count) const
{
    // The buffer is sized for the request and then cut to what Copy copied: with 10 indices,
    // Text(8, 5) answers 2 code points.
    std::u32string text(static_cast<std::size_t>(std::max(count, 0)), U'\0');
    text.resize(static_cast<std::size_t>(Copy(from, count, text.data(), nullptr)));
    return text;
}

std::vector<UID> StoryText::Owners(int32 from, int32 count) const
{
    std::vector<UID> owners(static_cast<std::size_t>(std::max(count, 0)));
    owners.resize(static_cast<std::size_t>(Copy(from, count, nullptr, owners.data())));
    return owners;
}

int32 StoryText::Copy(int32 from, int32 count, char32_t* text, UID* owners) const
{
    from = std::clamp(from, 0, mSize);
    count = std::clamp(count, 0, mSize - from);
    int32 copied = 0;
    // An empty count visits no chunk, so ChunkAt is not consulted.
    for (std::size_t chunk = count > 0 ? ChunkAt(from) : mChunks.size();
         chunk < mChunks.size() && copied < count; ++chunk) {
        const Chunk& piece = mChunks[chunk];
        // Only the first chunk can start before `from`. Later chunks start after it, so max(...,
        // 0) makes them copy from their beginning.
        const auto offset = static_cast<std::size_t>(std::max(from - mStarts[chunk], 0));
        const std::size_t take =
            std::min(piece.mText.size() - offset, static_cast<std::size_t>(count - copied));
        if (text) {
            std::copy_n(piece.mText.begin() + static_cast<std::ptrdiff_t>(offset), take,
                        text + copied);
        }
        if (owners) {
            std::copy_n(piece.mOwners.begin() + static_cast<std::ptrdiff_t>(offset), take,
                        owners + copied);
        }
        copied += static_cast<int32>(take);
    }
    return copied;
}

bool StoryText::HasOwners(int32 from, int32 count) const
{
    from = std::clamp(from, 0, mSize);
    count = std::clamp(count, 0, mSize - from);
    for (int32 index = from; index < from + count; ++index) {
        if (OwnerAt(index).IsValid()) {
            return true;
        }
    }
    return false;
}

void StoryText::Replace(int32 start, int32 removed, std::u32string_view text, const UID* owners,
                        std::size_t ownerCount)
{
    start = std::clamp(start, 0, mSize);
    removed = std::clamp(removed, 0, mSize - start);
    const std::size_t first = ChunkAt(start);
    const auto offset = static_cast<std::size_t>(start - mStarts[first]);
    // The removed indices: the end of the first chunk, then whole chunks or their beginnings.
    std::size_t last = first;
    std::size_t from = offset;
    // Emptied chunks stay in place until Tidy, so `last` counts them and ends on the last chunk
    // the removal touched.
    for (int32 left = removed; left > 0; from = 0) {
        Chunk& chunk = mChunks[last];
        const std::size_t take =
            std::min(chunk.mText.size() - from, static_cast<std::size_t>(left));
        chunk.mText.erase(from, take);
        chunk.mOwners.erase(chunk.mOwners.begin() + static_cast<std::ptrdiff_t>(from),
                            chunk.mOwners.begin() + static_cast<std::ptrdiff_t>(from + take));
        left -= static_cast<int32>(take);
        if (left > 0) {
            ++last;
        }
    }
    // The new indices where the removed ones began, in the first chunk.
    Chunk& chunk = mChunks[first];
    // All the new text goes into the first chunk, however long it is; SplitIfLong cuts it down
    // below.
    MakeRoom(chunk, text.size());
    chunk.mText.insert(offset, text);
    const std::size_t given = std::min(ownerCount, text.size());
    const auto at = chunk.mOwners.begin() + static_cast<std::ptrdiff_t>(offset);
    // The given owners go first, and the iterator the inner insert returns marks where the
    // kInvalidUID fill for the rest begins.
    chunk.mOwners.insert(chunk.mOwners.insert(at, owners, owners + given) +
                             static_cast<std::ptrdiff_t>(given),
                         text.size() - given, kInvalidUID);
    mSize += static_cast<int32>(text.size()) - removed;
    const std::size_t pieces = SplitIfLong(first);
    // The split turned one chunk into `pieces`, so the touched chunks now end at last + pieces -
    // 1.
    Tidy(first, last + pieces - 1);
    RecountStarts(first);
}

void StoryText::Assign(int32 count, char32_t code, UID owner)
{
    // The text is reset to one empty chunk so that Replace finds a chunk at index 0. The whole
    // text then goes in through Replace and is split like any insert.
    mChunks.assign(1, Chunk());
    mStarts.assign(1, 0);
    mSize = 0;
    mLastChunk = 0;
    const auto length = static_cast<std::size_t>(std::max(count, 0));
    Replace(0, 0, std::u32string(length, code), std::vector<UID>(length, owner));
}

void StoryText::MakeRoom(Chunk& chunk, std::size_t count)
{
    // Room for an eighth more than needed: typing still grows a chunk in steps, and a story
    // keeps little spare room (a document may hold many thousand small ones).
    const std::size_t needed = chunk.mText.size() + count;
    // For a needed size of 800, the room is 900.
    const std::size_t room = needed + needed / 8;
    if (needed > chunk.mText.capacity()) {
        // Made by hand: a string grown in place at least doubles its room.
        std::u32string text;
        text.reserve(room);
        text.append(chunk.mText);
        chunk.mText.swap(text);
    }
    if (needed > chunk.mOwners.capacity()) {
        chunk.mOwners.reserve(room);
    }
}

std::size_t StoryText::SplitIfLong(std::size_t chunk)
{
    const std::size_t length = mChunks[chunk].mText.size();
    if (length <= static_cast<std::size_t>(2 * kChunkLength)) {
        return 1;
    }
    // Pieces of equal length between one and two chunk lengths: the next inserts there fill
    // them before they split again, and no short piece is left behind.
    const std::size_t pieces = length / static_cast<std::size_t>(kChunkLength);
    std::vector<Chunk> split;
    // The later pieces are copied out of the whole chunk before it is cut down to its first piece;
    // length / pieces equals the first cut.
    const Chunk& whole = mChunks[chunk];
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        const std::size_t from = length * piece / pieces;
        const std::size_t to = length * (piece + 1) / pieces;
        split.push_back(
            Chunk{whole.mText.substr(from, to - from),
                  std::vector<UID>(whole.mOwners.begin() + static_cast<std::ptrdiff_t>(from),
                                   whole.mOwners.begin() + static_cast<std::ptrdiff_t>(to))});
    }
    const std::size_t first = length / pieces;
    mChunks[chunk].mText.resize(first);
    mChunks[chunk].mOwners.resize(first);
    mChunks.insert(mChunks.begin() + static_cast<std::ptrdiff_t>(chunk + 1),
                   std::make_move_iterator(split.begin()), std::make_move_iterator(split.end()));
    return pieces;
}

void StoryText::Tidy(std::size_t first, std::size_t last)
{
    // Backwards, so that erasing does not move the chunks still to look at.
    for (std::size_t chunk = std::min(last, mChunks.size() - 1) + 1; chunk-- > first;) {
        // An empty chunk is kept when it is the only one, so ChunkAt always has a chunk to answer.
        if (mChunks[chunk].mText.empty() && mChunks.size() > 1) {
            mChunks.erase(mChunks.begin() + static_cast<std::ptrdiff_t>(chunk));
        }
    }
    // Only the chunk at `first` is joined, and only when the pair fits in kChunkLength, so a join
    // never needs a split.
    if (first + 1 < mChunks.size() &&
        mChunks[first].mText.size() + mChunks[first + 1].mText.size() <=
            static_cast<std::size_t>(kChunkLength)) {
        Chunk& joined = mChunks[first];
        Chunk& next = mChunks[first + 1];
        joined.mText += next.mText;
        joined.mOwners.insert(joined.mOwners.end(), next.mOwners.begin(), next.mOwners.end());
        mChunks.erase(mChunks.begin() + static_cast<std::ptrdiff_t>(first + 1));
    }
}

void StoryText::RecountStarts(std::size_t from)
{
    mStarts.resize(mChunks.size());
    from = std::min(from, mChunks.size());
    // Each start is the previous chunk's start plus its length. Starts before `from` are unchanged
    // and are reused.
    int32 start =
        from == 0 ? 0 : mStarts[from - 1] + static_cast<int32>(mChunks[from - 1].mText.size());
    for (std::size_t chunk = from; chunk < mChunks.size(); ++chunk) {
        mStarts[chunk] = start;
        start += static_cast<int32>(mChunks[chunk].mText.size());
    }
    mLastChunk = std::min(mLastChunk, mChunks.size() - 1);
}

}  // namespace host
