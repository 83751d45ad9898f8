#pragma once

#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The extent of a layout object in its own inner coordinates, and its bounds through a matrix.
// Frames, rectangles, placed content, pages and text-frame parts keep their inner bounds
// (persistent); a group's are the union of its children's, and a spread's the union of its
// pages', both computed (setting them does nothing). An object without extent has the empty
// (0, 0, 0, 0).
class IGeometry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGEOMETRY;

    virtual PMRect GetInnerBounds() const = 0;
    // The bounding box of the inner bounds mapped through `innerToTarget` (with the object's
    // inner-to-pasteboard matrix: its pasteboard bounds).
    virtual PMRect GetBoundsFor(const PMMatrix& innerToTarget) const = 0;

    // Host only: records the old bounds for undo, then sets them.
    virtual void SetInnerBounds(const PMRect& bounds) = 0;
};
