#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/UID.h"

#include <ostream>

class IDataBase;
class IPMUnknown;

// A persistent object's address: its database and UID. A copyable value; it holds the database
// through a checked handle, so a UIDRef of a closed database answers a null database (and
// instantiates nothing). Two UIDRefs are equal when both database and UID are.
class UIDRef {
public:
    constexpr UIDRef() = default;
    UIDRef(IDataBase* db, UID uid);

    IDataBase* GetDataBase() const { return mDataBase ? mDataBase->Get() : nullptr; }
    UID GetUID() const { return mUID; }
    // True when the database is open and has a live object of this UID.
    bool ExistsInDB() const;

    friend bool operator==(const UIDRef& a, const UIDRef& b)
    {
        return a.mDataBase == b.mDataBase && a.mUID == b.mUID;
    }
    friend bool operator!=(const UIDRef& a, const UIDRef& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const UIDRef& ref);

    static const UIDRef gNull;

private:
    host::DataBaseHandlePtr mDataBase;
    UID mUID;
};

inline const UIDRef UIDRef::gNull{};
inline const UIDRef kInvalidUIDRef{};

// The address of the boss of an interface (a null UIDRef for a non-persistent boss).
UIDRef GetUIDRef(const IPMUnknown* object);
UID GetUID(const IPMUnknown* object);
IDataBase* GetDataBase(const IPMUnknown* object);
