/*
 * Stores one persistent UID naming a document layer. Name, visibility and lock state are looked up
 * from that layer in the same database on each call, so they always reflect the document layer's
 * current values.
 */
#include "host/document/layout/ISpreadLayer.h"

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IDocumentLayer.h"

namespace host {

// The host's ISpreadLayer (kSpreadLayerImpl): the UID of its document layer.
class SpreadLayer final : public CPMUnknown<ISpreadLayer> {
public:
    explicit SpreadLayer(IPMUnknown* boss) : CPMUnknown<ISpreadLayer>(boss) {}

    UID GetDocumentLayerUID() const override { return mLayer; }
    PMString GetName() const override
    {
        InterfacePtr<IDocumentLayer> layer = QueryDocumentLayer();
        return layer ? layer->GetName() : PMString();
    }
    bool16 IsVisible() const override
    {
        InterfacePtr<IDocumentLayer> layer = QueryDocumentLayer();
        // A document layer that cannot be found reads as hidden and unlocked.
        return layer ? layer->IsVisible() : kFalse;
    }
    bool16 IsLocked() const override
    {
        InterfacePtr<IDocumentLayer> layer = QueryDocumentLayer();
        return layer ? layer->IsLocked() : kFalse;
    }
    void SetDocumentLayerUID(UID layer) override
    {
        // PreDirty comes before the assignment so the database marks the object changed before
        // mLayer is overwritten.
        PreDirty();
        mLayer = layer;
    }

    // Only the UID is streamed; the name and flags belong to the document layer.
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferID(mLayer); }

private:
    InterfacePtr<IDocumentLayer> QueryDocumentLayer() const
    {
        return InterfacePtr<IDocumentLayer>(::GetDataBase(this), mLayer, UseDefaultIID());
    }

    UID mLayer;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(SpreadLayer, kSpreadLayerImpl);

}  // namespace host
