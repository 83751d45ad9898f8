#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"

class IControlView;

// The parts of the format field list's tree that its observers work with, found below an owner
// (the panel boss or one of its observers); any may be null.
struct FormatFieldTree {
    IControlView* mTree = nullptr;
    InterfacePtr<IFmtFldLstViewDataModel> mModel;
    InterfacePtr<ITreeViewController> mController;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewHierarchyAdapter> mAdapter;

    explicit FormatFieldTree(const IPMUnknown* owner);
    bool IsWhole() const { return mModel && mController && mManager && mAdapter; }

    // The node of the entry at the path, reached down from the root: the root node for the root
    // path, else the child at the model's index below the parent path's node; the invalid node
    // where an index is -1 or a parent has no node.
    NodeID FindFieldNode(const PMString& path) const;
    // Gives the model the root entry (null for none), clears the tree without drawing and
    // builds it again from the new root, expanding every child of the root that has children.
    void Rebuild(TF::FormatBase* root) const;
};
