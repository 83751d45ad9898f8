#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/dragdrop/DragDropTypes.h"

class IDragDropController;
class IDragDropDataIterator;
class IDragDropSource;

// What a widget does with drags that reach it (a tree view, for drags inside its list). When a
// drag ends outside the widget's frame the host calls HitTest_OutsideBounds with the mouse
// position, and there is no drop. Over the widget it asks CouldAcceptTypes, and drops when the
// answer says so (DragTargetResponse::WillDrop): ProcessDragDropCommand with kDropCommand, while
// GetMousePosition answers the drop point. CDragDropTarget is the host's base.
class IDragDropTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDRAGDROPTARGET;

    virtual bool16 HitTest_OutsideBounds(const PMPoint& where) = 0;
    virtual DragTargetResponse CouldAcceptTypes(const IDragDropDataIterator* data,
                                                IDragDropSource* source,
                                                IDragDropController* controller) const = 0;
    virtual ErrorCode ProcessDragDropCommand(IDragDropController* controller,
                                             int32 commandType) = 0;
};
