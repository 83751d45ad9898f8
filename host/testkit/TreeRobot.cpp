/*
 * Reads a tree view's rows through ITreeViewMgr and ITreeViewController and acts on row widgets
 * for tests. Rows builds one TreeRowState per shown row, reading each row widget's subtree with
 * ReadWidgetState; Names builds on Rows. Clicks and drags go through Row, which reports a missing
 * row to the host's failure sink, and then run ClickWidget or DragRowTo inside one host.Call.
 * Failure messages carry DumpWidgetTree of the held tree.
 */
#include "host/testkit/TreeRobot.h"

#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/WidgetInput.h"

#include <sstream>

namespace host {

const WidgetState* TreeRowState::Find(WidgetID widgetID) const
{
    // This is a linear search, so with duplicate IDs the first widget in pre-order wins.
    for (const WidgetState& widget : mWidgets) {
        if (widget.mWidgetID == widgetID) {
            return &widget;
        }
    }
    return nullptr;
}

TreeRobot::TreeRobot(TestHost& host, IControlView* tree) : mHost(host), mTree(tree, UseDefaultIID())
{
    // A view that is no tree is reported but still held; later reads then find no rows.
    InterfacePtr<ITreeViewMgr> manager(mTree, UseDefaultIID());
    if (!manager) {
        mHost.Fail("a tree robot without a tree view");
    }
}

static void collect(const IControlView* widget, std::vector<WidgetState>& states)
{
    // The widget's own state goes in before its children's, recursively, giving pre-order.
    states.push_back(ReadWidgetState(widget));
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    for (int32 i = 0; children && i < children->Length(); ++i) {
        collect(children->GetWidget(i), states);
    }
}

std::vector<TreeRowState> TreeRobot::Rows() const
{
    std::vector<TreeRowState> rows;
    InterfacePtr<ITreeViewMgr> manager(mTree, UseDefaultIID());
    InterfacePtr<ITreeViewController> controller(mTree, UseDefaultIID());
    for (int32 i = 0; manager && i < manager->GetRowCount(); ++i) {
        const NodeID node = manager->GetRowNode(i);
        TreeRowState row;
        row.mDepth = manager->GetRowDepth(i);
        row.mNode = node.GetDescription().GetUTF8String();
        // Without a controller no row counts as selected.
        row.mSelected = controller && controller->IsSelected(node);
        row.mExpanded = manager->IsExpanded(node);
        // A row without a widget keeps an empty frame and widget list, and so an empty name.
        if (const IControlView* widget = manager->GetRowWidget(i)) {
            row.mFrame = widget->GetFrame();
            collect(widget, row.mWidgets);
        }
        if (const WidgetState* name = row.Find(kTreeNodeNameWidgetID)) {
            row.mName = name->mShownText;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> TreeRobot::Names() const
{
    std::vector<std::string> names;
    // Each call reads every row afresh, widget states included.
    for (const TreeRowState& row : Rows()) {
        names.push_back(row.mName);
    }
    return names;
}

std::vector<int32> TreeRobot::SelectedRows() const
{
    std::vector<int32> selected;
    InterfacePtr<ITreeViewMgr> manager(mTree, UseDefaultIID());
    InterfacePtr<ITreeViewController> controller(mTree, UseDefaultIID());
    if (!manager || !controller) {
        return selected;
    }
    // Order follows GetSelectedItems, and each node is looked up by scanning all rows; a selected
    // node that no row shows is left out.
    for (const NodeID& node : controller->GetSelectedItems()) {
        for (int32 i = 0; i < manager->GetRowCount(); ++i) {
            if (manager->GetRowNode(i) == node) {
                selected.push_back(i);
                break;
            }
        }
    }
    return selected;
}

IControlView* TreeRobot::Row(int32 row) const
{
    InterfacePtr<ITreeViewMgr> manager(mTree, UseDefaultIID());
    IControlView* widget = manager ? manager->GetRowWidget(row) : nullptr;
    if (!widget) {
        // The failure message carries the tree's dump, so the log shows which rows there were.
        mHost.Fail("the tree has no row " + std::to_string(row) + "\n" + Dump());
    }
    return widget;
}

bool TreeRobot::ClickRow(int32 row, ClickKind kind)
{
    IControlView* widget = Row(row);
    if (!widget) {
        return false;
    }
    std::string why;
    const ErrorCode result = mHost.Call([&] { return ClickWidget(widget, why, kind); });
    if (result != kSuccess) {
        mHost.Fail("cannot click row " + std::to_string(row) + ": " + why + "\n" + Dump());
    }
    return result == kSuccess;
}

bool TreeRobot::Click(int32 row)
{
    return ClickRow(row, ClickKind::kClick);
}

bool TreeRobot::ShiftClick(int32 row)
{
    return ClickRow(row, ClickKind::kShiftClick);
}

bool TreeRobot::DoubleClick(int32 row)
{
    return ClickRow(row, ClickKind::kDoubleClick);
}

bool TreeRobot::ClickInRow(int32 row, WidgetID widgetID)
{
    // If the row is missing, Row has already reported it, and the missing widget is reported too.
    InterfacePtr<IPanelControlData> widgets(Row(row), UseDefaultIID());
    IControlView* widget = widgets ? widgets->FindWidget(widgetID) : nullptr;
    if (!widget) {
        std::ostringstream message;
        message << "row " << row << " has no widget " << widgetID << "\n" << Dump();
        mHost.Fail(message.str());
        return false;
    }
    std::string why;
    const ErrorCode result = mHost.Call([&] { return ClickWidget(widget, why); });
    if (result != kSuccess) {
        mHost.Fail("cannot click in row " + std::to_string(row) + ": " + why + "\n" + Dump());
    }
    return result == kSuccess;
}

DragOutcome TreeRobot::DragRow(int32 row, const PMPoint& inTree)
{
    IControlView* widget = Row(row);
    if (!widget || !mTree) {
        return DragOutcome();
    }
    // The point is converted from the tree's coordinates to window coordinates before DragRowTo; a
    // missing row gives a default DragOutcome.
    return mHost.Call([&] { return DragRowTo(widget, mTree->LocalToWindow(inTree)); });
}

std::string TreeRobot::Dump() const
{
    return DumpWidgetTree(mTree);
}

}  // namespace host
