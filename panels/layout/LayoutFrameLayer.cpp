/*
 * Finds, tests and makes the layout-frame layer, which is known only by its fixed name.
 * IsOnLayoutFrameLayer compares a layer's UTF-8 name with that name, while the lookup and the
 * creation go through FindLayerByName and CreateLayer with an untranslatable copy of it.
 */
#include "panels/layout/LayoutFrameLayer.h"

#include "binding/document/LayerAndSwatchHelpers.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/ui/tools/ILayoutControlData.h"

const char* const kLayoutFrameLayerName = "VL_MKLayout DO NOT MODIFY";

static PMString layerName()
{
    PMString name(kLayoutFrameLayerName);
    // Not translatable, so lookups and the created layer use the name exactly as written, matching
    // the UTF-8 comparison.
    name.SetTranslatable(false);
    return name;
}

bool16 IsOnLayoutFrameLayer(IPMUnknown*, const UIDRef& layer)
{
    // The spread layer is tried first; a ref that answers neither interface gives false.
    if (InterfacePtr<ISpreadLayer> spreadLayer{layer, UseDefaultIID()}) {
        return spreadLayer->GetName().GetUTF8String() == kLayoutFrameLayerName ? kTrue : kFalse;
    }
    if (InterfacePtr<IDocumentLayer> documentLayer{layer, UseDefaultIID()}) {
        return documentLayer->GetName().GetUTF8String() == kLayoutFrameLayerName ? kTrue : kFalse;
    }
    return kFalse;
}

UIDRef FindOrCreateLayoutFrameLayer(IPMUnknown*, ILayoutControlData* layoutData)
{
    IDocument* document = layoutData ? layoutData->GetDocument() : nullptr;
    UIDRef layerRef = FindLayerByName(document, layerName());
    // A second search after creation is needed because CreateLayer answers only an error code, not
    // the new layer's ref.
    if (layerRef == UIDRef::gNull) {
        const ErrorCode created = CreateLayer(document, layerName());
        if (created != kSuccess) {
            // The global error code lets the caller tell a failed creation from a plain gNull.
            ErrorUtils::PMSetGlobalErrorCode(created);
            return UIDRef::gNull;
        }
        layerRef = FindLayerByName(document, layerName());
    }
    InterfacePtr<IDocumentLayer> layer(layerRef, UseDefaultIID());
    if (!layer) {
        return UIDRef::gNull;
    }
    layer->NoteLayerFlag(kFalse);
    InterfacePtr<ISpread> spread(layoutData->GetSpreadRef(), UseDefaultIID());
    // With no spread or no such spread layer the answer is gNull, though the layer is still noted
    // below.
    InterfacePtr<IHierarchy> spreadLayer(spread ? spread->QueryLayer(layer, 0, kFalse) : nullptr);
    layoutData->NoteLayer(layerRef.GetUID());
    return spreadLayer ? ::GetUIDRef(spreadLayer) : UIDRef::gNull;
}

bool16 HasLayoutFrameLayer(IPMUnknown*, IDocument* document)
{
    return FindLayerByName(document, layerName()) != UIDRef::gNull ? kTrue : kFalse;
}
