#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

class IControlView;

// The parts of the data field list's tree that its panel and actions work with, found below an
// owner (the panel, its view or its observer); any may be null.
struct DataFieldTree {
    IControlView* mTree = nullptr;
    InterfacePtr<IDataFieldListViewDataModel> mModel;
    InterfacePtr<ITreeViewController> mController;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewHierarchyAdapter> mAdapter;

    explicit DataFieldTree(const IPMUnknown* owner);
    bool IsWhole() const { return mModel && mController && mManager && mAdapter; }

    // The node of the object at the path, reached down from the root through the model's
    // parents and indexes; the invalid node when the path leads nowhere in the list.
    NodeID FindNodeOfPath(const PMString& path) const;
};

// Shows the fields of the record selected in the record list (none unless exactly one is
// selected), with every field set of the first level expanded. The front document's grouping of
// data fields is dropped first, so the marks follow the document as it is now. Nothing changes
// without the tree or the workspace's format definition.
void RebuildDataFieldList(const IPMUnknown* owner);
// Makes the model forget its record without rebuilding the rows (the panel is being hidden).
void ForgetDataFieldList(const IPMUnknown* owner);
