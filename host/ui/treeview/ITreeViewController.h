#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/treeview/NodeIDClass.h"

#include <vector>

// The selection of a tree view, on the tree widget's boss: an ordered list of nodes that have
// rows (or had them before ITreeViewMgr::ClearTree), in the order they were selected. A
// selected row is highlighted (IControlView::SetHighlighted).
//
// A notified change broadcasts kTreeSelectionChangedMessage on the tree's subject (protocol
// IID_ITREEVIEWCONTROLLER, changed by this interface), once per call and only when the
// selection really changed. Rebuilding the rows (ITreeViewMgr) keeps the nodes that still have
// rows, silently. Observers hear the change synchronously and may change the selection or
// rebuild the tree again from inside.
class ITreeViewController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWCONTROLLER;

    // The selected nodes in selection order.
    virtual NodeIDList GetSelectedItems() const = 0;
    // The rows of the selected nodes in selection order, numbered as ITreeViewMgr numbers its
    // rows (the rows before a ClearTree while the tree is cleared): for a plug-in that finds a
    // row's data by its place, without a copy of every selected node.
    virtual std::vector<int32> GetSelectedRows() const = 0;
    virtual int32 CountSelected() const = 0;
    virtual bool16 IsSelected(const NodeID& node) const = 0;

    // Adds the node at the end of the selection; nothing for a node without a row (the
    // invalid node, a hidden root, a node below a collapsed row) or one already selected.
    virtual void Select(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // Makes the node the only selected one (one broadcast at most); nothing for a node without
    // a row.
    virtual void SelectOnly(const NodeID& node, bool16 invalidate = kTrue,
                            bool16 notify = kTrue) = 0;
    // Makes the nodes that have rows the selection, in the given order (a node given twice
    // counts once): one change, broadcast at most once, however many nodes it selects.
    virtual void SetSelectedItems(const NodeIDList& nodes, bool16 invalidate = kTrue,
                                  bool16 notify = kTrue) = 0;
    // Makes every row the selection, in display order: one change, as SetSelectedItems of every
    // row's node. Nothing while the tree is cleared.
    virtual void SelectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
};
