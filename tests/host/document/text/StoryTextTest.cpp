#include "host/document/text/StoryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The chunked text of a story against a plain string and owner list given the same edits: every
// edit, whether it stays inside a chunk or crosses chunk boundaries, leaves the same code points
// and owners, and the chunks stay few and bounded.
namespace {

constexpr int32 kChunk = host::StoryText::kChunkLength;

// A plain text and its owners: what the chunked text must read back.
struct PlainText {
    std::u32string mText;
    std::vector<UID> mOwners;

    void Replace(int32 start, int32 removed, const std::u32string& text,
                 const std::vector<UID>& owners)
    {
        mText.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(removed), text);
        mOwners.erase(mOwners.begin() + start, mOwners.begin() + start + removed);
        mOwners.insert(mOwners.begin() + start, owners.begin(), owners.end());
    }
};

// `count` code points and owners numbered from `first`, so that every index differs.
std::u32string NumberedText(int32 first, int32 count)
{
    std::u32string text;
    for (int32 i = 0; i < count; ++i) {
        text.push_back(static_cast<char32_t>(0x100 + (first + i) % 0x10000));
    }
    return text;
}

std::vector<UID> NumberedOwners(int32 first, int32 count)
{
    std::vector<UID> owners;
    for (int32 i = 0; i < count; ++i) {
        owners.emplace_back(static_cast<uint32>(first + i + 1));
    }
    return owners;
}

// Where the chunked text differs from the plain one (empty when it does not), by every reader.
std::string Differences(const host::StoryText& chunked, const PlainText& plain)
{
    const auto size = static_cast<int32>(plain.mText.size());
    if (chunked.Size() != size) {
        return "size " + std::to_string(chunked.Size()) + " for " + std::to_string(size);
    }
    if (chunked.Text(0, size) != plain.mText || chunked.Owners(0, size) != plain.mOwners) {
        return "the whole text or its owners";
    }
    std::string differences;
    chunked.ForEach([&](int32 index, char32_t code, UID owner) {
        if (differences.empty() &&
            (code != plain.mText[static_cast<std::size_t>(index)] ||
             owner != plain.mOwners[static_cast<std::size_t>(index)] ||
             chunked.CharAt(index) != code || chunked.OwnerAt(index) != owner)) {
            differences = "index " + std::to_string(index);
        }
    });
    // Slices that start and end anywhere, chunk boundaries included.
    for (int32 from = 0; from < size && differences.empty(); from += kChunk / 3) {
        const int32 count = std::min(kChunk + 7, size - from);
        if (chunked.Text(from, count) !=
            plain.mText.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count))) {
            differences = "the slice at " + std::to_string(from);
        }
    }
    return differences;
}

}  // namespace

TEST(StoryText, EditsReadBackAsOnAPlainText)
{
    struct Row {
        const char* name;
        int32 start;
        int32 removed;
        int32 inserted;
    };
    // The text starts as five full chunks and a few indices more.
    const int32 base = 5 * kChunk + 7;
    const Row rows[] = {
        {"insert inside a chunk", 10, 0, 3},
        {"insert at a chunk boundary", kChunk, 0, 5},
        {"insert at the end", base, 0, 4},
        {"insert at the start", 0, 0, 2},
        {"insert that splits its chunk", kChunk + 1, 0, 3 * kChunk},
        {"remove inside a chunk", 5, 4, 0},
        {"remove a whole chunk", kChunk, kChunk, 0},
        {"remove across a boundary", kChunk - 3, 6, 0},
        {"remove across several chunks", kChunk / 2, 3 * kChunk, 0},
        {"remove to the end", 2 * kChunk + 1, base - 2 * kChunk - 1, 0},
        {"remove everything", 0, base, 0},
        {"replace across a boundary", 2 * kChunk - 2, 4, 9},
        {"replace several chunks by a long text", 10, 2 * kChunk, 4 * kChunk},
        // Past the end: clipped to the text.
        {"remove past the end", base - 2, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::StoryText chunked(0, U'x', kInvalidUID);
        PlainText plain;
        chunked.Replace(0, 0, NumberedText(0, base), NumberedOwners(0, base));
        plain.Replace(0, 0, NumberedText(0, base), NumberedOwners(0, base));
        const std::u32string text = NumberedText(100000, row.inserted);
        const std::vector<UID> owners = NumberedOwners(100000, row.inserted);
        chunked.Replace(row.start, row.removed, text, owners);
        plain.Replace(row.start, std::min(row.removed, base - row.start), text, owners);
        EXPECT_EQ(Differences(chunked, plain), "");
        EXPECT_LE(chunked.ChunkCount(), plain.mText.size() / kChunk + 2);
    }
}

TEST(StoryText, InsertsInTheMiddleKeepTheChunksBounded)
{
    host::StoryText chunked(1, U'\u0003', kInvalidUID);
    PlainText plain{std::u32string(1, U'\u0003'), {kInvalidUID}};
    // Each insert goes into the middle, as placing many records into one story does.
    for (int32 i = 0; i < 4 * kChunk; ++i) {
        const int32 at = chunked.Size() / 2;
        const std::u32string text = NumberedText(i, 3);
        const std::vector<UID> owners = NumberedOwners(i, 3);
        chunked.Replace(at, 0, text, owners);
        plain.Replace(at, 0, text, owners);
    }
    EXPECT_EQ(Differences(chunked, plain), "");
    EXPECT_GE(chunked.ChunkCount(), plain.mText.size() / (2 * kChunk));
    EXPECT_LE(chunked.ChunkCount(), plain.mText.size() / kChunk + 2);
}

TEST(StoryText, MissingOwnersAreNone)
{
    host::StoryText chunked(2, U'a', UID(7));
    chunked.Replace(1, 0, U"bcd", {UID(9)});
    EXPECT_EQ(chunked.Text(0, chunked.Size()), U"abcda");
    EXPECT_EQ(chunked.Owners(0, chunked.Size()),
              (std::vector<UID>{UID(7), UID(9), kInvalidUID, kInvalidUID, UID(7)}));
    EXPECT_EQ(chunked.CharAt(-1), U'\0');
    EXPECT_EQ(chunked.OwnerAt(5), kInvalidUID);
}
