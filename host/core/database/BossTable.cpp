/*
 * Implements BossTable on a UIDSlotTable keyed by the raw uint32 UID stored in each slot. Look-ups
 * and removals go by that number, and the listing functions walk every slot.
 */
#include "host/core/database/BossTable.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace host {

Boss* BossTable::Find(UID uid) const
{
    const Slot* slot = mSlots.Find(uid.Get());
    return slot ? slot->mBoss.get() : nullptr;
}

Boss& BossTable::Add(InterfacePtr<Boss> boss)
{
    assert(boss && boss->GetUID().IsValid() && "a boss of the table has a UID");
    const uint32 uid = boss->GetUID().Get();
    return *mSlots.Insert(Slot{std::move(boss), uid}).mBoss;
}

InterfacePtr<Boss> BossTable::Take(UID uid)
{
    return std::move(mSlots.Take(uid.Get()).mBoss);
}

std::vector<UID> BossTable::GetUIDs() const
{
    std::vector<uint32> numbers;
    numbers.reserve(mSlots.Size());
    mSlots.ForEach([&numbers](const Slot& slot) { numbers.push_back(slot.Key()); });
    // The sort gives ascending UIDs whatever order ForEach visits the slots in.
    std::sort(numbers.begin(), numbers.end());
    return std::vector<UID>(numbers.begin(), numbers.end());
}

UID BossTable::GetHighestUID() const
{
    uint32 highest = 0;
    mSlots.ForEach([&highest](const Slot& slot) { highest = std::max(highest, slot.Key()); });
    // Held UIDs are valid and so non-zero, so a highest of 0 after the scan means nothing is held.
    return highest != 0 ? UID(highest) : kInvalidUID;
}

}  // namespace host
