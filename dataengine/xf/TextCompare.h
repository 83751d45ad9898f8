#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace XF {

// Whether `size` bytes at `a` and at `b` are the same. Names and short texts are compared in two
// overlapping words, without a library call: a tree's look-ups compare millions of them.
inline bool isSameBytes(const char* a, const char* b, std::size_t size)
{
    if (size >= 8) {
        if (size > 16) {
            return std::memcmp(a, b, size) == 0;
        }
        std::uint64_t headA, headB, tailA, tailB;
        std::memcpy(&headA, a, 8);
        std::memcpy(&headB, b, 8);
        std::memcpy(&tailA, a + size - 8, 8);
        std::memcpy(&tailB, b + size - 8, 8);
        return ((headA ^ headB) | (tailA ^ tailB)) == 0;
    }
    if (size >= 4) {
        std::uint32_t headA, headB, tailA, tailB;
        std::memcpy(&headA, a, 4);
        std::memcpy(&headB, b, 4);
        std::memcpy(&tailA, a + size - 4, 4);
        std::memcpy(&tailB, b + size - 4, 4);
        return ((headA ^ headB) | (tailA ^ tailB)) == 0;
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
