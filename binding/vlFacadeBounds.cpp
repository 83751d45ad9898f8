/*
 * Every bounds query ends in GetPasteboardBounds. A change to how one item is measured therefore
 * reaches the pointer, by-reference and list forms alike.
 */
#include "binding/vlFacade.h"

#include "binding/frames/FrameResizeHelpers.h"
#include "host/core/UIDList.h"

// The facade's bounds: pasteboard bounds of page items, alone and together.

PMRect vlFacade::GetPasteboardBounds(const UIDRef& item)
{
    return VL::GetFramePasteboardBounds(item);
}

PMRect vlFacade::GetItemBounds(const IPMUnknown* item)
{
    // A null item is passed on as UIDRef::gNull rather than being turned into a reference.
    return GetPasteboardBounds(item != nullptr ? ::GetUIDRef(item) : UIDRef::gNull);
}

PMRect vlFacade::GetItemBoundsByRef(UIDRef item)
{
    return GetPasteboardBounds(item);
}

PMRect vlFacade::GetItemsBounds(const UIDList& items)
{
    // The union starts from a zero rectangle, so an empty list answers (0, 0, 0, 0).
    PMRect bounds(0, 0, 0, 0);
    for (int32 i = 0; i < items.Length(); ++i) {
        bounds = Union(bounds, GetPasteboardBounds(items.GetRef(i)));
    }
    return bounds;
}
