#include "panels/records/DataRcLstPanel.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/records/RecordTree.h"

#include <utility>

void DataRcLstPanel::RefreshPanel()
{
    SyncFilterCheckBoxes();
    FillDataFileList();
    FillFormatList();
    RebuildRecordList();
}

void DataRcLstPanel::RebuildRecordList()
{
    mStale = false;
    mRowsStale = false;
    mFieldsFilled = FrontDocumentFields();
    // The rows may stand for other records now.
    mStoredRows.clear();
    RecordTree tree(this);
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (data && tree.mModel) {
        tree.mModel->SetRecords(data->GetFormatName(), data->GetRecords());
    }
    if (tree.mTree && tree.mModel && tree.mManager) {
        // Rows of the same records (a reload, a check) keep their nodes: walking every
        // record again would change none of them, only how the rows look.
        RecordRowNodes nodes = RecordRowNodes::Of(*tree.mModel);
        if (nodes == mRowNodes && nodes.GetRowCount() > 0 && tree.mManager->GetRowCount() > 0) {
            tree.mManager->RemakeRows(kTrue);
        } else {
            tree.mManager->ClearTree(kFalse);
            tree.mManager->ChangeRoot(kTrue);
        }
        mRowNodes = std::move(nodes);
    }
    if (IsChecked(kVLRcLstMarkUnlistedBoxWidgetID)) {
        MarkUnlistedRecordItems();
    }
}

void DataRcLstPanel::ForgetRecords()
{
    mStale = false;
    mRowsStale = false;
    mStoredRows.clear();
    RecordTree tree(this);
    if (tree.mModel) {
        tree.mModel->Clear();
    }
}

void DataRcLstPanel::InvalidateRecordList()
{
    if (mStale) {
        return;
    }
    mStale = true;
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject) {
        subject->Change(kVLRecordListStaleMessage, IID_IDATARCLSTPANEL, this);
    }
}

void DataRcLstPanel::UpdateRecordList()
{
    if (mStale) {
        RebuildRecordList();
    } else if (mRowsStale) {
        RefreshRecordRows();
    }
}

void DataRcLstPanel::InvalidateRecordRows()
{
    if (mStale || mRowsStale) {
        return;
    }
    mRowsStale = true;
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject) {
        subject->Change(kVLRecordListStaleMessage, IID_IDATARCLSTPANEL, this);
    }
}

void DataRcLstPanel::FollowDocumentFields()
{
    if (FrontDocumentFields() != mFieldsFilled) {
        InvalidateRecordRows();
    }
}

void DataRcLstPanel::RefreshRecordRows()
{
    mRowsStale = false;
    mFieldsFilled = FrontDocumentFields();
    RecordTree tree(this);
    if (!tree.IsWhole() || !tree.RowsAreTheRecords()) {
        RebuildRecordList();
        return;
    }
    // The tree's children are the row widgets it has made, each with its node.
    InterfacePtr<IPanelControlData> rows(tree.mTree, UseDefaultIID());
    InterfacePtr<ITreeViewWidgetMgr> widgets(tree.mTree, UseDefaultIID());
    if (!rows || !widgets) {
        return;
    }
    for (int32 i = 0; i < rows->Length(); ++i) {
        IControlView* row = rows->GetWidget(i);
        InterfacePtr<ITreeNodeIDData> node(row, UseDefaultIID());
        InterfacePtr<IPanelControlData> rowWidgets(row, UseDefaultIID());
        if (node && rowWidgets) {
            (void)widgets->ApplyDataToWidget(node->Get(), rowWidgets,
                                             ITreeViewWidgetMgr::kRowMadeMessage);
        }
    }
    // Page items bound since belong to listed records or not, as after a rebuild.
    if (IsChecked(kVLRcLstMarkUnlistedBoxWidgetID)) {
        MarkUnlistedRecordItems();
    }
}

DataRcLstPanel::DocumentFields DataRcLstPanel::FrontDocumentFields()
{
    DocumentFields fields;
    fields.mDataBase = GetFrontDocumentRef().GetDataBase();
    if (fields.mDataBase != nullptr) {
        fields.mGeneration = VL::DataFieldElementIndex::OfFrontDocument().GetRecordKeysGeneration();
    }
    return fields;
}

CREATE_PMINTERFACE(DataRcLstPanel, kDataRcLstPanelImpl);
