/*
 * Draws a new rectangle page item from a mouse press and release in a layout view. BeginTracking
 * records the shift state, makes the spread under the press current and then records the active
 * layer. Each ContinueTracking appends a rubber-band rectangle. EndTracking hands off to
 * CreateLayoutFrame, which turns start and end into two corner points and runs the creation steps
 * in order. The steps share the global error code: each runs only while it is kSuccess, a failing
 * step sets it, and that stops the later steps and becomes the command sequence's state.
 */
#include "host/ui/tools/CPathCreationTracker.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IRectangleUtils.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/widgets/IControlView.h"

#include <algorithm>
#include <cmath>

// Normalizes two corners into a rectangle whatever their order: (10,5) and (2,8) give left 2, top
// 5, right 10, bottom 8.
static PMRect rectOf(const PMPoint& a, const PMPoint& b)
{
    return PMRect(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::max(a.X(), b.X()),
                  std::max(a.Y(), b.Y()));
}

// Compares with a tolerance of 1e-8 on each axis, so tiny floating-point differences do not count
// as different points.
static bool samePoint(const PMPoint& a, const PMPoint& b)
{
    return std::fabs(a.X() - b.X()) < 1e-8 && std::fabs(a.Y() - b.Y()) < 1e-8;
}

// A locked layer, or a group on one: the user cannot draw there.
static bool IsLockedParent(const UIDRef& parent)
{
    // A spread layer is checked directly. Any other parent is checked through its hierarchy for
    // lying on a locked layer.
    InterfacePtr<ISpreadLayer> layer(parent, UseDefaultIID());
    if (layer) {
        return layer->IsLocked() != kFalse;
    }
    return host::IsOnLockedLayer(InterfacePtr<IHierarchy>(parent, UseDefaultIID()).get());
}

CPathCreationTracker::CPathCreationTracker(IPMUnknown* boss) : CLayoutTracker(boss)
{
    // Enabled from construction, so UpdatesEnabled answers true for every path-creation tracker.
    EnableUpdates(kTrue);
}

void CPathCreationTracker::Follow(IEvent* e)
{
    // A null event counts as shift not held. This flag is what ConvertToPasteboardConstrained
    // consults.
    mShift = e && e->ShiftKeyDown();
}

bool16 CPathCreationTracker::BeginTracking(IEvent* e)
{
    Follow(e);
    if (!CLayoutTracker::BeginTracking(e)) {
        return kFalse;
    }
    // The spread switch must come before Initialize, because Initialize records the view's current
    // spread and active layer; in the other order it would keep the spread from before the press.
    // The result is ignored, so a press over the current spread or over no spread still goes on.
    MakeSpreadUnderStartCurrent();
    Initialize(e);
    return kTrue;
}

void CPathCreationTracker::Initialize(IEvent* e)
{
    CLayoutTracker::Initialize(e);
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    // With no layout data or no active layer, mLayer becomes kInvalidUID, and CreateLayoutFrame
    // then falls back to the active layer at release.
    InterfacePtr<IHierarchy> layer(layoutData ? layoutData->QueryActiveLayer(0, kFalse) : nullptr);
    mLayer = layer ? ::GetUIDRef(layer).GetUID() : kInvalidUID;
}

void CPathCreationTracker::ContinueTracking(IEvent* e)
{
    Follow(e);
    CLayoutTracker::ContinueTracking(e);
    if (e) {
        // Each tracked drag event adds one rectangle from the start to the constrained pointer. A
        // null event adds none.
        mRubberBands.push_back(
            rectOf(GetStartPoint(), ConvertToPasteboardConstrained(e->GlobalWhere())));
    }
}

bool16 CPathCreationTracker::EndTracking(IEvent* e)
{
    Follow(e);
    if (!CLayoutTracker::EndTracking(e)) {
        return kFalse;
    }
    // Creation runs only when the base accepted the release.
    CreateLayoutFrame(e);
    return kTrue;
}

