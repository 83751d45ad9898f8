#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// On a document's root (its boss, 0x7302): the item the place-file command loaded last
// (kInvalidUID before any). Not kept in the file, and not restored by undo.
class ILoadedItem : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILOADEDITEM;

    virtual UID GetLoadedItem() const = 0;

    // Host only: the placing commands set it.
    virtual void SetLoadedItem(UID item) = 0;
};
