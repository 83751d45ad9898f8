#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

class IControlView;

// The message of a data field list whose rows are out of date: broadcast on the panel's own
// subject (protocol IID_IDATAFIELDLISTVIEWDATAMODEL), heard lazily by the panel's observer.
constexpr ClassID kVLDataFieldListStaleMessage{kVLPrefix + 0x3E1};

// The parts of the data field list's tree that its panel and actions work with, found below an
// owner (the panel, its view or its observer); any may be null.
struct DataFieldTree {
    const IPMUnknown* mOwner = nullptr;
    IControlView* mTree = nullptr;
    InterfacePtr<IDataFieldListViewDataModel> mModel;
    InterfacePtr<ITreeViewController> mController;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewHierarchyAdapter> mAdapter;

    explicit DataFieldTree(const IPMUnknown* owner);
    bool IsWhole() const { return mModel && mController && mManager && mAdapter; }

    // The node of the object at the path, reached down from the root through the model's
    // parents and indexes (the list rebuilt first when it is out of date); the invalid node
    // when the path leads nowhere in the list.
    NodeID FindNodeOfPath(const PMString& path) const;
};

// Shows the fields of the record selected in the record list (none unless exactly one is
// selected), with every field set of the first level expanded. The front document's grouping of
// data fields is dropped first, so the marks follow the document as it is now. Nothing changes
// without the tree or the workspace's format definition.
void RebuildDataFieldList(const IPMUnknown* owner);
// Makes the model forget its record without rebuilding the rows (the panel is being hidden).
void ForgetDataFieldList(const IPMUnknown* owner);
// Marks the list out of date and on the first mark since the last rebuild broadcasts
// kVLDataFieldListStaleMessage on the owner's subject, so that the panel's lazy observer rebuilds
// the list once when the host delivers deferred updates, however many changes came before. With
// `forgetRecord` (the data may go before the rebuild) the model lets go of its record now.
void InvalidateDataFieldList(const IPMUnknown* owner, bool forgetRecord);
// The same for a change that only its marks and colours follow (the layout selection): only
// while the list shows a record; a list without one has nothing that depends on it.
void InvalidateDataFieldMarks(const IPMUnknown* owner);
// Rebuilds the list (RebuildDataFieldList) when it is out of date; nothing otherwise.
void UpdateDataFieldList(const IPMUnknown* owner);
