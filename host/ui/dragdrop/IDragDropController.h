#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/dragdrop/DragDropTypes.h"

#include <vector>

class IDragDropDataIterator;

// The host's side of one drag (kDragDropControllerBoss, made for each drag): the items the
// source adds and the flavours it promises on them. A promise carries no data; nothing here
// asks for it.
class IDragDropController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDRAGDROPCONTROLLER;

    virtual DragItemRef AddDragItem() = 0;
    virtual int32 CountDragItems() const = 0;
    // False for an item the drag does not have.
    virtual bool16 AddFlavor(DragItemRef item, PMFlavor flavor) = 0;
    // The flavours promised on the item, in promise order (none for an unknown item).
    virtual std::vector<PMFlavor> GetFlavors(DragItemRef item) const = 0;
    // The drag's data as targets see it (borrowed; lives with the controller).
    virtual const IDragDropDataIterator& GetDataIterator() const = 0;
};
