#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <iosfwd>

class IDataBase;
class IIDXMLElement;
class IPMStream;
class UIDRef;

// The address of an element of a document's XML structure: its database, its UID there and an
// index (0 for every element this host makes). A copyable value that holds the database
// through the core's checked handle, so a reference kept from a closed document answers a null
// database and instantiates nothing. The nil reference is (nil, 0, 0), the value of a
// default-made reference and of kInvalidXMLReference; two references are equal when database,
// UID and index all are.
class XMLReference {
public:
    XMLReference() = default;
    XMLReference(IDataBase* db, UID uid, int32 index = 0);
    explicit XMLReference(const UIDRef& element);

    IDataBase* GetDataBase() const { return mDataBase ? mDataBase->Get() : nullptr; }
    UID GetUID() const { return mUID; }
    int32 GetIndex() const { return mIndex; }
    UIDRef GetUIDRef() const;

    // The element (IIDXMLElement) with one reference added for the caller to adopt, or null:
    // for the nil reference, a deleted element, a closed database, a UID that is no element,
    // or an index other than 0 (which names nothing that this host makes).
    IIDXMLElement* Instantiate() const;

    // Writes whether the reference has a database, then its UID and index. Reading gives the
    // reference the database `db`, or, when that is null, the database of the boss whose data
    // the stream carries (IPMStream::GetDataBase); a reference written without a database reads
    // back without one. So a reference written and read back within one database is exactly
    // what was written; a reference read where no database is known has none.
    void ReadWrite(IPMStream& stream, IDataBase* db = nullptr);

    friend bool operator==(const XMLReference& a, const XMLReference& b)
    {
        return a.mDataBase == b.mDataBase && a.mUID == b.mUID && a.mIndex == b.mIndex;
    }
    friend bool operator!=(const XMLReference& a, const XMLReference& b) { return !(a == b); }
    // An order for sorted containers: by UID, then index, then database (by the identity of
    // its handle, so references of one database sort by UID).
    friend bool operator<(const XMLReference& a, const XMLReference& b);
    friend std::ostream& operator<<(std::ostream& out, const XMLReference& ref);

private:
    host::DataBaseHandlePtr mDataBase;
    UID mUID;
    int32 mIndex = 0;
};

inline const XMLReference kInvalidXMLReference{};
