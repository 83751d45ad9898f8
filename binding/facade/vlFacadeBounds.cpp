/*
 * Every bounds query here ends in VL::GetFramePasteboardBounds: a single item is measured
 * directly, a list is measured as the union of its items, and the selection is first turned into a
 * list of items through the active selection's IvlSuite.
 */
#include "binding/facade/vlFacade.h"

#include "binding/frames/FrameResizeHelpers.h"
#include "binding/interfaces/IvlSuite.h"
#include "host/core/database/UIDList.h"
#include "host/core/session/UtilsBoss.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionUtils.h"

// The facade's bounds: pasteboard bounds of page items, alone, together and selected.

PMRect vlFacade::GetPasteboardBounds(const UIDRef& item)
{
    return VL::GetFramePasteboardBounds(item);
}

PMRect vlFacade::GetItemBounds(const IPMUnknown* item)
{
    // A null item is measured as UIDRef::gNull.
    return GetPasteboardBounds(item != nullptr ? ::GetUIDRef(item) : UIDRef::gNull);
}

PMRect vlFacade::GetItemBoundsByRef(UIDRef item)
{
    return GetPasteboardBounds(item);
}

PMRect vlFacade::GetItemsBounds(const UIDList& items)
{
    // The union starts from the zero rect, so an empty list gives (0, 0, 0, 0).
    PMRect bounds(0, 0, 0, 0);
    for (int32 i = 0; i < items.Length(); ++i) {
        bounds = Union(bounds, GetPasteboardBounds(items.GetRef(i)));
    }
    return bounds;
}

PMRect vlFacade::GetSelectionBounds()
{
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    InterfacePtr<IvlSuite> suite(utils ? utils->GetActiveSelection() : nullptr, UseDefaultIID());
    UIDList items;
    if (suite) {
        // kAddStandoffs includes standoffs; with no suite the list stays empty and the zero rect
        // comes back.
        suite->GetSelectedItems(ILayoutTarget::kAddStandoffs, items);
    }
    return GetItemsBounds(items);
}
