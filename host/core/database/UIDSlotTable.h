#pragma once

#include "host/core/base/Types.h"

#include <cassert>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace host {

// An open-addressed table of slots keyed by UID, for the per-object bookkeeping of a database
// (its bosses, their dirty counts): a document holds tens of thousands of objects, and a slot
// in one array costs a fraction of a node per UID in a hash map. A `Slot` is default-made free
// and answers its UID with `Key()`, 0 (kInvalidUID, which no slot holds) while free.
//
// Linear probing from a multiplicative hash of the UID, the table at most three quarters full.
// A removal moves the slots behind it back into the gap (no tombstones), so that a document
// that deletes and restores many objects keeps short probes; the table halves once it is at
// most an eighth full, so its memory follows the number of UIDs, not the highest one or the
// most ever held. No operation calls out of the table: a slot taken out is handed back to the
// caller, who releases what it owns once the table is consistent again.
template <class Slot>
class UIDSlotTable {
public:
    static constexpr std::size_t kFirstSize = 16;

    // The slot holding `uid`, or null (also for 0).
    Slot* Find(uint32 uid)
    {
        return const_cast<Slot*>(static_cast<const UIDSlotTable&>(*this).Find(uid));
    }
    const Slot* Find(uint32 uid) const
    {
        if (uid == 0 || mSlots.empty()) {
            return nullptr;
        }
        const Slot& slot = mSlots[SlotFor(uid)];
        return slot.Key() == uid ? &slot : nullptr;
    }

    // Adds `slot`, whose UID the table must not hold yet; answers where it went (valid until
    // the next insertion or removal).
    Slot& Insert(Slot slot)
    {
        const uint32 uid = slot.Key();
        assert(uid != 0 && !Find(uid) && "a new slot holds a UID not held yet");
        // Grows before a table more than three quarters full would take one more UID.
        if ((mUsed + 1) * 4 > mSlots.size() * 3) {
            Resize(mSlots.empty() ? kFirstSize : mSlots.size() * 2);
        }
        Slot& free = mSlots[SlotFor(uid)];
        free = std::move(slot);
        ++mUsed;
        return free;
    }

    // Takes out the slot holding `uid` and answers it; answers a free slot when there is none.
    Slot Take(uint32 uid)
    {
        if (!Find(uid)) {
            return Slot();
        }
        const std::size_t mask = mSlots.size() - 1;
        std::size_t gap = SlotFor(uid);
        Slot taken = std::exchange(mSlots[gap], Slot());
        --mUsed;
        // Each slot of the run behind the gap moves into it unless its home lies cyclically
        // after the gap (then probing from its home would no longer pass the gap to reach it).
        for (std::size_t next = (gap + 1) & mask; mSlots[next].Key() != 0;
             next = (next + 1) & mask) {
            const std::size_t home = HomeSlot(mSlots[next].Key(), mSlots.size());
            if (((next - home) & mask) >= ((next - gap) & mask)) {
                mSlots[gap] = std::exchange(mSlots[next], Slot());
                gap = next;
            }
        }
        if (mSlots.size() > kFirstSize && mUsed * 8 <= mSlots.size()) {
            // Smaller only when memory can be had: taking out never fails (a database that goes
            // out of memory takes out every boss), and Resize leaves the table as it was when
            // its new slots cannot be made.
            try {
                Resize(mSlots.size() / 2);
            } catch (const std::bad_alloc&) {
            }
        }
        return taken;
    }

    // Forgets every slot and gives back the table's memory.
    void Clear()
    {
        mSlots = std::vector<Slot>();
        mUsed = 0;
    }

    std::size_t Size() const { return mUsed; }
    bool IsEmpty() const { return mUsed == 0; }
    // The number of slots, held or free (0, or a power of two from kFirstSize).
    std::size_t Capacity() const { return mSlots.size(); }

    // Calls `visit(slot)` for each held slot, in no particular order. `visit` must not insert
    // or remove.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const Slot& slot : mSlots) {
            if (slot.Key() != 0) {
                visit(slot);
            }
        }
    }

    // Where probing for `uid` starts in a table of `size` slots (a power of two). UIDs count up
    // from 1: the multiplicative hash spreads a run of them over the whole table instead of one
    // crowded stretch.
    static std::size_t HomeSlot(uint32 uid, std::size_t size)
    {
        return (static_cast<std::size_t>(uid) * 0x9E3779B97F4A7C15ull >> 32) & (size - 1);
    }

private:
    // The slot holding `uid`, or the free slot where it would go (the table is not empty).
    std::size_t SlotFor(uint32 uid) const
    {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t slot = HomeSlot(uid, mSlots.size());
        while (mSlots[slot].Key() != 0 && mSlots[slot].Key() != uid) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void Resize(std::size_t size)
    {
        std::vector<Slot> old = std::exchange(mSlots, std::vector<Slot>(size));
        for (Slot& slot : old) {
            if (slot.Key() != 0) {
                mSlots[SlotFor(slot.Key())] = std::move(slot);
            }
        }
    }

    std::vector<Slot> mSlots;  // empty, or a power of two long
    std::size_t mUsed = 0;     // slots holding a UID
};

}  // namespace host
