/*
 * Reads frame and spread bounds in pasteboard points and changes a frame with the host's resize
 * and transform commands. A growth runs GrowSteps inside one sequence from GrowWhileOverset. Each
 * step tests overset, stops when the edge is past the spread, resizes one point about the
 * pasteboard origin, then translates the frame so the kept corner returns to where it was.
 * FitFrameEdgesToContent instead computes a target rectangle from the content and spread bounds
 * and applies it in two resizes anchored at opposite corners. Every public function clears the
 * host's global error code before returning.
 */
#include "binding/frames/FrameResizeHelpers.h"

#include "binding/frames/FrameOverset.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/ITransformCmdData.h"
#include "resources/VLID.h"

#include <cmath>

namespace VL {

PMRect GetFramePasteboardBounds(const UIDRef& item)
{
    if (item.GetDataBase() == nullptr) {
        return PMRect(0, 0, 0, 0);
    }
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    if (!geometry || !transform) {
        return PMRect(0, 0, 0, 0);
    }
    // The inner-to-pasteboard matrix makes these bounds comparable with the spread's pasteboard
    // bounds.
    return geometry->GetBoundsFor(transform->InnerToPasteboardMatrix());
}

PMRect GetSpreadBoundsOfItem(const UIDRef& frame)
{
    // The layout-frame interface serves only as a presence test; nothing is read from it.
    InterfacePtr<IPMUnknown> layoutFrame(frame, IID_ILAYOUTFRAMEDATA);
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    if (!layoutFrame || !hierarchy) {
        return PMRect(0, 0, 0, 0);
    }
    InterfacePtr<ISpread> spread(UIDRef(frame.GetDataBase(), hierarchy->GetSpreadUID()),
                                 UseDefaultIID());
    if (!spread) {
        return PMRect(0, 0, 0, 0);
    }
    // Pages only, without the pasteboard, so growth stops at the pages' edges.
    return spread->GetPagesBounds(TransformSpace(TransformSpace::kPasteboard, PMMatrix()),
                                  /*includePasteboard=*/kFalse);
}

// Resizes the frame to (width, height) keeping `reference` (pasteboard) in place.
static ErrorCode ResizeFrame(const UIDRef& frame, PMReal width, PMReal height,
                             const PMPoint& reference)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizeCmdBoss));
    InterfacePtr<IResizeCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    // The explicit pasteboard point `reference` stays fixed while the size becomes absolute. About
    // (0, 0), a frame from x 100 to 150 resized to width 51 spans 102 to 153, so it moves as well
    // as grows.
    data->Set(TransformSpace(TransformSpace::kParent, PMMatrix()), /*fromBounds=*/nullptr,
              TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace,
                              reference),
              ResizeValue(ResizeValue::kPasteboardSize, PMMatrix(), 0, 0,
                          ResizeValue::kAbsoluteDimensions, width, height),
              /*option=*/kFalse);
    command->SetItemList(UIDList(frame));
    return CmdUtils::ProcessCommand(command);
}

ErrorCode GrowFrameWidth(const UIDRef& frame, const PMRect& bounds)
{
    // Exactly one point is added per call; repeated calls make the one-point steps of a growth.
    return ResizeFrame(frame, bounds.Width() + 1.0, bounds.Height(), PMPoint(0, 0));
}

ErrorCode GrowFrameHeight(const UIDRef& frame, const PMRect& bounds)
{
    return ResizeFrame(frame, bounds.Width(), bounds.Height() + 1.0, PMPoint(0, 0));
}

ErrorCode RestoreFramePoint(const UIDRef& frame, PMRect::PointIndex index, const PMRect& before,
                            const PMRect& after)
{
    const PMPoint was = before.GetPoint(index);
    const PMPoint is = after.GetPoint(index);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    // The translation is was - is. A kept top-left that moved from (100, 50) to (102, 50) is
    // shifted by (-2, 0), back to where it was.
    data->Set(TransformSpace(TransformSpace::kPasteboard, PMMatrix()),
              TransformOrigin(TransformSpace::kPasteboard, PMMatrix(),
                              TransformOrigin::kExplicitPoint, TransformOrigin::kPointInSpace),
              TransformOperation(PMMatrix(1.0, 0.0, 0.0, 1.0, was.X() - is.X(), was.Y() - is.Y())),
              kTransformWholeItems);
    command->SetItemList(UIDList(frame));
    return CmdUtils::ProcessCommand(command);
}

