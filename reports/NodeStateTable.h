#pragma once

#include "host/core/base/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A state word per node, kept in one open-addressed table (linear probing, at most three
// quarters full): no allocation per node, 16 bytes a slot. Nodes are only compared, never
// followed.
class NodeStateTable {
public:
    // Forgets every state; the slots stay for the next build of about the same size.
    void Clear()
    {
        std::fill(mSlots.begin(), mSlots.end(), Slot{});
        mCount = 0;
    }
    // Makes room for `nodes` states in all, so that the table need not grow while it fills.
    void Reserve(std::size_t nodes)
    {
        if (4 * nodes > 3 * mSlots.size()) {
            Grow(4 * nodes / 3 + 1);
        }
    }
    bool Empty() const { return mCount == 0; }
    std::size_t Size() const { return mCount; }
    // Stores the state unless the node has one already.
    void Insert(const void* node, uint32 state)
    {
        if (4 * (mCount + 1) > 3 * mSlots.size()) {
            Grow(2 * mSlots.size());
        }
        Slot& slot = mSlots[SlotOf(node)];
        if (slot.node == nullptr) {
            slot = Slot{node, state};
            ++mCount;
        }
    }
    // ORs the bits into the node's state, when it has one.
    void Merge(const void* node, uint32 bits)
    {
        if (!mSlots.empty()) {
            Slot& slot = mSlots[SlotOf(node)];
            if (slot.node != nullptr) {
                slot.state |= bits;
            }
        }
    }
    // The node's state, or null.
    const uint32* Find(const void* node) const
    {
        if (mSlots.empty()) {
            return nullptr;
        }
        const Slot& slot = mSlots[SlotOf(node)];
        return slot.node != nullptr ? &slot.state : nullptr;
    }

private:
    struct Slot {
        const void* node = nullptr;
        uint32 state = 0;
    };

    // The node's slot, or the empty slot where it would go.
    std::size_t SlotOf(const void* node) const
    {
        const std::size_t mask = mSlots.size() - 1;
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
        std::size_t index = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
        while (mSlots[index].node != nullptr && mSlots[index].node != node) {
            index = (index + 1) & mask;
        }
        return index;
    }
    // At least `size` slots, a power of two.
    void Grow(std::size_t size)
    {
        std::size_t slots = 1024;
        while (slots < size) {
            slots *= 2;
        }
        std::vector<Slot> old;
        old.swap(mSlots);
        mSlots.resize(slots);
        for (const Slot& slot : old) {
            if (slot.node != nullptr) {
                mSlots[SlotOf(slot.node)] = slot;
            }
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
};
