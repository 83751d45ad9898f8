#pragma once

#include "dataengine/xf/LargeTable.h"

#include <cstdint>
#include <string_view>

namespace TF {

// Texts (record keys, most often) mapped to positions, for lists of hundreds of thousands: the
// texts are viewed, not copied (their strings must outlive the index), and kept in one table
// probed in order, so that filling and asking cost no allocation per text and touch one slot
// each (the low bits of each text's hash, kept in its slot, tell most other texts apart without
// reading them). The first position given for a text stays.
class KeyIndex {
public:
    static constexpr std::int32_t kAbsent = -1;

    // Room for `count` texts without growing.
    void reserve(std::size_t count);
    void clear();
    std::size_t size() const { return mCount; }

    // Maps the text to `position` unless it is mapped already; answers whether it was added.
    bool insert(std::string_view text, std::int32_t position);
    // The position of the text, or kAbsent.
    std::int32_t find(std::string_view text) const;
    bool contains(std::string_view text) const { return find(text) != kAbsent; }

private:
    struct Slot {
        const char* text = nullptr;  // null: a free slot
        std::uint32_t size = 0;
        std::uint32_t hash = 0;
        std::int32_t position = kAbsent;
    };

    static std::uint32_t hashOf(std::string_view text);
    // The slot of the text, or the free slot where it would go.
    std::size_t slotOf(std::string_view text, std::uint32_t hash) const;
    void rehash(std::size_t slots);

    // A power of two of slots, at most half full; one allocation however many texts, from huge
    // pages once large (see XF::LargeTable).
    XF::LargeTable<Slot> mSlots;
    std::size_t mCount = 0;
};

}  // namespace TF
