/*
 * Lets an implementation's PreDirty reach the database by finding its owning boss and the part
 * holding the implementation, then handing both to the database.
 */
#include "host/core/objectmodel/CPMUnknown.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/Boss.h"

namespace host {

void PreDirtyImplementation(const IPMUnknown* boss, const IPMUnknown* implementation)
{
    const Boss* owner = Boss::FromInterface(boss);
    IDataBase* db = owner ? owner->GetDataBase() : nullptr;
    if (!db) {
        return;
    }
    const Boss::Part* part = owner->FindPart(implementation);
    if (part) {
        db->PreDirty(*owner, *part);
    }
}

}  // namespace host
