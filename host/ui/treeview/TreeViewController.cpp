/*
 * Forwards every selection query and change of a tree view to the TreeViewRows owned by the tree's
 * host manager. The rows are found anew on each call through FindTreeViewRows, and nothing is kept
 * here, so the selection lives only in the rows. When the tree's ITreeViewMgr is not the host's
 * TreeViewMgr, queries answer empty: no nodes, no rows, zero or kFalse. Changes then do nothing.
 */
#include "host/ui/treeview/ITreeViewController.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/treeview/TreeViewRows.h"

namespace host {

// The host's ITreeViewController (kTreeViewControllerImpl): the selection kept by the tree's
// rows (its host manager); without one the tree has nothing to select.
class TreeViewController final : public CPMUnknown<ITreeViewController> {
public:
    explicit TreeViewController(IPMUnknown* boss) : CPMUnknown<ITreeViewController>(boss) {}

    NodeIDList GetSelectedItems() const override
    {
        // The rows are looked up per call; no pointer to them outlives the call.
        const TreeViewRows* rows = FindTreeViewRows(this);
        return rows ? rows->GetSelectedItems() : NodeIDList();
    }
    std::vector<int32> GetSelectedRows() const override
    {
        const TreeViewRows* rows = FindTreeViewRows(this);
        return rows ? rows->GetSelectedRows() : std::vector<int32>();
    }
    int32 CountSelected() const override
    {
        const TreeViewRows* rows = FindTreeViewRows(this);
        return rows ? rows->CountSelected() : 0;
    }
    bool16 IsSelected(const NodeID& node) const override
    {
        const TreeViewRows* rows = FindTreeViewRows(this);
        // This groups as (rows && IsSelected) ? kTrue : kFalse, so missing rows give kFalse
        // without calling IsSelected.
        return rows && rows->IsSelected(node) ? kTrue : kFalse;
    }
    // invalidate and notify pass straight through; TreeViewRows decides what redrawing or
    // notifying they cause.
    void Select(const NodeID& node, bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->Select(node, invalidate, notify);
        }
    }
    void Deselect(const NodeID& node, bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->Deselect(node, invalidate, notify);
        }
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->DeselectAll(invalidate, notify);
        }
    }
    void SelectOnly(const NodeID& node, bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->SelectOnly(node, invalidate, notify);
        }
    }
    // The whole list goes to the rows in one call rather than node by node.
    void SetSelectedItems(const NodeIDList& nodes, bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->SetSelectedItems(nodes, invalidate, notify);
        }
    }
    void SelectAll(bool16 invalidate, bool16 notify) override
    {
        if (TreeViewRows* rows = FindTreeViewRows(this)) {
            rows->SelectAll(invalidate, notify);
        }
    }
};

HOST_REGISTER_IMPLEMENTATION(TreeViewController, kTreeViewControllerImpl);

}  // namespace host
