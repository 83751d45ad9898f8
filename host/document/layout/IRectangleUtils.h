#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// Making rectangles (utils boss), through the new-page-item command, so that the creation is
// one undo step or part of the running command sequence.
class IRectangleUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRECTANGLEUTILS;

    // A new rectangle (kRectangleBoss) under `parent` (a spread layer or a group), with
    // `bounds` as its inner bounds and `transform` as its inner-to-parent matrix. With
    // `boundsInPasteboard`, `bounds` are pasteboard coordinates, converted into the parent's;
    // with `inFront` the rectangle becomes the parent's front-most child, else its back-most.
    // Answers the new item, or UIDRef::gNull when the parent is not a spread layer or group or
    // the command fails.
    virtual UIDRef CreateRectangle(const UIDRef& parent, const PMRect& bounds,
                                   bool16 boundsInPasteboard, bool16 inFront,
                                   const PMMatrix& transform) = 0;
};
