/*
 * Default drop target: it ignores drags ending outside, answers a default DragTargetResponse and
 * reports success for any drop command.
 */
#include "host/ui/dragdrop/CDragDropTarget.h"

bool16 CDragDropTarget::HitTest_OutsideBounds(const PMPoint&)
{
    return kFalse;
}

DragTargetResponse CDragDropTarget::CouldAcceptTypes(const IDragDropDataIterator*, IDragDropSource*,
                                                     IDragDropController*) const
{
    return DragTargetResponse();
}

ErrorCode CDragDropTarget::ProcessDragDropCommand(IDragDropController*, int32)
{
    return kSuccess;
}
