#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"

// The session's element index and field-map change count, kept on the utils boss.
class VLDataFieldElementIndexKeeper : public CPMUnknown<IVLDataFieldElementIndexKeeper> {
public:
    explicit VLDataFieldElementIndexKeeper(IPMUnknown* boss)
        : CPMUnknown<IVLDataFieldElementIndexKeeper>(boss)
    {}

    VL::DataFieldElementIndex& GetIndex() override { return mIndex; }
    uint64 GetFieldMapChangeCount() const override { return mFieldMapChanges; }
    void CountFieldMapChange() override { ++mFieldMapChanges; }

private:
    VL::DataFieldElementIndex mIndex;
    uint64 mFieldMapChanges = 0;
};

CREATE_PMINTERFACE(VLDataFieldElementIndexKeeper, kVLDataFieldElementIndexKeeperImpl);
