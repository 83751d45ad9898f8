#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace XF {

// Whether `size` bytes at `a` and at `b` (at least one Word, at most two) are the same: the
// first and the last Word of each, which overlap when `size` is less than two Words.
template <typename Word>
inline bool isSameEnds(const char* a, const char* b, std::size_t size)
{
    Word headA, headB, tailA, tailB;
    std::memcpy(&headA, a, sizeof(Word));
    std::memcpy(&headB, b, sizeof(Word));
    std::memcpy(&tailA, a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&tailB, b + size - sizeof(Word), sizeof(Word));
    return ((headA ^ headB) | (tailA ^ tailB)) == 0;
}

// Whether `size` bytes at `a` and at `b` are the same. Names and short texts are compared in two
// overlapping words, without a library call: a tree's look-ups compare millions of them.
inline bool isSameBytes(const char* a, const char* b, std::size_t size)
{
    if (size > 16) {
        return std::memcmp(a, b, size) == 0;
    }
    if (size >= 8) {
        return isSameEnds<std::uint64_t>(a, b, size);
    }
    if (size >= 4) {
        return isSameEnds<std::uint32_t>(a, b, size);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Whether a kept text is `text`.
inline bool isSameText(const std::string& kept, std::string_view text)
{
    return kept.size() == text.size() && isSameBytes(kept.data(), text.data(), text.size());
}

}  // namespace XF
