/*
 * Keeps a document's layers as an ordered vector of layer UIDs, which is the whole persistent
 * state. Index 0 is the pages layer, so the name search starts at 1. Index look-ups go through
 * GetLayerRef, which checks the range and builds references in the list's own database. Both
 * changes call PreDirty before touching the vector.
 */
#include "host/document/layout/ILayerList.h"

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/LayoutStreams.h"

#include "host/core/strings/PMString.h"
#include <algorithm>

namespace host {

// The host's ILayerList (kLayerListImpl, on the document's boss).
class LayerList final : public CPMUnknown<ILayerList> {
public:
    explicit LayerList(IPMUnknown* boss) : CPMUnknown<ILayerList>(boss) {}

    int32 GetCount() const override { return static_cast<int32>(mLayers.size()); }
    int32 FindByName(const PMString& name) const override
    {
        // A layer without IDocumentLayer is skipped. Names must match exactly as UTF-8 bytes. A
        // miss answers 0, which no content layer can have.
        for (int32 index = 1; index < GetCount(); ++index) {
            InterfacePtr<IDocumentLayer> layer(QueryLayer(index));
            if (layer && layer->GetName().GetUTF8String() == name.GetUTF8String()) {
                return index;
            }
        }
        return 0;
    }
    UIDRef GetLayerRef(int32 index) const override
    {
        if (index < 0 || index >= GetCount()) {
            return UIDRef::gNull;
        }
        return UIDRef(::GetDataBase(this), mLayers[static_cast<std::size_t>(index)]);
    }
    IDocumentLayer* QueryLayer(int32 index) const override
    {
        // forget hands the one reference to the caller. An index out of range yields gNull, hence
        // null.
        return InterfacePtr<IDocumentLayer>(GetLayerRef(index), UseDefaultIID()).forget();
    }
    int32 GetLayerIndex(UID layer) const override
    {
        const auto found = std::find(mLayers.begin(), mLayers.end(), layer);
        return found == mLayers.end() ? -1 : static_cast<int32>(found - mLayers.begin());
    }
    void AddLayer(UID layer) override
    {
        PreDirty();
        mLayers.push_back(layer);
    }
    void RemoveLayer(UID layer) override
    {
        // An absent layer returns before PreDirty, so nothing is marked changed.
        if (GetLayerIndex(layer) < 0) {
            return;
        }
        PreDirty();
        // Remove-erase drops every occurrence of the UID, duplicates included.
        mLayers.erase(std::remove(mLayers.begin(), mLayers.end(), layer), mLayers.end());
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferUIDs(stream, mLayers); }

private:
    std::vector<UID> mLayers;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(LayerList, kLayerListImpl);

}  // namespace host
