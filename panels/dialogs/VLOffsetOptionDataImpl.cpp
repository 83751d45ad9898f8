#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/dialogs/IvlOffsetOptionData.h"

// The offset options on the dialog's boss. The three counts start at 0 (not left undefined), so
// a dialog opened without the opener's counts shows and checks zeros.
class VLOffsetOptionDataImpl : public CPMUnknown<IvlOffsetOptionData> {
public:
    explicit VLOffsetOptionDataImpl(IPMUnknown* boss) : CPMUnknown<IvlOffsetOptionData>(boss) {}

    PMPoint GetItemSize() const override { return mItemSize; }
    void SetItemSize(const PMPoint& size) override { mItemSize = size; }
    PMPoint GetItemSpacing() const override { return mItemSpacing; }
    void SetItemSpacing(const PMPoint& spacing) override { mItemSpacing = spacing; }
    int32 GetColumnCount() const override { return mColumnCount; }
    void SetColumnCount(int32 count) override { mColumnCount = count; }
    int32 GetRowCount() const override { return mRowCount; }
    void SetRowCount(int32 count) override { mRowCount = count; }
    int32 GetPlaceMode() const override { return mPlaceMode; }
    void SetPlaceMode(int32 mode) override { mPlaceMode = mode; }

private:
    PMPoint mItemSize{0, 0};
    PMPoint mItemSpacing{0, 0};
    int32 mColumnCount = 0;
    int32 mRowCount = 0;
    int32 mPlaceMode = 0;
};

CREATE_PMINTERFACE(VLOffsetOptionDataImpl, kVLOffsetOptionDataImpl);
