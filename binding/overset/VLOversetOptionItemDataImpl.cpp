#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"

// The overset commands' input: one option and an index (-1, no row, until set, so that a
// reader that comes first reads a defined value that names no option).
class VLOversetOptionItemDataImpl : public CPMUnknown<IvlOversetOptionItemData> {
public:
    explicit VLOversetOptionItemDataImpl(IPMUnknown* boss)
        : CPMUnknown<IvlOversetOptionItemData>(boss)
    {}

    void SetItem(const VLOversetOptionItem& item) override { mItem = item; }
    void SetItemAt(int32 index, const VLOversetOptionItem& item) override
    {
        mIndex = index;
        mItem = item;
    }
    void SetIndex(int32 index) override { mIndex = index; }
    VLOversetOptionItem GetItem() override { return mItem; }
    VLOversetOptionItem GetItem() const override { return mItem; }
    int32 GetIndex() const override { return mIndex; }

private:
    VLOversetOptionItem mItem;
    int32 mIndex = -1;
};

CREATE_PMINTERFACE(VLOversetOptionItemDataImpl, kVLOversetOptionItemDataImpl);
