#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/Types.h"
#include "host/core/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

class UIDList;

// The plug-in's stateless service for document operations on data fields (on the utils boss,
// reached with UtilsBoss::QueryUtils). It keeps nothing between calls; every change to the
// document goes through host commands, so it can be undone. Bounds are pasteboard bounds
// (left, top, right, bottom); a missing object gives the zero rectangle or 1.
class IvlFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLFACADE;

    // The data-field element of a page item: the reference its XML reference data holds; the
    // nil reference when it has none.
    virtual XMLReference GetItemElement(const UIDRef& item) = 0;

    // Moves the items together so that the point at `index` of their common bounds lands on
    // `point`; the transform command's code, 1 when it cannot be made.
    [[nodiscard]] virtual ErrorCode MoveItemByPoint(const UIDList& items, const PMPoint& point,
                                                    PMRect::PointIndex index) = 0;
    // The same for one item, from its own pasteboard bounds.
    [[nodiscard]] virtual ErrorCode MoveItemsToPoint(const UIDRef& item, const PMPoint& point,
                                                     PMRect::PointIndex index) = 0;
    // The pasteboard bounds of a page item given as an interface or by reference.
    virtual PMRect GetItemBounds(const IPMUnknown* item) = 0;
    virtual PMRect GetItemBoundsByRef(UIDRef item) = 0;
    // The item's geometry through its inner-to-pasteboard matrix; (0, 0, 0, 0) without a
    // database, a geometry or a transform.
    virtual PMRect GetPasteboardBounds(const UIDRef& item) = 0;
    // The union of the items' pasteboard bounds, from (0, 0, 0, 0); the union ignores empty
    // rectangles, so the start does not widen the result.
    virtual PMRect GetItemsBounds(const UIDList& items) = 0;

    // What is done to a frame after data is placed in it (see binding/frames/FrameFitting.h):
    // deleting a text frame left blank (each item of a group), fitting overset text by the
    // frame's overset options, and growing or fitting the frame by its resize flags.
    [[nodiscard]] virtual ErrorCode DeleteBlankTextFrame(const UIDRef& item) = 0;
    [[nodiscard]] virtual ErrorCode ResolveOverset(const UIDRef& frame) = 0;
    [[nodiscard]] virtual ErrorCode ApplyFrameResizeFlags(const UIDRef& frame) = 0;
};
