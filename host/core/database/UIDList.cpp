/*
 * Keeps an ordered list of UIDs of one database and tolerates bad indices: out-of-range reads
 * answer kInvalidUID, Insert clamps its index and Remove ignores one out of range. Each Location
 * search adds the UIDs it stepped over to a process-wide counter, which GetUIDListUIDsSearched
 * reads.
 */
#include "host/core/database/UIDList.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDListSearches.h"

#include <algorithm>
#include <atomic>

namespace {

// Relaxed adds and loads keep the total exact under concurrent searches without ordering anything
// else.
std::atomic<uint64> gUIDsSearched{0};

}  // namespace

UIDList::UIDList(IDataBase* db) : mDataBase(db ? db->GetHandle() : nullptr) {}

UIDList::UIDList(const UIDRef& ref) : UIDList(ref.GetDataBase())
{
    mUIDs.push_back(ref.GetUID());
}

UID UIDList::At(int32 index) const
{
    if (index < 0 || index >= Length()) {
        return kInvalidUID;
    }
    return mUIDs[static_cast<std::size_t>(index)];
}

UIDRef UIDList::GetRef(int32 index) const
{
    return UIDRef(GetDataBase(), At(index));
}

int32 UIDList::Location(UID uid) const
{
    const auto it = std::find(mUIDs.begin(), mUIDs.end(), uid);
    // A hit at index 3 adds 3 (the UIDs before it), and a miss adds the whole length.
    gUIDsSearched.fetch_add(static_cast<uint64>(it - mUIDs.begin()), std::memory_order_relaxed);
    return it == mUIDs.end() ? -1 : static_cast<int32>(it - mUIDs.begin());
}

uint64 host::GetUIDListUIDsSearched()
{
    return gUIDsSearched.load(std::memory_order_relaxed);
}

void UIDList::Insert(UID uid, int32 index)
{
    // An index of -5 inserts at the front, and index 9 in a list of 4 appends at index 4.
    const int32 clamped = std::clamp(index, 0, Length());
    mUIDs.insert(mUIDs.begin() + clamped, uid);
}

void UIDList::Append(const UIDList& other)
{
    mUIDs.insert(mUIDs.end(), other.mUIDs.begin(), other.mUIDs.end());
}

void UIDList::Remove(int32 index)
{
    if (index < 0 || index >= Length()) {
        return;
    }
    mUIDs.erase(mUIDs.begin() + index);
}

std::ostream& operator<<(std::ostream& out, const UIDList& list)
{
    const IDataBase* db = list.GetDataBase();
    out << "UIDList(" << (db ? db->GetName() : std::string("no database")) << ":";
    for (UID uid : list.mUIDs) {
        out << " " << uid.Get();
    }
    return out << ")";
}
