#pragma once

#include "host/ui/dragdrop/DragDropTypes.h"

// The data of a running drag as a drop target sees it: which flavours its items promise. The
// drag controller gives it; it lives as long as the drag.
class IDragDropDataIterator {
public:
    virtual ~IDragDropDataIterator() = default;

    virtual int32 CountItems() const = 0;
    virtual FlavorResponse FlavorExists(PMFlavor flavor) const = 0;
};
