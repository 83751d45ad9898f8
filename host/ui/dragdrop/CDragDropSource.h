#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/dragdrop/IDragDropSource.h"

// The host's drag source base: a drag starts whenever asked, with the host's cursor (ID 0),
// the widget's frame as outline; it adds nothing (so a source that does not override
// DoAddDragContent is never dragged) and has nothing to clean up.
class CDragDropSource : public CPMUnknown<IDragDropSource> {
public:
    explicit CDragDropSource(IPMUnknown* boss) : CPMUnknown<IDragDropSource>(boss) {}

    bool16 WillDrag(IEvent* e) const override;
    DragCursor GetDragCursor() const override;
    PMRect DoMakeDragOutlineRegion() const override;
    bool16 DoAddDragContent(IDragDropController* controller) override;
    void DoCleanupAfterDrag() override;
};
