/*
 * Forwards instantiation to the database, answering null when there is no database.
 */
#include "host/core/objectmodel/Instantiate.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"

IPMUnknown* InstantiateObject(IDataBase* db, UID uid, PMIID interfaceID)
{
    return db ? db->Instantiate(uid, interfaceID) : nullptr;
}

IPMUnknown* InstantiateObject(const UIDRef& ref, PMIID interfaceID)
{
    // Unpacks the reference into its database and UID.
    return InstantiateObject(ref.GetDataBase(), ref.GetUID(), interfaceID);
}
