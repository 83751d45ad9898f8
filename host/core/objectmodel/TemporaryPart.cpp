/*
 * Makes a part's implementation on its boss for a short read, with the slot marked as being made
 * until it is destroyed and then emptied again.
 */
#include "host/core/objectmodel/TemporaryPart.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/FactoryRecord.h"

namespace host {

TemporaryPart::TemporaryPart(const Boss& boss, PMIID interfaceID) : mBoss(boss)
{
    mBoss.AddRef();
    const int index = mBoss.mDefinition.FindIndex(interfaceID);
    // A negative index means the class lacks the interface, and a filled slot means the part is
    // made or being made; either case leaves this object empty.
    if (index < 0 || mBoss.Slots()[index]) {
        return;
    }
    mIndex = static_cast<std::size_t>(index);
    mBoss.Slots()[mIndex] = Boss::BeingMadeMark();
    mImplementation =
        mBoss.mDefinition.GetInterfaces()[mIndex].mRecord->mCreate(const_cast<Boss*>(&mBoss));
    if (!mImplementation) {
        mBoss.Slots()[mIndex] = nullptr;
    }
}

TemporaryPart::~TemporaryPart()
{
    if (mImplementation) {
        // Destroyed while still marked, so that its destructor, too, finds the part absent.
        mBoss.mDefinition.GetInterfaces()[mIndex].mRecord->mDestroy(mImplementation);
        mBoss.Slots()[mIndex] = nullptr;
    }
    // Balances the AddRef, which runs even when nothing was made.
    mBoss.Release();
}

}  // namespace host
