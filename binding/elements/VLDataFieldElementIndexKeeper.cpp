/*
 * Holds one DataFieldElementIndex as a plain member of the boss that carries this interface, so
 * the index lives as long as that boss, and GetIndex hands out a reference to it.
 */
#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"

// The session's element index, kept on the utils boss.
class VLDataFieldElementIndexKeeper : public CPMUnknown<IVLDataFieldElementIndexKeeper> {
public:
    explicit VLDataFieldElementIndexKeeper(IPMUnknown* boss)
        : CPMUnknown<IVLDataFieldElementIndexKeeper>(boss)
    {}

    VL::DataFieldElementIndex& GetIndex() override { return mIndex; }

private:
    VL::DataFieldElementIndex mIndex;
};

CREATE_PMINTERFACE(VLDataFieldElementIndexKeeper, kVLDataFieldElementIndexKeeperImpl);
