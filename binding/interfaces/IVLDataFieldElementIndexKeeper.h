#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

namespace VL {
class DataFieldElementIndex;
}

// Where a session keeps its index of the front document's data-field elements (on the utils
// boss, so each session has its own and it goes with it). Reached through
// VL::DataFieldElementIndex::OfFrontDocument.
class IVLDataFieldElementIndexKeeper : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFIELDELEMENTINDEXKEEPER;

    // The index as last read (DataFieldElementIndex brings it up to date).
    virtual VL::DataFieldElementIndex& GetIndex() = 0;
};
