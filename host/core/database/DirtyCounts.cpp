/*
 * Counts calls per UID in a UIDSlotTable, adding a slot at a UID's first count. kInvalidUID, whose
 * key marks a free slot, goes to a separate counter instead.
 */
#include "host/core/database/DirtyCounts.h"

namespace host {

void DirtyCounts::Count(UID uid)
{
    if (!uid.IsValid()) {
        ++mInvalidCount;
        return;
    }
    Slot* slot = mSlots.Find(uid.Get());
    if (!slot) {
        slot = &mSlots.Insert(Slot{uid.Get(), 0});
    }
    ++slot->mCount;
}

int32 DirtyCounts::Get(UID uid) const
{
    if (!uid.IsValid()) {
        return mInvalidCount;
    }
    const Slot* slot = mSlots.Find(uid.Get());
    return slot ? slot->mCount : 0;
}

void DirtyCounts::Clear()
{
    mSlots.Clear();
    mInvalidCount = 0;
}

std::size_t DirtyCounts::Size() const
{
    // The invalid-UID counter counts as one entry once it is non-zero.
    return mSlots.Size() + (mInvalidCount > 0 ? 1 : 0);
}

}  // namespace host
