#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDocumentLayer;
class PMString;

// The document layers of a document (on the document's boss, persistent), back to front. Index
// 0 is the pages layer: the host's own, holding the pages of each spread, never matched by
// name and never deleted; the document's content layers are 1 and up, so a found layer's index
// is never 0. Look-ups out of range answer UIDRef::gNull or null.
class ILayerList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYERLIST;

    // Layers including the pages layer.
    virtual int32 GetCount() const = 0;
    // The index of the first content layer with exactly this name, or 0 when there is none.
    virtual int32 FindByName(const PMString& name) const = 0;
    virtual UIDRef GetLayerRef(int32 index) const = 0;
    // The layer at an index, with one reference for the caller.
    virtual IDocumentLayer* QueryLayer(int32 index) const = 0;
    // The index of a layer, or -1.
    virtual int32 GetLayerIndex(UID layer) const = 0;

    // Host only (the layer commands): records the list for undo, then changes it.
    virtual void AddLayer(UID layer) = 0;
    virtual void RemoveLayer(UID layer) = 0;
};
