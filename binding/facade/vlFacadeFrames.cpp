#include "binding/frames/FrameFitting.h"
#include "binding/vlFacade.h"

// The frame operations live in binding/frames/ as free functions, so that they can be used and
// tested without the facade; the facade hands its callers to them.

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
