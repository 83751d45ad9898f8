#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"

class UIDRef;

// Resizing a data frame after its data is placed, by the frame definition's resize flags: four
// growths, each moving one edge outwards one point at a time while the frame's text is overset
// (the opposite corner kept in place) and never more than one point past the spread, and a fit
// of the edges to the frame's content. Free functions over the host's resize and transform
// commands; all geometry in pasteboard points. Nothing is reported beyond the results, and the
// host's global error code is left clear.
namespace VL {

// The resize flags of a frame definition; a flag is set only when all its bits are.
constexpr int32 kGrowLeft = 0x1001;
constexpr int32 kGrowRight = 0x1002;
constexpr int32 kGrowUp = 0x1004;
constexpr int32 kGrowDown = 0x1008;
constexpr int32 kShrinkLeft = 0x10010000;
constexpr int32 kShrinkRight = 0x10020000;
constexpr int32 kShrinkUp = 0x10040000;
constexpr int32 kShrinkDown = 0x10080000;

inline bool HasResizeFlag(int32 word, int32 flag)
{
    return (word & flag) == flag;
}

// The item's bounds in pasteboard coordinates; (0, 0, 0, 0) without geometry or database.
PMRect GetFramePasteboardBounds(const UIDRef& item);

// The bounds of the pages of the item's spread, only for an item that carries the layout-frame
// data (ILayoutFrameData, which every page item carries); (0, 0, 0, 0) otherwise, or when
// something is missing.
PMRect GetSpreadBoundsOfItem(const UIDRef& frame);

// One point wider (or higher) than `bounds`, resized about the pasteboard's origin (so the
// frame moves too; RestoreFramePoint puts it back). The resize command's code.
[[nodiscard]] ErrorCode GrowFrameWidth(const UIDRef& frame, const PMRect& bounds);
[[nodiscard]] ErrorCode GrowFrameHeight(const UIDRef& frame, const PMRect& bounds);

// Moves the frame so that its corner `index` (4 top-left, 5 top-right, 6 bottom-right) goes
// from where it is in `after` back to where it was in `before`. The transform command's code.
[[nodiscard]] ErrorCode RestoreFramePoint(const UIDRef& frame, PMRect::PointIndex index,
                                          const PMRect& before, const PMRect& after);

// Each, inside one command sequence that is always ended (the steps taken stay): 1 at once for
// a frame that fits or whose edge is already past the limit; otherwise steps until the frame
// fits (0) or the edge has passed the limit (0), stopping at the first resize or move that
// fails (its code) or that leaves the bounds unchanged (1: the frame cannot grow).
[[nodiscard]] ErrorCode GrowFrameLeftWhileOverset(const UIDRef& frame);
[[nodiscard]] ErrorCode GrowFrameRightWhileOverset(const UIDRef& frame);
[[nodiscard]] ErrorCode GrowFrameUpWhileOverset(const UIDRef& frame);
[[nodiscard]] ErrorCode GrowFrameDownWhileOverset(const UIDRef& frame);

// Moves the frame's edges to its content's by the flags (a growing edge reaches the content's
// edge but stops at the spread's; a shrinking edge comes in to the content's; a growing flag
// wins over the shrinking one of its edge; other edges stay): left and top first, keeping the
// bottom-right corner, then right and bottom, keeping the new top-left. The last resize's code;
// a failing first resize ends it with its code; a frame without content answers 1 unchanged.
[[nodiscard]] ErrorCode FitFrameEdgesToContent(const UIDRef& frame, int32 flags);

}  // namespace VL
