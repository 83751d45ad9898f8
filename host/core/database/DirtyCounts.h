#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDSlotTable.h"

#include <cstddef>

namespace host {

// The number of PreDirty calls on each UID of a database since its counts were last reset.
// Every object a document changes has an entry, so the entries are two 32-bit numbers each in
// one open-addressed table rather than a node per UID in a hash map, which costs several times
// that.
class DirtyCounts {
public:
    // Counts one call on `uid`.
    void Count(UID uid);
    // The calls counted on `uid`; 0 for one never counted.
    int32 Get(UID uid) const;
    // Forgets every count and gives back the table's memory.
    void Clear();
    // The number of UIDs counted.
    std::size_t Size() const;

private:
    struct Slot {
        uint32 mUID = 0;  // kInvalidUID: the slot is free
        int32 mCount = 0;
        uint32 Key() const { return mUID; }
    };

    UIDSlotTable<Slot> mSlots;
    // Calls on kInvalidUID, which marks a free slot and so is counted apart.
    int32 mInvalidCount = 0;
};

}  // namespace host
