#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/layout/TransformRecords.h"

class UIDList;

// Geometry of several page items at once (utils boss).
class IGeometryUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGEOMETRYUTILS;

    // The union of the items' pasteboard bounds mapped through `space`'s matrix (the identity
    // gives pasteboard bounds); items without geometry count for nothing, and an empty list
    // gives (0, 0, 0, 0). Items also in `excluding` (when given; callers pass nil) are left out.
    virtual PMRect GetItemsBounds(const UIDList& items, const TransformSpace& space,
                                  const UIDList* excluding = nullptr) const = 0;
    // Resizes each item to `size` keeping `origin` fixed, by processing the resize command
    // (see IResizeCmdData); `option` must be 0. Answers the command's error code.
    virtual ErrorCode ResizeItems(const UIDList& items, const TransformSpace& space, int32 option,
                                  const TransformOrigin& origin, const ResizeValue& size) = 0;
};
