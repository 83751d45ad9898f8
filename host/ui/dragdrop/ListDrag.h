#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/ui/dragdrop/DragDropTypes.h"

#include <string>

class IControlView;

namespace host {

// What became of a drag: whether it was dropped, else why not, and what the source and target
// answered on the way.
struct DragOutcome {
    bool mDropped = false;
    std::string mRefusal;
    DragCursor mCursor;
    int32 mItemCount = 0;
    DragTargetResponse mResponse;
};

// A user's drag of a tree row to a point (window coordinates), inside the list that holds the
// row, as the host runs it:
//   1. the press: LButtonDn on the row's event handler (which selects the row);
//   2. the row's drag source (IDragDropSource): WillDrag, GetDragCursor, DoMakeDragOutlineRegion,
//      then DoAddDragContent on a new drag controller; no source, a false answer or no content
//      ends the drag;
//   3. the mouse moves to the point; outside the tree's frame the tree's drop target hears
//      HitTest_OutsideBounds and nothing drops;
//   4. over a row, the hierarchy adapter's AcceptsDropOnChild (parent, the row's index) must
//      answer true; below every row nothing is asked;
//   5. the target's CouldAcceptTypes, and when its answer will drop, ProcessDragDropCommand
//      with kDropCommand while GetMousePosition answers the point;
//   6. the source's DoCleanupAfterDrag once the source has added its content.
// A row that cannot take input (hidden, disabled), or no row at all, is refused before the press.
// The row, tree, source and target are held throughout, so a drop that rebuilds the tree ends
// safely.
DragOutcome DragRowTo(IControlView* row, const PMPoint& where);

}  // namespace host
