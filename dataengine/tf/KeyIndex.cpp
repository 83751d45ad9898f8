/*
 * An open-addressing hash table with linear probing over one slot table: insert and find both go
 * through slotOf, which stops at the text's slot or the first free one, and growth doubles the
 * table and re-places every taken slot.
 */
#include "dataengine/tf/KeyIndex.h"

#include <functional>
#include <utility>

namespace TF {

static constexpr std::size_t kFewestKeySlots = 16;

void KeyIndex::reserve(std::size_t count)
{
    std::size_t slots = kFewestKeySlots;
    // Example: 20 texts need 40 slots, so 16 doubles to 32 then 64; the table never shrinks here.
    while (slots < count * 2) {
        slots *= 2;
    }
    if (slots > mSlots.size()) {
        rehash(slots);
    }
}

void KeyIndex::clear()
{
    // Swapping with an empty table releases the memory.
    XF::LargeTable<Slot>().swap(mSlots);
    mCount = 0;
}

bool KeyIndex::insert(std::string_view text, std::int32_t position)
{
    // Growing before the 9th text of 16 slots ((8+1)*2 = 18 > 16) keeps the table at most half
    // full, so slotOf always finds a free slot and ends.
    if ((mCount + 1) * 2 > mSlots.size()) {
        rehash(mSlots.empty() ? kFewestKeySlots : mSlots.size() * 2);
    }
    const std::uint32_t hash = hashOf(text);
    Slot& slot = mSlots[slotOf(text, hash)];
    if (slot.text != nullptr) {
        return false;
    }
    // An empty text still needs a non-null pointer to mark its slot as taken.
    slot = Slot{text.data() != nullptr ? text.data() : "", static_cast<std::uint32_t>(text.size()),
                hash, position};
    ++mCount;
    return true;
}

std::int32_t KeyIndex::find(std::string_view text) const
{
    // An empty index may have no slots, where the mask would wrap.
    if (mCount == 0) {
        return kAbsent;
    }
    const Slot& slot = mSlots[slotOf(text, hashOf(text))];
    return slot.text != nullptr ? slot.position : kAbsent;
}

std::uint32_t KeyIndex::hashOf(std::string_view text)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
}

std::size_t KeyIndex::slotOf(std::string_view text, std::uint32_t hash) const
{
    const std::size_t mask = mSlots.size() - 1;
    std::size_t index = hash & mask;
    for (;;) {
        const Slot& slot = mSlots[index];
        if (slot.text == nullptr || (slot.hash == hash && slot.size == text.size() &&
                                     std::string_view(slot.text, slot.size) == text)) {
            return index;
        }
        index = (index + 1) & mask;
    }
}

void KeyIndex::rehash(std::size_t slots)
{
    XF::LargeTable<Slot> old(slots);
    old.swap(mSlots);
    const std::size_t mask = mSlots.size() - 1;
    for (const Slot& taken : old) {
        if (taken.text == nullptr) {
            continue;
        }
        std::size_t index = taken.hash & mask;  // texts are distinct: the first free slot
        while (mSlots[index].text != nullptr) {
            index = (index + 1) & mask;
        }
        mSlots[index] = taken;
    }
}

}  // namespace TF
