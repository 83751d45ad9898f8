#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDSlotTable.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <cstddef>
#include <vector>

namespace host {

// The live bosses of a database by UID, holding one reference to each. Every interface of a
// document is found through here, so a look-up does not grow with the document; and a document
// holds tens of thousands of bosses, so each costs one slot of a pointer and its UID instead of
// a hash-map node. The UID is kept in the slot, not read from the boss: a probe then stays in
// the table instead of reaching into one boss after another (undo and redo find a boss for
// every record they apply). Sparse or huge UIDs (a damaged file's
// 0x7fffffff) cost what any other does. A boss taken out is handed back with its reference, to
// be released by the caller: releasing a boss may delete others from the same table, which is
// then consistent again.
class BossTable {
public:
    // The boss of `uid`, or null (also for kInvalidUID). Adds no reference.
    Boss* Find(UID uid) const;
    // Adds `boss` (adopting its reference) under its own UID, which the table must not hold.
    Boss& Add(InterfacePtr<Boss> boss);
    // Takes the boss of `uid` out with its reference; null when there is none.
    InterfacePtr<Boss> Take(UID uid);
    // Every UID held, ascending.
    std::vector<UID> GetUIDs() const;
    // The highest UID held, kInvalidUID when none; allocates nothing.
    UID GetHighestUID() const;
    std::size_t Size() const { return mSlots.Size(); }
    bool IsEmpty() const { return mSlots.IsEmpty(); }

private:
    struct Slot {
        InterfacePtr<Boss> mBoss;  // null: the slot is free
        uint32 mUID = 0;           // the boss's UID; 0 while free
        uint32 Key() const { return mUID; }
    };

    UIDSlotTable<Slot> mSlots;
};

}  // namespace host
