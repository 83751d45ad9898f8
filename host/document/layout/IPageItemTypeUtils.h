#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class UIDRef;

// Type tests of page items (utils boss). Each answers false for a reference that instantiates
// nothing. A text frame is a text frame and a frame that holds text, and not a graphic frame;
// a graphic frame (with or without content) is only a graphic frame; a group is only a group
// (the container test); rectangles and placed content pass none of the tests. Where a caller
// speaks of the utilities' text-frame test and their second and third item-kind tests, these are
// IsTextFrame, IsGraphicFrame (graphic frames) and IsGroup (groups).
class IPageItemTypeUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGEITEMTYPEUTILS;

    virtual bool16 IsGroup(const UIDRef& item) const = 0;
    virtual bool16 IsTextFrame(const UIDRef& item) const = 0;
    virtual bool16 IsTextHoldingFrame(const UIDRef& item) const = 0;
    virtual bool16 IsGraphicFrame(const UIDRef& item) const = 0;
};
