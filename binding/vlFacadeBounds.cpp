#include "binding/vlFacade.h"

#include "host/core/UIDList.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ITransform.h"

// The facade's bounds: pasteboard bounds of page items, alone and together.

PMRect vlFacade::GetPasteboardBounds(const UIDRef& item)
{
    if (item.GetDataBase() == nullptr) {
        return PMRect(0, 0, 0, 0);
    }
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    if (!geometry || !transform) {
        return PMRect(0, 0, 0, 0);
    }
    return geometry->GetBoundsFor(transform->InnerToPasteboardMatrix());
}

PMRect vlFacade::GetItemBounds(const IPMUnknown* item)
{
    return GetPasteboardBounds(item != nullptr ? ::GetUIDRef(item) : UIDRef::gNull);
}

PMRect vlFacade::GetItemBoundsByRef(UIDRef item)
{
    return GetPasteboardBounds(item);
}

PMRect vlFacade::GetItemsBounds(const UIDList& items)
{
    PMRect bounds(0, 0, 0, 0);
    for (int32 i = 0; i < items.Length(); ++i) {
        bounds = Union(bounds, GetPasteboardBounds(items.GetRef(i)));
    }
    return bounds;
}
