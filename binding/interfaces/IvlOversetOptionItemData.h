#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// One overset option and an index: the input of the overset commands (and the option that the
// overset option dialog edits). The index is -1 (no row) until it is set.
class IvlOversetOptionItemData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLOVERSETOPTIONITEMDATA;

    virtual void SetItem(const VLOversetOptionItem& item) = 0;
    virtual void SetItemAt(int32 index, const VLOversetOptionItem& item) = 0;
    virtual void SetIndex(int32 index) = 0;
    virtual VLOversetOptionItem GetItem() = 0;
    virtual VLOversetOptionItem GetItem() const = 0;
    virtual int32 GetIndex() const = 0;
};
