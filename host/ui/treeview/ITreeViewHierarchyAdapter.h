#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"

// The plug-in's description of the nodes of a tree view, on the tree widget's boss. The host
// walks it only downwards: the root, then for each node it shows expanded its child count and
// each child by index (see ITreeViewMgr); it never asks for parents while it makes rows. Any
// answer may be the invalid node: an invalid root makes an empty tree, an invalid child gives
// no row.
class ITreeViewHierarchyAdapter : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWHIERARCHYADAPTER;

    virtual NodeID GetRootNode() const = 0;
    // The invalid node for the root or an unknown node.
    virtual NodeID GetParentNode(const NodeID& node) const = 0;
    virtual int32 GetNumChildren(const NodeID& node) const = 0;
    // Whether a dragged row may be dropped on the row of the parent's n-th child: the host asks
    // it for the row under the drop point and refuses the drop when it answers false (a drop
    // below every row is not asked about). Lists that take no drops answer false.
    virtual bool16 AcceptsDropOnChild(const NodeID& parent, int32 n) const = 0;
    virtual NodeID GetNthChild(const NodeID& parent, int32 n) const = 0;
    // -1 when the child is not one of the parent's.
    virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
    // A node of the adapter's type that names no particular node.
    virtual NodeID GetGenericNodeID() const = 0;
    // Called by the host before each rebuild of the rows (ITreeViewMgr::ChangeRoot), so that an
    // adapter can drop what it keeps between two rebuilds; most keep nothing.
    virtual void RowsWillChange() {}
};
