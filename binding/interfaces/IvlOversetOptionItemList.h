#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The ordered overset options of a frame (persistent, on page items). The list itself accepts
// equal items twice; the overset commands keep it free of duplicates. Every change is preceded
// by PreDirty; out-of-range indexes change nothing.
class IvlOversetOptionItemList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLOVERSETOPTIONITEMLIST;

    // A copy of the item at `index`; a new default item for an index outside the list.
    virtual VLOversetOptionItem GetItem(int32 index) const = 0;
    virtual int32 GetItemCount() const = 0;
    virtual void RemoveItem(int32 index) = 0;
    virtual void Clear() = 0;
    virtual void AddItem(const VLOversetOptionItem& item) = 0;
    virtual void ReplaceItem(int32 index, const VLOversetOptionItem& item) = 0;
    virtual bool16 Contains(const VLOversetOptionItem& item) const = 0;
    // The index of the first equal item; -1 when there is none.
    virtual int32 IndexOf(const VLOversetOptionItem& item) const = 0;
};
