#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/strings/PMString.h"

#include <string>

// One layout frame as the layout-frame manager lists it: a plain object (no host interface)
// standing for one page item, for frames the manager found the frame's label. The manager
// creates and owns every frame; a frame is valid until the manager's next load.
class ILayoutFrame {
public:
    virtual ~ILayoutFrame() = default;

    // Writes the number into every text frame of the item when the item is a group (see
    // LayoutFrameImpl); an item that is no group is left unchanged.
    virtual void SetNumber(const PMString& number) = 0;
    // The item's number (ILayoutFrameData); empty when it has none.
    virtual PMString GetNumber() const = 0;
    virtual UIDRef GetRef() const = 0;
    // The item's pasteboard bounds.
    virtual PMRect GetBounds() const = 0;
    // GetNumber as UTF-8.
    virtual std::string GetNumberText() const = 0;
};
