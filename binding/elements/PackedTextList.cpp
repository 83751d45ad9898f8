/*
 * Packs a few wide texts into one exact-size byte block and reads them back in place. The
 * constructor measures the texts, picks widths for code points and offsets, and then writes the
 * header, the offsets and the code points. BlockView decodes that layout for Get, Holds, BlockSize
 * and equality. Store and Load move 1-, 2- or 4-byte numbers through memcpy, so odd positions
 * inside the block cause no misaligned access.
 */
#include "binding/elements/PackedTextList.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <ostream>
#include <utility>

// The block: three header bytes (the width of a code point, the width of an offset, the count
// of texts), then one end offset per text (counted in code points from the first text's
// start), then the code points of all texts, one after the other. Numbers are kept in the
// machine's own byte order: the block never leaves memory.
constexpr std::size_t kCodePointWidthByte = 0;
constexpr std::size_t kOffsetWidthByte = 1;
constexpr std::size_t kCountByte = 2;
constexpr std::size_t kHeaderBytes = 3;
// The count lives in one header byte, so 255 texts is the most a block can record.
[[maybe_unused]] constexpr std::size_t kMaxCount = std::numeric_limits<uchar>::max();

// The fewest bytes (1, 2 or 4) that hold `value`.
static uchar WidthFor(uint32 value)
{
    // For example, 255 needs 1 byte, 256 needs 2 and 65536 needs 4.
    if (value <= std::numeric_limits<uchar>::max()) {
        return 1;
    }
    return value <= std::numeric_limits<uint16>::max() ? 2 : 4;
}

