#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/dragdrop/IDragDropTarget.h"

// The host's drop target base: it takes nothing outside its bounds, refuses every drag
// (DragTargetResponse with nothing offered and kNoDrop) and does nothing with a drop.
class CDragDropTarget : public CPMUnknown<IDragDropTarget> {
public:
    explicit CDragDropTarget(IPMUnknown* boss) : CPMUnknown<IDragDropTarget>(boss) {}

    bool16 HitTest_OutsideBounds(const PMPoint& where) override;
    DragTargetResponse CouldAcceptTypes(const IDragDropDataIterator* data, IDragDropSource* source,
                                        IDragDropController* controller) const override;
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, int32 commandType) override;
};
