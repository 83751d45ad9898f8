#pragma once

#include "host/core/base/K2Memory.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <cstddef>

namespace host {
// Records the current persistent state of `implementation` (an implementation of `boss`) in the
// open undo step, marks its database dirty and counts the call. Does nothing for a boss that
// is not in a database.
void PreDirtyImplementation(const IPMUnknown* boss, const IPMUnknown* implementation);
}  // namespace host

// Base of implementations: it keeps the boss that aggregates the implementation (borrowed:
// the boss owns its implementations) and forwards the three IPMUnknown operations to it, so
// that references are counted per boss. Implementations are allocated through K2Memory.
template <class Interface>
class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(IPMUnknown* boss) : mBoss(boss) {}

    IPMUnknown* QueryInterface(PMIID interfaceID) const override
    {
        return mBoss ? mBoss->QueryInterface(interfaceID) : nullptr;
    }
    void AddRef() const override
    {
        if (mBoss) {
            mBoss->AddRef();
        }
    }
    void Release() const override
    {
        if (mBoss) {
            mBoss->Release();
        }
    }

    // Called by a persistent implementation before it changes its persistent data: the host
    // records the data for undo (once per undo step), marks the database dirty and counts it.
    void PreDirty(ImplementationID = kInvalidImpl, bool16 /*allowModification*/ = kTrue)
    {
        host::PreDirtyImplementation(mBoss, this);
    }

    static void* operator new(std::size_t size) { return K2Memory::RTNew(size); }
    static void operator delete(void* memory) { K2Memory::RTDelete(memory); }

protected:
    IPMUnknown* GetBoss() const { return mBoss; }

    IPMUnknown* mBoss;
};
