/*
 * Moves a dragged item list row's record to the row under the drop point, then redraws the list.
 * CouldAcceptTypes offers a move for any drag that carries text and leaves other drags to the base
 * class. ProcessDragDropCommand finds the row whose frame holds the mouse and takes the first
 * selected node as the dragged row. The list's model then shifts the records, and the tree is
 * rebuilt from its root.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dragdrop/CDragDropTarget.h"
#include "host/ui/dragdrop/IDragDropDataIterator.h"
#include "host/ui/events/IMousePosition.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"

// How far outside a row's frame a drop still counts as on the row.
static constexpr double kRowTolerance = 1e-8;

// The item list's drop target (on its tree view): a row dragged inside the list hands its
// record to the row it is dropped on (the last row when dropped below every row); the records
// in between shift by one row and the list is rebuilt. Frames and check states stay put.
class ItemListOrderDragDropTarget : public CDragDropTarget {
public:
    explicit ItemListOrderDragDropTarget(IPMUnknown* boss) : CDragDropTarget(boss) {}

    bool16 HitTest_OutsideBounds(const PMPoint& where) override
    {
        if (InterfacePtr<IControlView> view{this, UseDefaultIID()}) {
            (void)view->WindowToLocal(where);
        }
        return CDragDropTarget::HitTest_OutsideBounds(where);
    }

    DragTargetResponse CouldAcceptTypes(const IDragDropDataIterator* data, IDragDropSource* source,
                                        IDragDropController* controller) const override
    {
        const FlavorResponse text = data ? data->FlavorExists(kPMTextFlavor) : FlavorResponse();
        // Drags without text are left to the base class. Every text drag is taken, since a row
        // from the list's own drag source carries only text.
        if (!text.mOffered) {
            return CDragDropTarget::CouldAcceptTypes(data, source, controller);
        }
        DragTargetResponse response;
        response.mFlavor = text;
        // Move, not copy: the record leaves its old row.
        response.mDropAction = DragTargetResponse::kDropMove;
        response.mTrackingFeedback = 0;
        response.mHighlightTarget = 1;
        response.mReserved = 0;
        return response;
    }

    ErrorCode ProcessDragDropCommand(IDragDropController* controller, int32 commandType) override
    {
        // The record is moved before the base class finishes the drop, whatever the command type.
        MoveDroppedRecord();
        return CDragDropTarget::ProcessDragDropCommand(controller, commandType);
    }

private:
    void MoveDroppedRecord()
    {
        const PMPoint where = GetMousePosition();
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> tree(this, UseDefaultIID());
        InterfacePtr<ITreeViewController> selection(this, UseDefaultIID());
        InterfacePtr<IVLItemLstViewDataModel> model(this, UseDefaultIID());
        if (!adapter || !tree || !selection || !model) {
            return;
        }
        const NodeID root = adapter->GetRootNode();
        const int32 count = adapter->GetNumChildren(root);
        // This starts past the last row. MoveRecord clamps an index outside the rows to the last
        // one, so a drop below every row lands there.
        int32 to = count;
        for (int32 n = 0; n < count; ++n) {
            InterfacePtr<IControlView> row(
                tree->QueryWidgetFromNode(adapter->GetNthChild(root, n)));
            if (!row) {
                // Rows without a widget are not tested.
                continue;
            }
            // The row's frame is taken to window coordinates before it is compared with the drop
            // point.
            const PMRect frame = row->ParentToWindow(row->GetFrame());
            if (where.X() >= frame.Left() - kRowTolerance &&
                where.X() <= frame.Right() + kRowTolerance &&
                where.Y() >= frame.Top() - kRowTolerance &&
                where.Y() <= frame.Bottom() + kRowTolerance) {
                InterfacePtr<ITreeNodeIDData> node(row, UseDefaultIID());
                if (!node) {
                    // A hit row without node data cancels the whole move.
                    return;
                }
                to = adapter->GetChildIndex(root, node->Get());
                break;
            }
        }
        const NodeIDList dragged = selection->GetSelectedItems();
        if (dragged.empty()) {
            return;
        }
        // The first selected node is the dragged row. With records a b c d e, dragging row 1 onto
        // row 3 gives a c d b e: row 3 gets b, and c and d move up by one.
        model->MoveRecord(adapter->GetChildIndex(root, dragged.front()), to);
        // Emptying the tree and setting its root again rebuilds the rows, so they show the moved
        // records.
        tree->ClearTree(kFalse);
        tree->ChangeRoot(kTrue);
    }
};

CREATE_PMINTERFACE(ItemListOrderDragDropTarget, kItemListOrderDragDropTargetImpl);
