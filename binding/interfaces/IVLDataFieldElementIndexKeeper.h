#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

namespace VL {
class DataFieldElementIndex;
}

// Where a session keeps its index of the front document's data-field elements and its count of
// field-map changes (on the utils boss, so each session has its own and they go with it).
// Reached through VL::DataFieldElementIndex::OfFrontDocument and VL::CountFieldMapChange.
class IVLDataFieldElementIndexKeeper : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFIELDELEMENTINDEXKEEPER;

    // The index as last read (DataFieldElementIndex brings it up to date).
    virtual VL::DataFieldElementIndex& GetIndex() = 0;
    // The number of changes to field maps in this session (see VL::CountFieldMapChange).
    virtual uint64 GetFieldMapChangeCount() const = 0;
    virtual void CountFieldMapChange() = 0;
};
