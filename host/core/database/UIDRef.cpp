/*
 * Builds UIDRefs from a database pointer and a UID, and finds the address of the boss behind an
 * interface; GetUID and GetDataBase both go through GetUIDRef, so a boss without a database gives
 * an invalid UID and a null database.
 */
#include "host/core/database/UIDRef.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/Boss.h"

UIDRef::UIDRef(IDataBase* db, UID uid) : mDataBase(db ? db->GetHandle() : nullptr), mUID(uid) {}

bool UIDRef::ExistsInDB() const
{
    const IDataBase* db = GetDataBase();
    return db && db->IsValidUID(mUID);
}

std::ostream& operator<<(std::ostream& out, const UIDRef& ref)
{
    const IDataBase* db = ref.GetDataBase();
    return out << "UIDRef(" << (db ? db->GetName() : std::string("no database")) << ", "
               << ref.GetUID() << ")";
}

UIDRef GetUIDRef(const IPMUnknown* object)
{
    const host::Boss* boss = host::Boss::FromInterface(object);
    // A boss without a database yields the null UIDRef, never a UID paired with no database.
    if (!boss || !boss->GetDataBase()) {
        return UIDRef();
    }
    return UIDRef(boss->GetDataBase(), boss->GetUID());
}

UID GetUID(const IPMUnknown* object)
{
    return GetUIDRef(object).GetUID();
}

IDataBase* GetDataBase(const IPMUnknown* object)
{
    return GetUIDRef(object).GetDataBase();
}
