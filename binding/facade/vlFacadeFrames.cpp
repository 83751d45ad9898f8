#include "binding/facade/vlFacade.h"
#include "binding/frames/FrameFitting.h"
#include "binding/frames/ItemMoves.h"

// The frame operations and moves live in binding/frames/ as free functions, so that they can be
// used and tested without the facade; the facade hands its callers to them.

ErrorCode vlFacade::MoveItemByPoint(const UIDList& items, const PMPoint& point,
                                    PMRect::PointIndex index)
{
    return VL::MoveItemsByPoint(items, point, index);
}

ErrorCode vlFacade::MoveItemsToPoint(const UIDRef& item, const PMPoint& point,
                                     PMRect::PointIndex index)
{
    return VL::MoveItemToPoint(item, point, index);
}

ErrorCode vlFacade::DeleteBlankTextFrame(const UIDRef& item)
{
    return VL::DeleteBlankTextFrame(item);
}

ErrorCode vlFacade::ResolveOverset(const UIDRef& frame)
{
    return VL::ResolveOverset(frame);
}

ErrorCode vlFacade::ApplyFrameResizeFlags(const UIDRef& frame)
{
    return VL::ApplyFrameResizeFlags(frame);
}
