#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"

#include <ostream>
#include <vector>

class IDataBase;

// A database and an ordered list of UIDs in it (duplicates allowed; Contains lets callers
// avoid them). A copyable value that holds its database through a checked handle. Indexing
// out of range answers kInvalidUID.
class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* db);
    // A list of the one object of `ref`, in its database.
    explicit UIDList(const UIDRef& ref);

    IDataBase* GetDataBase() const { return mDataBase ? mDataBase->Get() : nullptr; }
    int32 Length() const { return static_cast<int32>(mUIDs.size()); }
    bool IsEmpty() const { return mUIDs.empty(); }
    UID At(int32 index) const;
    UID operator[](int32 index) const { return At(index); }
    UIDRef GetRef(int32 index) const;
    // Index of the first occurrence of `uid`, or -1.
    int32 Location(UID uid) const;
    bool Contains(UID uid) const { return Location(uid) >= 0; }

    void Insert(UID uid) { mUIDs.push_back(uid); }
    void Insert(UID uid, int32 index);
    // Appends the UIDs of another list (of the same database).
    void Append(const UIDList& other);
    void Remove(int32 index);
    void Clear() { mUIDs.clear(); }

    const std::vector<UID>& GetUIDs() const { return mUIDs; }

    friend bool operator==(const UIDList& a, const UIDList& b)
    {
        return a.mDataBase == b.mDataBase && a.mUIDs == b.mUIDs;
    }
    friend bool operator!=(const UIDList& a, const UIDList& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const UIDList& list);

private:
    host::DataBaseHandlePtr mDataBase;
    std::vector<UID> mUIDs;
};