namespace {

enum class EdgeKind { kLeft, kRight, kTop, kBottom };

// How one edge grows: past which coordinate of the spread it stops, and which corner stays.
struct Growth {
    EdgeKind mEdge;
    // The corner opposite the growing edge, restored after every step so only the growing edge
    // moves.
    PMRect::PointIndex mKeptCorner;

    // Whether the edge of `bounds` already lies past the spread's.
    bool IsPastLimit(const PMRect& bounds, const PMRect& spread) const
    {
        switch (mEdge) {
        case EdgeKind::kLeft:
            // The tolerance keeps an edge lying exactly on the spread's edge from counting as
            // past. If the spread's right is 600, a right of 599.5 grows once more to 600.5, and
            // only then stops.
            return bounds.Left() + kFrameTolerance < spread.Left();
        case EdgeKind::kRight:
            return bounds.Right() - kFrameTolerance > spread.Right();
        case EdgeKind::kTop:
            return bounds.Top() + kFrameTolerance < spread.Top();
        case EdgeKind::kBottom:
            return bounds.Bottom() - kFrameTolerance > spread.Bottom();
        }
        // Reached only by a value outside the four kinds. It then counts as past the limit, so
        // nothing grows.
        return true;
    }
    bool IsHorizontal() const { return mEdge == EdgeKind::kLeft || mEdge == EdgeKind::kRight; }
};

}  // namespace

static bool SameBounds(const PMRect& a, const PMRect& b)
{
    return std::fabs(a.Left() - b.Left()) <= kFrameTolerance &&
           std::fabs(a.Top() - b.Top()) <= kFrameTolerance &&
           std::fabs(a.Right() - b.Right()) <= kFrameTolerance &&
           std::fabs(a.Bottom() - b.Bottom()) <= kFrameTolerance;
}

// The steps of one growth, inside the caller's sequence.
static ErrorCode GrowSteps(const UIDRef& frame, const Growth& growth, const PMRect& spread)
{
    // A frame that already fits takes no step and answers kFailure.
    if (IsFrameOverset(frame) == kFalse) {
        return kFailure;
    }
    bool stepped = false;
    for (;;) {
        // The bounds are read again on each pass because the previous step changed them.
        const PMRect before = GetFramePasteboardBounds(frame);
        if (growth.IsPastLimit(before, spread)) {
            // Reaching the limit before any step is a failure. After at least one step it is a
            // success, even though the frame is still overset.
            return stepped ? kSuccess : kFailure;
        }
        // Left and right growths widen the frame and top and bottom growths heighten it. The kept
        // corner decides which side the new point ends up on.
        ErrorCode status =
            growth.IsHorizontal() ? GrowFrameWidth(frame, before) : GrowFrameHeight(frame, before);
        if (status != kSuccess) {
            return status;
        }
        const PMRect after = GetFramePasteboardBounds(frame);
        // A frame that does not change (no geometry) would be grown for ever.
        if (SameBounds(before, after)) {
            return kFailure;
        }
        // Without this move, the frame would drift away from the pasteboard's origin on every
        // step.
        status = RestoreFramePoint(frame, growth.mKeptCorner, before, after);
        if (status != kSuccess) {
            return status;
        }
        stepped = true;
        // Overset is tested again after every step, so growth stops at the first size that fits.
        if (IsFrameOverset(frame) == kFalse) {
            return kSuccess;
        }
    }
}

static ErrorCode GrowWhileOverset(const UIDRef& frame, const Growth& growth)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    // The spread bounds are taken once, before the loop, and serve as the limit for every step.
    const ErrorCode status = GrowSteps(frame, growth, GetSpreadBoundsOfItem(frame));
    // Ended normally: the steps taken before a failure stay.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    (void)CmdUtils::EndCommandSequence(sequence);
    return status;
}

ErrorCode GrowFrameLeftWhileOverset(const UIDRef& frame)
{
    // Keeping the top-right means the added width shows on the left.
    return GrowWhileOverset(frame, Growth{EdgeKind::kLeft, PMRect::kTopRight});
}

