#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

class UIDList;
class UIDRef;

// Moving page items so that a chosen point of their bounds lands on a point, with the host's
// transform command (so a move can be undone). The facade and the selection suites both move
// items through these free functions; neither reaches the other to do it.
namespace VL {

// Moves the items together so that the point at `index` of their common pasteboard bounds lands
// on `point`; the transform command's code, 1 when it or its data cannot be had.
[[nodiscard]] ErrorCode MoveItemsByPoint(const UIDList& items, const PMPoint& point,
                                         PMRect::PointIndex index);

// The same for one item, from its own pasteboard bounds (GetFramePasteboardBounds).
[[nodiscard]] ErrorCode MoveItemToPoint(const UIDRef& item, const PMPoint& point,
                                        PMRect::PointIndex index);

}  // namespace VL
