#pragma once

#include "bases/vlBaseWidgetObserver.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/records/IDataRecordListViewDataModel.h"
#include "resources/VLID.h"

// The record tree's parts that the panel works with; any may be null.
struct RecordTree {
    IControlView* mTree = nullptr;
    InterfacePtr<IDataRecordListViewDataModel> mModel;
    InterfacePtr<ITreeViewController> mController;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewHierarchyAdapter> mAdapter;

    explicit RecordTree(const IPMUnknown* panel)
        : mTree(CvlBaseWidgetObserver::FindWidget(panel, kVLRcLstTreeWidgetID)),
          mModel(mTree, UseDefaultIID()),
          mController(mTree, UseDefaultIID()),
          mManager(mTree, UseDefaultIID()),
          mAdapter(mTree, UseDefaultIID())
    {}
    bool IsWhole() const { return mModel && mController && mManager && mAdapter; }
    // The row node of the record at the model's index (invalid when there is none).
    NodeID RowAt(int32 index) const
    {
        return mAdapter->GetNthChild(mAdapter->GetRootNode(), index);
    }
    // Whether the rows are the model's records, row n record n, as the last rebuild made them
    // (not after the model was emptied, nor with a row left out for a missing record).
    bool RowsAreTheRecords() const
    {
        const int32 records = mModel->GetRecordCount();
        return mManager->GetRowCount() == records &&
               mAdapter->GetNumChildren(mAdapter->GetRootNode()) == records;
    }
};