ErrorCode GrowFrameRightWhileOverset(const UIDRef& frame)
{
    return GrowWhileOverset(frame, Growth{EdgeKind::kRight, PMRect::kTopLeft});
}

ErrorCode GrowFrameUpWhileOverset(const UIDRef& frame)
{
    // Keeping the bottom-right means the added height shows at the top.
    return GrowWhileOverset(frame, Growth{EdgeKind::kTop, PMRect::kBottomRight});
}

ErrorCode GrowFrameDownWhileOverset(const UIDRef& frame)
{
    return GrowWhileOverset(frame, Growth{EdgeKind::kBottom, PMRect::kTopLeft});
}

// The bounds of the frame's content (its child 0); nothing when it has none.
static bool GetContentBounds(const UIDRef& frame, PMRect& bounds)
{
    // Child 0 is taken as the content, and its pasteboard bounds are what the edges are fitted to.
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    if (!hierarchy || hierarchy->GetChildCount() < 1) {
        return false;
    }
    bounds = GetFramePasteboardBounds(UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0)));
    return true;
}

ErrorCode FitFrameEdgesToContent(const UIDRef& frame, int32 flags)
{
    const PMRect spread = GetSpreadBoundsOfItem(frame);
    PMRect b = GetFramePasteboardBounds(frame);
    PMRect c;
    // Fitting to nothing would pull the edges to the pasteboard's origin.
    if (!GetContentBounds(frame, c)) {
        return kFailure;
    }
    constexpr PMReal eps = kFrameTolerance;

    // A growing edge moves only outwards, to the content's edge, clamped at the spread. Frame left
    // 100, content left 80, spread left 90 gives a new left of 90.
    if (HasResizeFlag(flags, kGrowLeft)) {
        if (b.Left() > c.Left() + eps) {
            b.Left() = c.Left();
            if (c.Left() < spread.Left() - eps) {
                b.Left() = spread.Left();
            }
        }
    } else if (HasResizeFlag(flags, kShrinkLeft) && c.Left() > b.Left() + eps) {
        b.Left() = c.Left();
    }
    if (HasResizeFlag(flags, kGrowUp)) {
        if (b.Top() > c.Top() + eps) {
            b.Top() = c.Top();
            if (c.Top() < spread.Top() - eps) {
                b.Top() = spread.Top();
            }
        }
    } else if (HasResizeFlag(flags, kShrinkUp) && c.Top() > b.Top() + eps) {
        b.Top() = c.Top();
    }
    // Only left and top have changed in b, so anchoring at its bottom-right leaves the right and
    // bottom edges where they were.
    const ErrorCode first =
        ResizeFrame(frame, b.Width(), b.Height(), b.GetPoint(PMRect::kBottomRight));
    if (first != kSuccess) {
        // The global error code is cleared on this early return too, and the right and bottom
        // edges are not touched.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        return first;
    }

    // Right and bottom are decided against the same content bounds; b is not read again from the
    // frame.
    if (HasResizeFlag(flags, kGrowRight)) {
        if (b.Right() < c.Right() - eps) {
            b.Right() = c.Right();
            if (c.Right() > spread.Right() + eps) {
                b.Right() = spread.Right();
            }
        }
    } else if (HasResizeFlag(flags, kShrinkRight) && c.Right() < b.Right() - eps) {
        b.Right() = c.Right();
    }
    if (HasResizeFlag(flags, kGrowDown)) {
        if (b.Bottom() < c.Bottom() - eps) {
            b.Bottom() = c.Bottom();
            if (c.Bottom() > spread.Bottom() + eps) {
                b.Bottom() = spread.Bottom();
            }
        }
    } else if (HasResizeFlag(flags, kShrinkDown) && c.Bottom() < b.Bottom() - eps) {
        b.Bottom() = c.Bottom();
    }
    // Anchoring at b's top-left, which the first resize put in place, lets only the right and
    // bottom edges move.
    const ErrorCode second =
        ResizeFrame(frame, b.Width(), b.Height(), b.GetPoint(PMRect::kTopLeft));
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return second;
}

}  // namespace VL
