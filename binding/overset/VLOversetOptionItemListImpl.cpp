/*
 * Keeps a page item's overset option items in an ordered vector that is read and changed by index
 * or by value, and persisted by ReadWrite as a count followed by each item. Every change that
 * passes its index check calls PreDirty before touching the vector. An out-of-range index changes
 * nothing and marks nothing. Lookups by value use the item's equality and stop at the first match.
 */
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

#include <algorithm>
#include <vector>

// The overset option list of a page item; stored as the item count, then the items.
class VLOversetOptionItemListImpl : public CPMUnknown<IvlOversetOptionItemList> {
public:
    explicit VLOversetOptionItemListImpl(IPMUnknown* boss)
        : CPMUnknown<IvlOversetOptionItemList>(boss)
    {}

    VLOversetOptionItem GetItem(int32 index) const override
    {
        // An index outside 0..count-1 answers a default-constructed item instead of reading the
        // vector; with 2 items, both index 2 and index -1 give the default.
        return InRange(index) ? mItems[static_cast<std::size_t>(index)] : VLOversetOptionItem();
    }
    int32 GetItemCount() const override { return static_cast<int32>(mItems.size()); }

    void RemoveItem(int32 index) override
    {
        if (!InRange(index)) {
            return;
        }
        // PreDirty is called only after the range check, so a rejected index leaves the object
        // unmarked.
        PreDirty();
        mItems.erase(mItems.begin() + index);
    }
    void Clear() override
    {
        PreDirty();
        mItems.clear();
    }
    void AddItem(const VLOversetOptionItem& item) override
    {
        PreDirty();
        mItems.push_back(item);
    }
    void ReplaceItem(int32 index, const VLOversetOptionItem& item) override
    {
        if (!InRange(index)) {
            return;
        }
        PreDirty();
        mItems[static_cast<std::size_t>(index)] = item;
    }
    bool16 Contains(const VLOversetOptionItem& item) const override
    {
        return IndexOf(item) >= 0 ? kTrue : kFalse;
    }
    int32 IndexOf(const VLOversetOptionItem& item) const override
    {
        const auto found = std::find(mItems.begin(), mItems.end(), item);
        // Answers the position of the first equal item, so a later duplicate is never found. It
        // answers -1 when the item is absent, and Contains tests for that value.
        return found == mItems.end() ? -1 : static_cast<int32>(found - mItems.begin());
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // When writing, count is the current size. When reading, XferInt32 replaces it with the
        // stored count.
        int32 count = GetItemCount();
        stream.XferInt32(count);
        if (stream.IsReading()) {
            // Reading replaces the whole list instead of appending to what was already held.
            mItems.clear();
            // A damaged count stops at the end of the stored block (the stream turns bad).
            for (int32 i = 0; i < count; ++i) {
                VLOversetOptionItem item;
                item.ReadWrite(stream);
                if (stream.IsBad()) {
                    break;
                }
                mItems.push_back(item);
            }
            return;
        }
        // Writing sends each item after the count, in list order, which is the order that reading
        // rebuilds.
        for (VLOversetOptionItem& item : mItems) {
            item.ReadWrite(stream);
        }
    }

private:
    bool InRange(int32 index) const { return index >= 0 && index < GetItemCount(); }

    std::vector<VLOversetOptionItem> mItems;
};

CREATE_PERSIST_PMINTERFACE(VLOversetOptionItemListImpl, kVLOversetOptionItemListImpl);