void CPathCreationTracker::CreateLayoutFrame(IEvent* e)
{
    const PMPoint start = GetStartPoint();
    // With no event the end equals the start, and the size check below then rejects it.
    const PMPoint end = e ? ConvertToPasteboardConstrained(e->GlobalWhere()) : start;
    // Derived trackers are told of the gesture before any size check, so they hear of it even when
    // no item results.
    NotifyEndTracking(start, end, kTrackingEffect);
    // A move shorter than kMinimumDistance collapses the end onto the start: a drag from (0,0) to
    // (2,2) gives [(0,0),(0,0)], whose zero size stops creation. A drag to (5,0.5) moves far
    // enough, but its height 0.5 is under kMinimumSize, so it stops too.
    const std::vector<PMPoint> points{start, MovedMinimumDistance(end) ? end : start};
    if (!SufficientSize(points)) {
        return;
    }
    InterfacePtr<ILayoutControlData> layoutData(GetControlView(), UseDefaultIID());
    if (!layoutData) {
        return;
    }
    // Uses the layer kept at the press, in the document's database. When that UID is invalid, the
    // view's current active layer is used instead.
    UIDRef parent(::GetDataBase(layoutData->GetDocument()), mLayer);
    if (!mLayer.IsValid()) {
        InterfacePtr<IHierarchy> active(layoutData->QueryActiveLayer(0, kFalse));
        parent = ::GetUIDRef(active);
    }
    // Without a usable parent nothing is created and no command sequence is opened.
    if (!parent.GetUID().IsValid()) {
        return;
    }
    // All the commands below run inside this sequence. Its state is set from the global error code
    // at the end.
    CmdUtils::SequenceContext sequence(PMString("Create Item"));
    bool16 afterPlace = kFalse;
    // CreatePageItem fills afterPlace, which is then handed on to
    // ProcessAdditionalCreationCommands.
    const UIDRef item = CreatePageItem(parent, points, e, &afterPlace);
    if (item == UIDRef::gNull) {
        return;
    }
    // Gating each step on the global error code makes the first failing step stop the rest. For
    // example, an item that is not under parent makes AddToHierarchy record kFailure, and the
    // selection step is skipped.
    const auto stillGood = [] { return ErrorUtils::PMGetGlobalErrorCode() == kSuccess; };
    if (stillGood()) {
        ProcessAdditionalCreationCommands(item, parent, points, afterPlace);
    }
    if (stillGood()) {
        SetBoundingBox(item, parent, points);
    }
    if (stillGood()) {
        AddToHierarchy(parent, item);
    }
    if (stillGood()) {
        ProcessAdditionalSelectionCommands(item);
    }
    // The sequence takes whatever error the steps left, and it is kSuccess only when every step
    // that ran succeeded.
    sequence.State() = ErrorUtils::PMGetGlobalErrorCode();
}

void CPathCreationTracker::BuildPath(const PMPoint& p1, const PMPoint& p2, PathGeometry* geometry)
{
    if (!geometry) {
        return;
    }
    // Clearing first leaves exactly one path of four points: p1, then (p2.X, p1.Y), then p2, then
    // (p1.X, p2.Y).
    geometry->Clear();
    geometry->BeginPath(/*flags=*/0);
    geometry->SelectPath(0);
    geometry->AddPoint(p1);
    geometry->AddPoint(PMPoint(p2.X(), p1.Y()));
    geometry->AddPoint(p2);
    geometry->AddPoint(PMPoint(p1.X(), p2.Y()));
    geometry->EndPath(0);
}

UIDRef CPathCreationTracker::CreatePageItem(const UIDRef& parent,
                                            const std::vector<PMPoint>& points, IEvent* /*e*/,
                                            bool16* afterPlace)
{
    if (afterPlace) {
        *afterPlace = kFalse;
    }
    // mPath is rebuilt on every call and kept afterwards for GetPathGeometry. With fewer than two
    // points it stays empty, and so do the bounds.
    mPath.Clear();
    if (points.size() >= 2) {
        BuildPath(points[0], points[1], &mPath);
    }
    const PMRect bounds = mPath.GetBounds();
    // The lock check comes before any rectangle is made. It records kFailure, so the caller skips
    // its later steps.
    if (IsLockedParent(parent)) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return UIDRef::gNull;
    }
    InterfacePtr<IRectangleUtils> rectangles(UtilsBoss::QueryUtils<IRectangleUtils>());
    // Empty bounds, or no rectangle utilities, give gNull without a call.
    const UIDRef item = rectangles && !bounds.IsEmpty()
                            ? rectangles->CreateRectangle(parent, bounds,
                                                          /*boundsInPasteboard=*/kTrue,
                                                          /*inFront=*/kTrue, PMMatrix())
                            : UIDRef::gNull;
    // A gNull item with no error recorded yet sets kFailure, so the caller sees the failure. An
    // error the utilities already set is kept.
    if (item == UIDRef::gNull && ErrorUtils::PMGetGlobalErrorCode() == kSuccess) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
    }
    return item;
}

ErrorCode CPathCreationTracker::ProcessAdditionalCreationCommands(
    const UIDRef& /*item*/, const UIDRef& /*parent*/, const std::vector<PMPoint>& /*points*/,
    bool16 /*afterPlace*/)
{
    return kSuccess;
}

ErrorCode CPathCreationTracker::SetBoundingBox(const UIDRef& item, const UIDRef& parent,
                                               const std::vector<PMPoint>& points)
{
    // Fewer than two points give no corners, so this records kFailure and returns it.
    if (points.size() < 2) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    return SetBoundingBox(item, parent, points[0], points[1]);
}

