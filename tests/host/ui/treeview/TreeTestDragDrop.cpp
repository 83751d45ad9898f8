// Drag and drop in the test trees: the row's drag source and the tree's drop target, written
// the way the plug-in's item list writes them.
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dragdrop/CDragDropSource.h"
#include "host/ui/dragdrop/CDragDropTarget.h"
#include "host/ui/dragdrop/IDragDropController.h"
#include "host/ui/dragdrop/IDragDropDataIterator.h"
#include "host/ui/events/IMousePosition.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/host/ui/treeview/TreeTestModel.h"
#include "tests/host/ui/treeview/TreeTestPlugIn.h"

#include "host/core/strings/PMString.h"
#include <sstream>

// Drags a test node as a promise of text.
class TestDragSource final : public CDragDropSource {
public:
    explicit TestDragSource(IPMUnknown* boss) : CDragDropSource(boss) {}

    // The tests expect this cursor ID, -99, in the drag outcome.
    DragCursor GetDragCursor() const override
    {
        DragCursor cursor;
        cursor.mCursorID = -99;
        return cursor;
    }

    // The dragged node comes from the row boss's ITreeNodeIDData. Without that data, or when it
    // yields no TestTreeNode, the drag is refused. Otherwise it adds one item offering the text
    // flavor, which the drop target looks for.
    bool16 DoAddDragContent(IDragDropController* controller) override
    {
        InterfacePtr<ITreeNodeIDData> node(this, UseDefaultIID());
        TreeNodePtr<TestTreeNode> test(node ? node->Get() : kInvalidNodeID);
        if (!test) {
            return kFalse;
        }
        controller->AddFlavor(controller->AddDragItem(), kPMTextFlavor);
        Log("drag " + test->GetPath());
        return kTrue;
    }

    void DoCleanupAfterDrag() override { Log("clean up"); }

private:
    // When FindTestTreeData finds no data, nothing is logged.
    void Log(const std::string& what) const
    {
        if (TestTreeData* data = FindTestTreeData(this)) {
            data->Log(what);
        }
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestDragSource, kTestDragSourceImpl);

// All four edges count as inside, with 1e-8 slack for rounding after coordinate conversion. For
// example, (70, 80) lies in (20, 70, 220, 90).
static bool containsWithin(const PMRect& rect, const PMPoint& point)
{
    constexpr PMReal kTolerance = 1e-8;
    return rect.Left() - kTolerance <= point.X() && point.X() <= rect.Right() + kTolerance &&
           rect.Top() - kTolerance <= point.Y() && point.Y() <= rect.Bottom() + kTolerance;
}

// Takes text; at the drop it finds the root's child whose row's frame, converted into the
// mouse's coordinates, holds the mouse position, and logs it with the dragged node.
class TestDropTarget final : public CDragDropTarget {
public:
    explicit TestDropTarget(IPMUnknown* boss) : CDragDropTarget(boss) {}

    // The test's outside-the-tree case logs this between "drag" and "clean up" and gets no drop.
    bool16 HitTest_OutsideBounds(const PMPoint& where) override
    {
        InterfacePtr<IControlView> view(this, UseDefaultIID());
        view->WindowToLocal(where);
        Log("outside the list");
        return CDragDropTarget::HitTest_OutsideBounds(where);
    }

    // Only a text offer is accepted, as a move with highlight 1; the tests read these values back
    // from the drag outcome. Any other offer gets the base class's answer.
    DragTargetResponse CouldAcceptTypes(const IDragDropDataIterator* data, IDragDropSource* source,
                                        IDragDropController* controller) const override
    {
        const FlavorResponse text = data->FlavorExists(kPMTextFlavor);
        if (!text.mOffered) {
            return CDragDropTarget::CouldAcceptTypes(data, source, controller);
        }
        DragTargetResponse response;
        response.mFlavor = text;
        response.mDropAction = DragTargetResponse::kDropMove;
        response.mHighlightTarget = 1;
        return response;
    }

    // Only the root's direct children are checked, in order, and the first row whose window frame
    // holds the mouse wins. Children without a widget are skipped. Below the last row nothing
    // matches, so the log carries no "on child".
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, int32 command) override
    {
        const PMPoint mouse = GetMousePosition();
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> manager(this, UseDefaultIID());
        InterfacePtr<ITreeViewController> selection(this, UseDefaultIID());
        const NodeID root = adapter->GetRootNode();
        std::ostringstream log;
        log << "drop at " << mouse;
        for (int32 n = 0; n < adapter->GetNumChildren(root); ++n) {
            const NodeID child = adapter->GetNthChild(root, n);
            InterfacePtr<IControlView> row(manager->QueryWidgetFromNode(child));
            if (row && containsWithin(row->ParentToWindow(row->GetFrame()), mouse)) {
                log << " on child " << n << " " << row->ParentToWindow(row->GetFrame());
                break;
            }
        }
        // The press that starts a drag selects the dragged row, so the first selected item names
        // it.
        const NodeIDList selected = selection->GetSelectedItems();
        if (!selected.empty()) {
            log << " dragging " << selected.front().GetDescription().GetUTF8String();
        }
        Log(log.str());
        return CDragDropTarget::ProcessDragDropCommand(controller, command);
    }

private:
    // This writes to the same test tree data as the drag source's log, so one log records drag,
    // drop and clean-up in order.
    void Log(const std::string& what) const
    {
        InterfacePtr<ITestTreeModel> model(this, UseDefaultIID());
        model->Data().Log(what);
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestDropTarget, kTestDropTargetImpl);
