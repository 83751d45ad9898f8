/*
 * Implements the XMLReference value. The constructors hold the database through its checked
 * handle. Instantiate yields an element only when database, UID and index all allow it. ReadWrite
 * streams the reference and binds it to a database again on reading, and the operators give it an
 * order and a printed form.
 */
#include "host/document/xml/XMLReference.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/xml/IIDXMLElement.h"

#include <functional>
#include <ostream>

XMLReference::XMLReference(IDataBase* db, UID uid, int32 index)
    : mDataBase(db ? db->GetHandle() : nullptr), mUID(uid), mIndex(index)
{}

XMLReference::XMLReference(const UIDRef& element)
    : XMLReference(element.GetDataBase(), element.GetUID())
{}

UIDRef XMLReference::GetUIDRef() const
{
    return UIDRef(GetDataBase(), mUID);
}

IIDXMLElement* XMLReference::Instantiate() const
{
    IDataBase* db = GetDataBase();
    // Only index 0 names an element here, so any other index yields null before the database is
    // asked, just as a nil UID or a closed database does.
    if (!db || !mUID.IsValid() || mIndex != 0) {
        return nullptr;
    }
    return static_cast<IIDXMLElement*>(db->Instantiate(mUID, IID_IIDXMLELEMENT));
}

void XMLReference::ReadWrite(IPMStream& stream, IDataBase* db)
{
    bool16 hasDataBase = mDataBase ? kTrue : kFalse;
    stream.XferBool(hasDataBase);
    stream.XferID(mUID);
    stream.XferInt32(mIndex);
    if (stream.IsReading()) {
        IDataBase* target = db ? db : stream.GetDataBase();
        // A reference written with a database reads back bound to `db` or to the stream's
        // database. One written without a database stays without, even when a database is known.
        mDataBase = hasDataBase && target ? target->GetHandle() : nullptr;
    }
}

bool operator<(const XMLReference& a, const XMLReference& b)
{
    if (a.mUID != b.mUID) {
        return a.mUID < b.mUID;
    }
    if (a.mIndex != b.mIndex) {
        return a.mIndex < b.mIndex;
    }
    // std::less on the handle pointers gives a total order even across unrelated databases, which
    // the built-in < on pointers does not promise.
    return std::less<const void*>()(a.mDataBase.get(), b.mDataBase.get());
}

std::ostream& operator<<(std::ostream& out, const XMLReference& ref)
{
    const IDataBase* db = ref.GetDataBase();
    return out << "XMLReference(" << (db ? db->GetName() : std::string("no database")) << ", "
               << ref.GetUID() << ", " << ref.GetIndex() << ")";
}