// Writes only the low `width` bytes of `value`; the constructor picks each width with WidthFor, so
// no stored value loses bits.
static void Store(uchar* at, uchar width, uint32 value)
{
    if (width == 1) {
        *at = static_cast<uchar>(value);
    } else if (width == 2) {
        const auto narrow = static_cast<uint16>(value);
        std::memcpy(at, &narrow, sizeof narrow);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
}

static uint32 Load(const uchar* at, uchar width)
{
    if (width == 1) {
        return *at;
    }
    if (width == 2) {
        uint16 narrow = 0;
        std::memcpy(&narrow, at, sizeof narrow);
        return narrow;
    }
    uint32 value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

namespace {

// A read-only view of a block's parts.
struct BlockView {
    explicit BlockView(const uchar* block)
        : mCodePointWidth(block[kCodePointWidthByte]),
          mOffsetWidth(block[kOffsetWidthByte]),
          mCount(block[kCountByte]),
          mOffsets(block + kHeaderBytes),
          mCodePoints(mOffsets + mCount * mOffsetWidth)
    {}

    // Where text `index` ends (and the next begins), in code points.
    std::size_t End(std::size_t index) const
    {
        return Load(mOffsets + index * mOffsetWidth, mOffsetWidth);
    }
    // Text 0 begins at 0 and every later text begins where the one before ends: texts "ab" and "c"
    // store offsets 2 and 3, so text 1 spans [2, 3).
    std::size_t Begin(std::size_t index) const { return index == 0 ? 0 : End(index - 1); }
    uint32 CodePointAt(std::size_t position) const
    {
        return Load(mCodePoints + position * mCodePointWidth, mCodePointWidth);
    }
    std::size_t Size() const
    {
        // The header, then the offsets, then the last end offset (the total number of code points)
        // times the code point width. For "ab" and "c" at width 1 this gives 3 + 2 + 3 = 8 bytes.
        return static_cast<std::size_t>(mCodePoints - mOffsets) + kHeaderBytes +
               (mCount == 0 ? 0 : End(mCount - 1) * mCodePointWidth);
    }

    uchar mCodePointWidth;
    uchar mOffsetWidth;
    std::size_t mCount;
    const uchar* mOffsets;
    const uchar* mCodePoints;
};

}  // namespace

PackedTextList::PackedTextList(Texts texts)
{
    assert(texts.size() <= kMaxCount && "a packed text list keeps at most 255 texts");
    // Empty texts at the end are not kept: the list ends with its last non-empty text.
    std::size_t kept = 0;
    std::size_t total = 0;
    uint32 largest = 0;
    std::size_t position = 0;
    for (const WideString& text : texts) {
        ++position;
        if (text.IsEmpty()) {
            continue;
        }
        // kept holds the 1-based position of the last non-empty text, so empty texts between
        // non-empty ones are kept as zero-length texts while trailing ones are dropped.
        kept = position;
        total += static_cast<std::size_t>(text.Length());
        for (const char32_t codePoint : text) {
            largest = std::max<uint32>(largest, codePoint);
        }
    }
    // Only an input of empty texts, or of none, leaves mBlock null, so Count answers 0.
    if (kept == 0) {
        return;
    }
    assert(total <= std::numeric_limits<uint32>::max() && "offsets fit in 32 bits");
    const uchar codePointWidth = WidthFor(largest);
    const uchar offsetWidth = WidthFor(static_cast<uint32>(total));
    mBlock.reset(new uchar[kHeaderBytes + kept * offsetWidth + total * codePointWidth]);
    mBlock[kCodePointWidthByte] = codePointWidth;
    mBlock[kOffsetWidthByte] = offsetWidth;
    mBlock[kCountByte] = static_cast<uchar>(kept);
    uchar* offset = mBlock.get() + kHeaderBytes;
    uchar* codePoint = offset + kept * offsetWidth;
    std::size_t end = 0;
    for (const WideString& text : texts) {
        // Counting kept down stops after the last non-empty text; an empty text before it stores
        // the same end offset as the text before it.
        if (kept-- == 0) {
            break;
        }
        for (const char32_t value : text) {
            Store(codePoint, codePointWidth, value);
            codePoint += codePointWidth;
        }
        end += static_cast<std::size_t>(text.Length());
        Store(offset, offsetWidth, static_cast<uint32>(end));
        offset += offsetWidth;
    }
}

PackedTextList::PackedTextList(const PackedTextList& other)
{
    if (other.mBlock) {
        // BlockSize derives the size from the block's own header, so the copy is exactly as long
        // as the source.
        const std::size_t size = other.BlockSize();
        mBlock.reset(new uchar[size]);
        std::memcpy(mBlock.get(), other.mBlock.get(), size);
    }
}

PackedTextList& PackedTextList::operator=(const PackedTextList& other)
{
    if (this != &other) {
        // Copying first and then moving in leaves this list unchanged if the allocation throws.
        PackedTextList copy(other);
        mBlock = std::move(copy.mBlock);
    }
    return *this;
}

int32 PackedTextList::Count() const
{
    return mBlock ? static_cast<int32>(mBlock[kCountByte]) : 0;
}

WideString PackedTextList::Get(int32 index) const
{
    if (index < 0 || index >= Count()) {
        return WideString();
    }
    const BlockView block(mBlock.get());
    const std::size_t begin = block.Begin(static_cast<std::size_t>(index));
    // The length is End minus Begin, and each code point is widened back to char32_t from its
    // stored width.
    std::u32string codePoints(block.End(static_cast<std::size_t>(index)) - begin, U'\0');
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        codePoints[i] = block.CodePointAt(begin + i);
    }
    return WideString(std::move(codePoints));
}

bool PackedTextList::Holds(int32 index, const WideString& text) const
{
    if (index < 0 || index >= Count()) {
        // An index at or past Count stands for a dropped trailing empty text, so only an empty
        // text matches it.
        return text.IsEmpty();
    }
    const BlockView block(mBlock.get());
    const std::size_t begin = block.Begin(static_cast<std::size_t>(index));
    // Lengths are compared first, so the loop below never reads past the stored text.
    if (block.End(static_cast<std::size_t>(index)) - begin !=
        static_cast<std::size_t>(text.Length())) {
        return false;
    }
    std::size_t position = begin;
    for (const char32_t codePoint : text) {
        if (block.CodePointAt(position++) != codePoint) {
            return false;
        }
    }
    return true;
}

bool PackedTextList::Holds(Texts texts) const
{
    int32 index = 0;
    for (const WideString& text : texts) {
        if (!Holds(index++, text)) {
            return false;
        }
    }
    // Every given text matched, and the list must also keep no texts beyond those given: a list of
    // three non-empty texts does not hold a two-text input.
    return Count() <= index;
}

std::size_t PackedTextList::BlockSize() const
{
    return mBlock ? BlockView(mBlock.get()).Size() : 0;
}

bool operator==(const PackedTextList& a, const PackedTextList& b)
{
    // Packing is canonical (widths and count follow from the texts), so equal lists have equal
    // blocks.
    const std::size_t size = a.BlockSize();
    // Sizes are compared first, so memcmp never reads past the shorter block; a size of 0 means
    // both blocks are null.
    return size == b.BlockSize() &&
           (size == 0 || std::memcmp(a.mBlock.get(), b.mBlock.get(), size) == 0);
}

std::ostream& operator<<(std::ostream& out, const PackedTextList& list)
{
    out << '[';
    for (int32 i = 0; i < list.Count(); ++i) {
        out << (i == 0 ? "" : ", ") << list.Get(i);
    }
    return out << ']';
}
