#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/dragdrop/DragDropTypes.h"

class IDragDropController;
class IEvent;

// What a widget offers when the user drags it (a list row, for instance). The host asks, in
// this order: WillDrag with the press; GetDragCursor; DoMakeDragOutlineRegion; then
// DoAddDragContent, which adds the drag's items and promises their flavours; after the drop
// (or a refused one) DoCleanupAfterDrag. CDragDropSource is the host's base.
class IDragDropSource : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDRAGDROPSOURCE;

    virtual bool16 WillDrag(IEvent* e) const = 0;
    virtual DragCursor GetDragCursor() const = 0;
    // The outline dragged along, in window coordinates.
    virtual PMRect DoMakeDragOutlineRegion() const = 0;
    // False when there is nothing to drag: the drag ends there.
    virtual bool16 DoAddDragContent(IDragDropController* controller) = 0;
    virtual void DoCleanupAfterDrag() = 0;
};
