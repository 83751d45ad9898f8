#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/ui/tools/CLayoutTracker.h"
#include "host/ui/tools/PathGeometry.h"

#include <vector>

// The host's base of trackers that draw a new page item with the mouse. Updates are enabled:
// each drag records the rubber band (the rectangle from the start point to the mouse). At the
// press it makes the spread under the mouse current and keeps the spread layer of the view's
// active layer there (GetLayerUID). At the release (EndTracking answering true) it runs the
// creation step, CreateLayoutFrame, which a tracker may replace. The host's creation step:
//   1. end = the release point (ConvertToPasteboardConstrained); NotifyEndTracking(start, end,
//      kTrackingEffect);
//   2. points = [start, end], or [start, start] unless MovedMinimumDistance(end); nothing more
//      unless SufficientSize(points);
//   3. the parent is the kept layer, else the view's active layer; none: nothing more;
//   4. in one command sequence ("Create Item"), each while the global error code is 0:
//      CreatePageItem (a rectangle on the bounds of the outline BuildPath builds),
//      ProcessAdditionalCreationCommands, SetBoundingBox, AddToHierarchy,
//      ProcessAdditionalSelectionCommands (the new item selected).
// A press with the shift key held constrains the end point to a square (ShiftConstrainPoint).
class CPathCreationTracker : public CLayoutTracker {
public:
    // Thresholds, in points: the least move (along either axis) that counts as a drag, and the
    // least width and height of a new item.
    static constexpr PMReal kMinimumDistance = 3.0;
    static constexpr PMReal kMinimumSize = 1.0;

    explicit CPathCreationTracker(IPMUnknown* boss);

    bool16 BeginTracking(IEvent* e) override;
    void Initialize(IEvent* e) override;
    void ContinueTracking(IEvent* e) override;
    bool16 EndTracking(IEvent* e) override;

    virtual void CreateLayoutFrame(IEvent* e);
    // The outline of an item drawn from p1 to p2: the host's is one path (flags 0) around the
    // rectangle of the two corners.
    virtual void BuildPath(const PMPoint& p1, const PMPoint& p2, PathGeometry* geometry);
    // A rectangle under `parent` on the bounds of BuildPath's outline of points[0], points[1],
    // in front of the parent's other children; `afterPlace` is set false. gNull (with error 1
    // set) when the outline is empty, the parent lies on a locked layer or takes no items.
    virtual UIDRef CreatePageItem(const UIDRef& parent, const std::vector<PMPoint>& points,
                                  IEvent* e, bool16* afterPlace);
    // The host's does nothing.
    virtual ErrorCode ProcessAdditionalCreationCommands(const UIDRef& item, const UIDRef& parent,
                                                        const std::vector<PMPoint>& points,
                                                        bool16 afterPlace);
    // The host's gives the item the bounds of points[0] and points[1] (the corner form).
    virtual ErrorCode SetBoundingBox(const UIDRef& item, const UIDRef& parent,
                                     const std::vector<PMPoint>& points);
    // Resizes and moves the item so that its pasteboard bounds are the rectangle of the two
    // corners (the resize and transform commands; nothing when they already are).
    ErrorCode SetBoundingBox(const UIDRef& item, const UIDRef& parent, const PMPoint& first,
                             const PMPoint& second);
    // The item is made inside its parent: this checks that it is there (else error 1).
    virtual ErrorCode AddToHierarchy(const UIDRef& parent, const UIDRef& item);
    // Selects the item: the first item of a gesture replaces the selection, later ones join it.
    virtual ErrorCode ProcessAdditionalSelectionCommands(const UIDRef& item);
    // `point` moved onto the square through `start` (the larger of the two distances, each
    // keeping its direction).
    virtual PMPoint ShiftConstrainPoint(const PMPoint& start, const PMPoint& point) const;

    // A global point in pasteboard coordinates, adjusted (ComputeAdjustedPoint) and, while the
    // shift key is held, constrained.
    PMPoint ConvertToPasteboardConstrained(const PMPoint& global) const;
    // Whether the pointer moved at least kMinimumDistance from the start on either axis.
    bool16 MovedMinimumDistance(const PMPoint& end) const;
    // Whether the first two points span at least kMinimumSize on both axes.
    bool16 SufficientSize(const std::vector<PMPoint>& points) const;

    // The spread layer kept at the press; kInvalidUID when the view had no active layer there.
    UID GetLayerUID() const { return mLayer; }
    void AddFlags(int32 bits) { mFlags |= bits; }
    int32 GetFlags() const { return mFlags; }
    const std::vector<PMRect>& GetRubberBands() const { return mRubberBands; }
    // The outline the last CreatePageItem built.
    const PathGeometry& GetPathGeometry() const { return mPath; }

private:
    void Follow(IEvent* e);

    UID mLayer;
    int32 mFlags = 0;
    bool mShift = false;
    int32 mSelectedCount = 0;
    std::vector<PMRect> mRubberBands;
    PathGeometry mPath;
};
