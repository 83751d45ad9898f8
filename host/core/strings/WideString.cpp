/*
 * Implements WideString's code-point operations over its std::u32string: indexing, comparison,
 * search, substring, editing, the stream form and printing as UTF-8. Every position taken from
 * callers passes through clampPosition, so out-of-range positions act at the start or the end
 * instead of failing. ReadWrite is one routine for both directions: the stream's IsReading decides
 * whether the count and code points are written out or read back in.
 */
#include "host/core/strings/WideString.h"

#include "host/core/streams/IPMStream.h"
#include "host/core/strings/StringUtils.h"

#include <algorithm>
#include <cassert>
#include <ostream>

// The constructors from PMString and from platform text live in StringConversions.cpp, with the
// other conversions between the string forms: this file knows code points only.

WideString::WideString(std::u32string codePoints) : mCodePoints(std::move(codePoints)) {}

// A position clamped into [0, size].
static std::size_t clampPosition(int32 position, std::size_t size)
{
    // Negative positions map to the start and large ones to the end: clampPosition(-3, 5) is 0,
    // clampPosition(9, 5) is 5.
    if (position <= 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(position), size);
}

UTF32TextChar WideString::operator[](int32 position) const
{
    assert(position >= 0 && position < Length() && "position inside the text");
    return mCodePoints[static_cast<std::size_t>(position)];
}

int32 WideString::compare(const WideString& other) const
{
    // std::u32string::compare may return any magnitude; it is folded to -1, 0 or 1 so callers can
    // compare the result with exact values.
    const int result = mCodePoints.compare(other.mCodePoints);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int32 WideString::IndexOf(const WideString& text, int32 from) const
{
    if (from < 0) {
        from = 0;
    }
    // A start exactly at the end still searches, so the empty text is found there:
    // "abc".IndexOf("", 3) is 3, while from 4 answers -1.
    if (static_cast<std::size_t>(from) > mCodePoints.size()) {
        return -1;
    }
    const std::size_t found = mCodePoints.find(text.mCodePoints, static_cast<std::size_t>(from));
    return found == std::u32string::npos ? -1 : static_cast<int32>(found);
}

int32 WideString::IndexOf(UTF32TextChar character, int32 from) const
{
    return IndexOf(WideString(std::u32string(1, character)), from);
}

WideString WideString::Substring(int32 position, int32 count) const
{
    const std::size_t start = clampPosition(position, mCodePoints.size());
    // substr takes at most what remains after start, so Substring(3, 10) of a five-code-point text
    // gives two code points.
    const std::size_t length = count <= 0 ? 0 : static_cast<std::size_t>(count);
    return WideString(mCodePoints.substr(start, length));
}

void WideString::Append(const WideString& text)
{
    mCodePoints += text.mCodePoints;
}

void WideString::Append(UTF32TextChar character)
{
    mCodePoints.push_back(character);
}

void WideString::Insert(const WideString& text, int32 position)
{
    mCodePoints.insert(clampPosition(position, mCodePoints.size()), text.mCodePoints);
}

void WideString::Remove(int32 position, int32 count)
{
    if (count <= 0) {
        return;
    }
    // erase removes to the end when count reaches past it; at a clamped position equal to the size
    // nothing is removed.
    mCodePoints.erase(clampPosition(position, mCodePoints.size()), static_cast<std::size_t>(count));
}

void WideString::ReadWrite(IPMStream& stream)
{
    // When writing, this is the length; when reading, XferInt32 replaces it with the stored count.
    int32 count = Length();
    stream.XferInt32(count);
    if (stream.IsReading()) {
        mCodePoints.clear();
        constexpr std::size_t kBytesPerCodePoint = 4;
        // The count is checked against how many code points the bytes left can hold (10 bytes
        // allow at most 2), before resize allocates for it.
        const std::size_t available = stream.Available() / kBytesPerCodePoint;
        if (count < 0 || static_cast<std::size_t>(count) > available) {
            stream.SetBad();
            return;
        }
        mCodePoints.resize(static_cast<std::size_t>(count));
    }
    // Each code point as XferInt32 transfers it (four bytes, little-endian), a block of them
    // at a time: texts are most of what field maps and stories write.
    constexpr std::size_t kBlock = 256;
    // One 1024-byte buffer is reused for every block, in both directions.
    uchar bytes[kBlock * 4];
    for (std::size_t from = 0; from < mCodePoints.size(); from += kBlock) {
        // The last block is shorter: 600 code points go as blocks of 256, 256 and 88.
        const std::size_t count = std::min(kBlock, mCodePoints.size() - from);
        char32_t* codePoints = &mCodePoints[from];
        if (!stream.IsReading()) {
            for (std::size_t i = 0; i < count; ++i) {
                const auto value = static_cast<uint32>(codePoints[i]);
                for (std::size_t b = 0; b < 4; ++b) {
                    // Little-endian: byte b holds bits 8b to 8b+7, so U+20AC is written as AC 20
                    // 00 00.
                    bytes[4 * i + b] = static_cast<uchar>(value >> (8 * b));
                }
            }
        }
        stream.XferByte(bytes, 4 * count);
        if (stream.IsReading()) {
            for (std::size_t i = 0; i < count; ++i) {
                uint32 value = 0;
                for (std::size_t b = 0; b < 4; ++b) {
                    value |= static_cast<uint32>(bytes[4 * i + b]) << (8 * b);
                }
                codePoints[i] = static_cast<char32_t>(value);
            }
        }
    }
}

std::ostream& operator<<(std::ostream& out, const WideString& text)
{
    std::string utf8;
    // AppendUTF8 turns any code point that is no scalar value into U+FFFD, so printing always
    // yields UTF-8.
    StringUtils::AppendUTF8(text.GetCodePoints(), utf8);
    return out << '"' << utf8 << '"';
}
