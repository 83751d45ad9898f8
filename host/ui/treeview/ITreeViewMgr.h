#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/treeview/NodeIDClass.h"

class IControlView;

// The rows of a tree view, on the tree widget's boss (see kTreeViewWidgetBoss). The host makes
// one row (a boss from the style's row view, ITreeViewWidgetMgr) per shown node, in display
// order: the root when the tree's view resource shows it, then, depth first, the root's
// children and the children of every expanded node. A new tree has no rows until its first
// ChangeRoot.
//
// Making a row: the row gets its node (ITreeNodeIDData), its frame (below the row before it,
// GetNodeWidgetHeight high, as wide as the tree or its row view) and its place in the tree;
// it is highlighted when its node is selected; then ApplyDataToWidget fills it; then the
// observers of the row and of every widget in it attach (IObserver::AutoAttach). Removing a row
// detaches them first (AutoDetach).
//
// Node identity: the host walks only down from the root through the adapter (root, child count,
// nth child), over the nodes it shows, and never asks for parents. A node is the same node when
// it has the same type and Compare answers 0: a rebuild looks for each selected or expanded node
// among the new children of the node that took its parent's place (the roots take each other's
// place), so selection and expansion follow nodes that still exist, silently. A node equal to
// one of its ancestors gets a row but is never expanded, so a loop in the plug-in's data cannot
// make the walk recurse. Two children of one parent that compare equal name one row twice (the
// selection, expansion and the plug-in's look-ups cannot tell them apart): each walk reports the
// first such pair of a parent to the session's failure handler (IDialogUsers::ReportFailure),
// else as a problem of the object model, and makes the rows all the same. Up to 500 children
// are compared pair by pair, more each with the next one only, so long lists stay linear. Tree
// state is not persisted.
//
// Calls that change rows are ignored while the tree is making rows (from ApplyDataToWidget or
// an observer's AutoAttach).
class ITreeViewMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWMGR;

    // Removes every row (detaching its observers); the tree keeps its root, its selection and
    // which nodes are expanded, and shows nothing until ChangeRoot.
    virtual void ClearTree(bool16 invalidate = kTrue) = 0;
    // Rebuilds every row from the adapter's current root (see above); selected and expanded
    // nodes that still exist stay so, others are dropped, and nothing is broadcast.
    virtual void ChangeRoot(bool16 invalidate = kTrue) = 0;
    // Makes the rows' widgets anew over the nodes the tree holds, as ChangeRoot would when every
    // node stayed: the made rows are removed, the rows in view made and filled again; nodes,
    // selection and expansion stay, and nothing is broadcast. For a plug-in whose nodes are the
    // same but whose rows look different. Nothing while the tree is cleared.
    virtual void RemakeRows(bool16 invalidate = kTrue) = 0;

    // Shows the node's children below its row, collapsed (one level). Nothing for a node
    // without a row, one already expanded or one equal to an ancestor. While the tree is cleared
    // it only marks the node, whose children come with the next ChangeRoot.
    virtual void ExpandNode(const NodeID& node) = 0;
    // Removes the rows below the node and forgets their expansion; selected nodes among them
    // are deselected with one notified change.
    virtual void CollapseNode(const NodeID& node) = 0;
    virtual bool16 IsExpanded(const NodeID& node) const = 0;

    // Scrolls the node's row into view at a position (the plug-in passes 2); recorded.
    virtual void ScrollToNode(const NodeID& node, int32 position) = 0;
    // The last node scrolled to (the invalid node when none) and its position.
    virtual NodeID GetScrolledNode(int32* position = nullptr) const = 0;

    // The row of the node, with a reference for the caller; null when it has none.
    virtual IControlView* QueryWidgetFromNode(const NodeID& node) const = 0;

    // The rows in display order: how many, and each one's node, depth (0 for the first shown
    // level) and widget (borrowed; null outside the range).
    virtual int32 GetRowCount() const = 0;
    virtual NodeID GetRowNode(int32 row) const = 0;
    virtual int32 GetRowDepth(int32 row) const = 0;
    virtual IControlView* GetRowWidget(int32 row) const = 0;
};
