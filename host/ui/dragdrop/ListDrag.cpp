/*
 * Acts out a user dragging a tree-view row to a point and reports the result as a DragOutcome.
 * DragRowTo finds the row's tree manager through its widget parent and presses on the row's
 * centre. It then drives the row's IDragDropSource through WillDrag, GetDragCursor,
 * DoMakeDragOutlineRegion and DoAddDragContent, and asks the tree's IDragDropTarget whether to
 * drop. Each stop returns the outcome with a refusal text, and once content was added every exit
 * calls DoCleanupAfterDrag.
 */
#include "host/ui/dragdrop/ListDrag.h"

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/dragdrop/IDragDropController.h"
#include "host/ui/dragdrop/IDragDropSource.h"
#include "host/ui/dragdrop/IDragDropTarget.h"
#include "host/ui/events/IEventHandler.h"
#include "host/ui/events/InputEvent.h"
#include "host/ui/events/MouseInput.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/treeview/TreeViewRows.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "host/ui/widgets/WidgetInput.h"

namespace host {

// Edges count as inside, so a point on a frame's right or bottom edge hits it.
static bool contains(const PMRect& rect, const PMPoint& point)
{
    return point.X() >= rect.Left() && point.X() <= rect.Right() && point.Y() >= rect.Top() &&
           point.Y() <= rect.Bottom();
}

static DragOutcome refuse(DragOutcome outcome, const std::string& why)
{
    outcome.mRefusal = why;
    return outcome;
}

// The row of the tree under the point (window coordinates), or -1.
static int32 findRowAt(const ITreeViewMgr& manager, const PMPoint& where)
{
    // The first row from 0 whose window frame holds the point wins; rows without a widget are
    // skipped.
    for (int32 row = 0; row < manager.GetRowCount(); ++row) {
        const IControlView* widget = manager.GetRowWidget(row);
        if (widget && contains(widget->ParentToWindow(widget->GetFrame()), where)) {
            return row;
        }
    }
    return -1;
}

// Whether the adapter lets a drag drop on the row; `why` says why not.
static bool acceptsDropOn(IPMUnknown* tree, const ITreeViewMgr& manager, int32 row,
                          std::string& why)
{
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
    const TreeViewRows* rows = FindTreeViewRows(tree);
    // The row maps to a tree entry, then to that entry's parent; a missing row table, entry or
    // parent (a top-level row) gives -1 and a refusal.
    const int32 entry = rows ? rows->GetRowEntry(row) : -1;
    const int32 parent = entry >= 0 ? rows->GetEntryParent(entry) : -1;
    why = "the list takes no drop on row " + std::to_string(row);
    if (!adapter || parent < 0) {
        return false;
    }
    const NodeID& parentNode = rows->GetEntryNode(parent);
    // A node the adapter cannot find under that parent gives a negative index, which is refused
    // without asking AcceptsDropOnChild.
    const int32 index = adapter->GetChildIndex(parentNode, manager.GetRowNode(row));
    return index >= 0 && adapter->AcceptsDropOnChild(parentNode, index);
}

DragOutcome DragRowTo(IControlView* row, const PMPoint& where)
{
    DragOutcome outcome;
    std::string why;
    if (!CanTakeInput(row, why)) {
        return refuse(outcome, why);
    }
    InterfacePtr<IControlView> held(row, UseDefaultIID());
    InterfacePtr<IWidgetParent> parent(held, UseDefaultIID());
    // The manager is found up the row's parent chain; the tree's view and drop target are then
    // looked up on the manager's boss.
    InterfacePtr<ITreeViewMgr> manager(
        parent ? static_cast<ITreeViewMgr*>(parent->QueryParentFor(IID_ITREEVIEWMGR)) : nullptr);
    InterfacePtr<IControlView> tree(manager, UseDefaultIID());
    InterfacePtr<IDragDropTarget> target(manager, UseDefaultIID());
    InterfacePtr<IDragDropSource> source(held, UseDefaultIID());
    InterfacePtr<IEventHandler> handler(held, UseDefaultIID());
    if (!manager || !tree) {
        return refuse(outcome, "the row is in no list");
    }

    const PMPoint start = GetWidgetCentre(held);
    MoveMouseTo(start);
    InputEvent press(IEvent::kLButtonDn, start, 1);
    // The row's event handler gets the press before the source is asked whether it drags.
    if (handler) {
        handler->LButtonDn(&press);
    }
    if (!source || !source->WillDrag(&press)) {
        return refuse(outcome, "the row is not dragged");
    }
    outcome.mCursor = source->GetDragCursor();
    // Called to keep the host's order of calls; the returned outline is not used.
    source->DoMakeDragOutlineRegion();
    // A new controller boss for each drag, so items from earlier drags are never counted.
    InterfacePtr<IDragDropController> controller(
        CreateObject2<IDragDropController>(GetObjectModelInstance(), kDragDropControllerBoss));
    if (!controller || !source->DoAddDragContent(controller)) {
        return refuse(outcome, "the row adds nothing to drag");
    }
    outcome.mItemCount = controller->CountDragItems();

    MoveMouseTo(where);
    // Outside the tree's frame the target only hears the point, and CouldAcceptTypes is never
    // asked.
    if (!contains(tree->ParentToWindow(tree->GetFrame()), where)) {
        if (target) {
            target->HitTest_OutsideBounds(where);
        }
        source->DoCleanupAfterDrag();
        return refuse(outcome, "the drop point lies outside the list");
    }
    const int32 over = findRowAt(*manager, where);
    if (!target) {
        why = "the list takes no drops";
    } else if (over < 0 || acceptsDropOn(manager, *manager, over, why)) {
        outcome.mResponse =
            target->CouldAcceptTypes(&controller->GetDataIterator(), source, controller);
        why = "the list does not take what is dragged";
    }
    if (!target || !outcome.mResponse.WillDrop()) {
        source->DoCleanupAfterDrag();
        return refuse(outcome, why);
    }
    target->ProcessDragDropCommand(controller, kDropCommand);
    outcome.mDropped = true;
    source->DoCleanupAfterDrag();
    return outcome;
}

}  // namespace host
