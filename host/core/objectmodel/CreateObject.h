#pragma once

#include "host/core/ids/CoreIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;
namespace host {
class ObjectModel;
}

// A new persistent boss of `classID` under a new UID of `db`, as `interfaceID`, with one
// reference for the caller to adopt. Null for a null database, an unknown class, or a class
// without that interface (nothing is created then).
IPMUnknown* CreateObject(IDataBase* db, ClassID classID, PMIID interfaceID = IID_IPMUNKNOWN);
// A new non-persistent boss (pass GetObjectModelInstance()); null as above, or without model.
IPMUnknown* CreateObject(host::ObjectModel* model, ClassID classID,
                         PMIID interfaceID = IID_IPMUNKNOWN);

// The same, typed: CreateObject2<IFoo>(db, kFooBoss) queries IFoo::kDefaultIID.
template <class T, class Where>
T* CreateObject2(Where* where, ClassID classID, PMIID interfaceID = T::kDefaultIID)
{
    return static_cast<T*>(CreateObject(where, classID, interfaceID));
}
