#include "host/core/database/DirtyCounts.h"

#include <utility>

namespace host {

static constexpr std::size_t kFirstTableSize = 16;

void DirtyCounts::Count(UID uid)
{
    if (!uid.IsValid()) {
        ++mInvalidCount;
        return;
    }
    // Grows before a table more than three quarters full would take one more UID.
    if ((mUsed + 1) * 4 > mSlots.size() * 3) {
        Grow();
    }
    Slot& slot = mSlots[SlotFor(uid.Get())];
    if (slot.mUID == 0) {
        slot.mUID = uid.Get();
        ++mUsed;
    }
    ++slot.mCount;
}

int32 DirtyCounts::Get(UID uid) const
{
    if (!uid.IsValid()) {
        return mInvalidCount;
    }
    if (mSlots.empty()) {
        return 0;
    }
    return mSlots[SlotFor(uid.Get())].mCount;
}

void DirtyCounts::Clear()
{
    mSlots = std::vector<Slot>();
    mUsed = 0;
    mInvalidCount = 0;
}

std::size_t DirtyCounts::Size() const
{
    return mUsed + (mInvalidCount > 0 ? 1 : 0);
}

std::size_t DirtyCounts::SlotFor(uint32 uid) const
{
    // UIDs count up from 1: a multiplicative hash spreads a run of them over the whole table
    // instead of one crowded stretch.
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = (static_cast<std::size_t>(uid) * 0x9E3779B97F4A7C15ull >> 32) & mask;
    while (mSlots[slot].mUID != 0 && mSlots[slot].mUID != uid) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void DirtyCounts::Grow()
{
    std::vector<Slot> old = std::exchange(
        mSlots, std::vector<Slot>(mSlots.empty() ? kFirstTableSize : mSlots.size() * 2));
    for (const Slot& slot : old) {
        if (slot.mUID != 0) {
            mSlots[SlotFor(slot.mUID)] = slot;
        }
    }
}

}  // namespace host
