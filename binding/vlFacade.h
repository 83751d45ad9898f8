#pragma once

#include "binding/IvlFacade.h"
#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"

// The facade on the utils boss; stateless. Its operations are split by concern: the elements
// of page items (vlFacade.cpp), bounds (vlFacadeBounds.cpp), moves (vlFacadeMoves.cpp) and the
// frame operations after data is placed (vlFacadeFrames.cpp).
class vlFacade : public CPMUnknown<IvlFacade> {
public:
    explicit vlFacade(IPMUnknown* boss) : CPMUnknown<IvlFacade>(boss) {}

    XMLReference GetItemElement(const UIDRef& item) override;

    ErrorCode MoveItemByPoint(const UIDList& items, const PMPoint& point,
                              PMRect::PointIndex index) override;
    ErrorCode MoveItemsToPoint(const UIDRef& item, const PMPoint& point,
                               PMRect::PointIndex index) override;

    PMRect GetItemBounds(const IPMUnknown* item) override;
    PMRect GetItemBoundsByRef(UIDRef item) override;
    PMRect GetPasteboardBounds(const UIDRef& item) override;
    PMRect GetItemsBounds(const UIDList& items) override;

    ErrorCode DeleteBlankTextFrame(const UIDRef& item) override;
    ErrorCode ResolveOverset(const UIDRef& frame) override;
    ErrorCode ApplyFrameResizeFlags(const UIDRef& frame) override;
};
