#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/UID.h"

class IDataBase;
class IPMUnknown;
class UIDRef;

// The persistent object of a UID, as interface `interfaceID`, with one reference added (the
// caller adopts it, usually through InterfacePtr). Null for a null or closed database, UID 0,
// an unknown or deleted UID, or an object without that interface.
IPMUnknown* InstantiateObject(IDataBase* db, UID uid, PMIID interfaceID);
IPMUnknown* InstantiateObject(const UIDRef& ref, PMIID interfaceID);
