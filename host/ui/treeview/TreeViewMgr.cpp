/*
 * Keeps a tree view's rows in a TreeViewRows it owns and forwards building, expanding and
 * collapsing to it. Its row queries map row numbers to entries. Scrolling only makes the target
 * row's widget and records the node and position for GetScrolledNode. FindTreeViewRows is how the
 * controller reaches these rows, and it succeeds only when the tree's manager is this class.
 */
#include "host/ui/treeview/ITreeViewMgr.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/treeview/TreeViewRows.h"

namespace host {

// The host's ITreeViewMgr (kTreeViewMgrImpl): owns the tree's TreeViewRows. Asking for a row's
// widget makes it when the row has none yet (see TreeViewRows), which the const queries may do.
class TreeViewMgr final : public CPMUnknown<ITreeViewMgr> {
public:
    // The rows are given the same boss as the manager.
    explicit TreeViewMgr(IPMUnknown* boss) : CPMUnknown<ITreeViewMgr>(boss), mRows(boss) {}

    void ClearTree(bool16 invalidate) override { mRows.ClearTree(invalidate); }
    void ChangeRoot(bool16 invalidate) override { mRows.ChangeRoot(invalidate); }
    void RemakeRows(bool16 invalidate) override { mRows.RemakeRows(invalidate); }
    void ExpandNode(const NodeID& node) override { mRows.ExpandNode(node); }
    void CollapseNode(const NodeID& node) override { mRows.CollapseNode(node); }
    bool16 IsExpanded(const NodeID& node) const override
    {
        return mRows.IsExpanded(node) ? kTrue : kFalse;
    }

    void ScrollToNode(const NodeID& node, int32 position) override
    {
        // The row scrolled to comes into view.
        (void)mRows.FindRowWidget(node);
        // The node and position are stored even when no row for the node exists, so
        // GetScrolledNode returns what was asked.
        mScrolledNode = node;
        mScrollPosition = position;
    }
    NodeID GetScrolledNode(int32* position) const override
    {
        if (position) {
            *position = mScrollPosition;
        }
        return mScrolledNode;
    }

    IControlView* QueryWidgetFromNode(const NodeID& node) const override
    {
        IControlView* row = mRows.FindRowWidget(node);
        if (row) {
            // The caller of a Query method gets its own reference, while the rows keep theirs.
            row->AddRef();
        }
        return row;
    }

    int32 GetRowCount() const override { return mRows.GetRowCount(); }
    NodeID GetRowNode(int32 row) const override
    {
        // GetRowEntry turns a row into row + FirstShown(), or -1 when it is out of range; for
        // example, row 0 is entry 1 when FirstShown() is 1.
        const int32 entry = mRows.GetRowEntry(row);
        return entry >= 0 ? mRows.GetEntryNode(entry) : NodeID();
    }
    int32 GetRowDepth(int32 row) const override
    {
        const int32 entry = mRows.GetRowEntry(row);
        return entry >= 0 ? mRows.GetEntryDepth(entry) : -1;
    }
    IControlView* GetRowWidget(int32 row) const override
    {
        const int32 entry = mRows.GetRowEntry(row);
        // Unlike QueryWidgetFromNode, this adds no reference to the widget.
        return entry >= 0 ? mRows.GetEntryWidget(entry) : nullptr;
    }

    TreeViewRows& GetRows() { return mRows; }

private:
    // mRows is mutable so that const queries such as QueryWidgetFromNode can make row widgets on
    // demand.
    mutable TreeViewRows mRows;
    NodeID mScrolledNode;
    int32 mScrollPosition = 0;
};

HOST_REGISTER_IMPLEMENTATION(TreeViewMgr, kTreeViewMgrImpl);

TreeViewRows* FindTreeViewRows(const IPMUnknown* tree)
{
    InterfacePtr<ITreeViewMgr> manager(tree, UseDefaultIID());
    // The dynamic_cast gives null for any other ITreeViewMgr implementation, which callers treat
    // as having no rows.
    auto* hostManager = dynamic_cast<TreeViewMgr*>(manager.get());
    return hostManager ? &hostManager->GetRows() : nullptr;
}

}  // namespace host