ErrorCode CPathCreationTracker::SetBoundingBox(const UIDRef& item, const UIDRef& /*parent*/,
                                               const PMPoint& first, const PMPoint& second)
{
    const PMRect target = rectOf(first, second);
    const PMRect current = GetPasteboardBounds(item);
    const UIDList items(item);
    // Resizing happens only when width or height differ by 1e-8 or more, about the current
    // top-left corner, and the move below then places that corner. For example, an item at (0,0)
    // sized 10x10, with corners (5,5) and (25,15), is resized to 20x10 and then moved to (5,5).
    if (std::fabs(current.Width() - target.Width()) >= 1e-8 ||
        std::fabs(current.Height() - target.Height()) >= 1e-8) {
        InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
        const TransformOrigin topLeft(
            TransformSpace::kPasteboard, PMMatrix(), TransformOrigin::kExplicitPoint,
            TransformOrigin::kPointInSpace, PMPoint(current.Left(), current.Top()));
        const ResizeValue size(ResizeValue::kPasteboardSize, PMMatrix(), 0, 0,
                               ResizeValue::kAbsoluteDimensions, target.Width(), target.Height());
        const ErrorCode resized =
            geometry ? geometry->ResizeItems(items, TransformSpace(), 0, topLeft, size) : kFailure;
        // A failed resize, or missing geometry utilities (which count as kFailure), records the
        // error and stops before any move.
        if (resized != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(resized);
            return resized;
        }
    }
    // When the top-left already matches within 1e-8, no move command runs.
    if (samePoint(PMPoint(current.Left(), current.Top()), PMPoint(target.Left(), target.Top()))) {
        return kSuccess;
    }
    InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kTransformCmdBoss));
    InterfacePtr<ITransformCmdData> data(move, UseDefaultIID());
    if (!data) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    // The transform is given the target's top-left as a translation, marked absolute and measured
    // from the item's top-left.
    data->Set(TransformSpace(), TransformOrigin(),
              TransformOperation(PMMatrix::Translation(target.Left(), target.Top()),
                                 TransformOperation::kItemTopLeft, TransformOperation::kAbsolute),
              kTransformWholeItems);
    move->SetItemList(items);
    return CmdUtils::ProcessCommand(move);
}

ErrorCode CPathCreationTracker::AddToHierarchy(const UIDRef& parent, const UIDRef& item)
{
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    // Nothing is added here. The result is success only when the item already sits under parent in
    // the same database; otherwise kFailure is recorded.
    if (hierarchy && item.GetDataBase() == parent.GetDataBase() &&
        hierarchy->GetParentUID() == parent.GetUID()) {
        return kSuccess;
    }
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return kFailure;
}

ErrorCode CPathCreationTracker::ProcessAdditionalSelectionCommands(const UIDRef& item)
{
    ISelectionManager* manager = host::GetActiveSelectionManager();
    InterfacePtr<ILayoutSelectionSuite> suite(manager, UseDefaultIID());
    // Without a selection suite nothing is selected, and kFailure is returned without being
    // written to the global error code.
    if (!suite) {
        return kFailure;
    }
    suite->SelectPageItems(UIDList(item),
                           mSelectedCount == 0 ? Selection::kReplace : Selection::kAddTo,
                           Selection::kDontScroll);
    ++mSelectedCount;
    return kSuccess;
}

PMPoint CPathCreationTracker::ShiftConstrainPoint(const PMPoint& start, const PMPoint& point) const
{
    const PMReal dx = point.X() - start.X();
    const PMReal dy = point.Y() - start.Y();
    // Both offsets take the larger magnitude and keep their own signs: start (0,0) and point
    // (-3,7) give side 7 and the point (-7,7).
    const PMReal side = std::max(std::fabs(dx), std::fabs(dy));
    return PMPoint(start.X() + (dx < 0 ? -side : side), start.Y() + (dy < 0 ? -side : side));
}

PMPoint CPathCreationTracker::ConvertToPasteboardConstrained(const PMPoint& global) const
{
    // Converts to pasteboard coordinates, then applies the tracker's adjustment hook, then
    // constrains against the start point only while shift is held.
    const PMPoint point = ComputeAdjustedPoint(ToViewPoint(global));
    return mShift ? ShiftConstrainPoint(GetStartPoint(), point) : point;
}

bool16 CPathCreationTracker::MovedMinimumDistance(const PMPoint& end) const
{
    const PMPoint start = GetStartPoint();
    // The larger axis offset decides: (2,2.9) from the start falls short of 3, while (3,0) is
    // enough.
    return std::max(std::fabs(end.X() - start.X()), std::fabs(end.Y() - start.Y())) >=
                   kMinimumDistance
               ? kTrue
               : kFalse;
}

bool16 CPathCreationTracker::SufficientSize(const std::vector<PMPoint>& points) const
{
    if (points.size() < 2) {
        return kFalse;
    }
    const PMRect bounds = rectOf(points[0], points[1]);
    // Both sides must reach kMinimumSize, so a 5 by 0.5 rectangle fails.
    return bounds.Width() >= kMinimumSize && bounds.Height() >= kMinimumSize ? kTrue : kFalse;
}
