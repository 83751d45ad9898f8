/*
 * Keeps a document's ordered list of spread UIDs in one vector and persists it through XferUIDs. A
 * second implementation exposes the same list under another interface ID by forwarding each call
 * to the boss's ISpreadList, so both views share the one vector. Inserting at an index outside the
 * list appends. Removing an absent UID does nothing. Out-of-range lookups give kInvalidUID, nil or
 * -1.
 */
#include "host/document/layout/ISpreadList.h"

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/LayoutStreams.h"

#include <algorithm>

namespace host {

// The host's ISpreadList (kSpreadListImpl, on the document's boss).
class SpreadList final : public CPMUnknown<ISpreadList> {
public:
    explicit SpreadList(IPMUnknown* boss) : CPMUnknown<ISpreadList>(boss) {}

    int32 GetSpreadCount() const override { return static_cast<int32>(mSpreads.size()); }
    // Bounds are checked here so QueryNthSpread can pass any index: out of range gives kInvalidUID
    // and so a nil spread.
    UID GetNthSpreadUID(int32 index) const override
    {
        if (index < 0 || index >= GetSpreadCount()) {
            return kInvalidUID;
        }
        return mSpreads[static_cast<std::size_t>(index)];
    }
    ISpread* QueryNthSpread(int32 index) const override
    {
        return InterfacePtr<ISpread>(::GetDataBase(this), GetNthSpreadUID(index), UseDefaultIID())
            .forget();
    }
    // Linear search from the front; gives the first position holding the UID, or -1 when it is
    // absent.
    int32 GetSpreadIndex(UID spread) const override
    {
        const auto found = std::find(mSpreads.begin(), mSpreads.end(), spread);
        return found == mSpreads.end() ? -1 : static_cast<int32>(found - mSpreads.begin());
    }
    void InsertSpread(UID spread, int32 index) override
    {
        PreDirty();
        // A negative index, or one at or past the end, appends: with 3 spreads, index 3 or -1 both
        // put the new UID at position 3.
        const bool append = index < 0 || index >= GetSpreadCount();
        mSpreads.insert(append ? mSpreads.end() : mSpreads.begin() + index, spread);
    }
    void RemoveSpread(UID spread) override
    {
        // Checked first so that removing an absent UID leaves the object undirtied.
        if (GetSpreadIndex(spread) < 0) {
            return;
        }
        PreDirty();
        // The erase-remove takes out every copy of the UID, not only the first, should it be
        // listed more than once.
        mSpreads.erase(std::remove(mSpreads.begin(), mSpreads.end(), spread), mSpreads.end());
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferUIDs(stream, mSpreads); }

private:
    std::vector<UID> mSpreads;
};

// The same list under IID_IFIRSTSPREADLIST (kFirstSpreadListImpl): every call goes to the
// boss's ISpreadList.
class FirstSpreadList final : public CPMUnknown<ISpreadList> {
public:
    explicit FirstSpreadList(IPMUnknown* boss) : CPMUnknown<ISpreadList>(boss) {}

    int32 GetSpreadCount() const override { return List() ? List()->GetSpreadCount() : 0; }
    UID GetNthSpreadUID(int32 index) const override
    {
        return List() ? List()->GetNthSpreadUID(index) : kInvalidUID;
    }
    ISpread* QueryNthSpread(int32 index) const override
    {
        return List() ? List()->QueryNthSpread(index) : nullptr;
    }
    int32 GetSpreadIndex(UID spread) const override
    {
        return List() ? List()->GetSpreadIndex(spread) : -1;
    }
    void InsertSpread(UID spread, int32 index) override
    {
        if (List()) {
            List()->InsertSpread(spread, index);
        }
    }
    void RemoveSpread(UID spread) override
    {
        if (List()) {
            List()->RemoveSpread(spread);
        }
    }

private:
    // A fresh query for the boss's ISpreadList under its default IID on each call, so a condition
    // and the call after it make two queries.
    InterfacePtr<ISpreadList> List() const
    {
        return InterfacePtr<ISpreadList>(this, UseDefaultIID());
    }
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(SpreadList, kSpreadListImpl);
HOST_REGISTER_IMPLEMENTATION(FirstSpreadList, kFirstSpreadListImpl);

}  // namespace host
