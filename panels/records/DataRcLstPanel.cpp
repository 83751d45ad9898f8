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
#include "panels/records/DataRecordNodeIDClass.h"
#include "panels/records/RecordTree.h"

#include <cstddef>
#include <set>
#include <string>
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
    mStaleRowKeys.clear();
    mFieldsMoved = false;
    ++mListedStamp;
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
    mStaleRowKeys.clear();
    ++mListedStamp;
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
    BroadcastStale();
}

void DataRcLstPanel::BroadcastStale()
{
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
    } else if (mFieldsMoved || !mStaleRowKeys.empty()) {
        RefreshRowsOfStaleKeys();
    }
}

void DataRcLstPanel::InvalidateRecordRows()
{
    if (mStale || mRowsStale) {
        return;
    }
    mRowsStale = true;
    // A broadcast is pending already when some records' rows were out of date.
    if (mStaleRowKeys.empty() && !mFieldsMoved) {
        BroadcastStale();
    }
    mStaleRowKeys.clear();
    mFieldsMoved = false;
}

void DataRcLstPanel::InvalidateRecordRowsOf(const std::vector<std::string>& keys)
{
    if (mStale || mRowsStale || keys.empty()) {
        return;
    }
    const bool pending = !mStaleRowKeys.empty() || mFieldsMoved;
    mStaleRowKeys.insert(keys.begin(), keys.end());
    if (!pending) {
        BroadcastStale();
    }
}

void DataRcLstPanel::RefreshRowsOfStaleKeys()
{
    const bool fieldsMoved = mFieldsMoved;
    if (fieldsMoved && !AddRecordsOfMovedFields()) {
        RefreshRecordRows();
        return;
    }
    std::set<std::string> keys;
    keys.swap(mStaleRowKeys);
    RecordTree tree(this);
    if (!tree.IsWhole() || !tree.RowsAreTheRecords()) {
        RebuildRecordList();
        return;
    }
    InterfacePtr<IPanelControlData> rows(tree.mTree, UseDefaultIID());
    InterfacePtr<ITreeViewWidgetMgr> widgets(tree.mTree, UseDefaultIID());
    if (!rows || !widgets) {
        return;
    }
    const auto refill = [&](IControlView* row) {
        InterfacePtr<ITreeNodeIDData> node(row, UseDefaultIID());
        InterfacePtr<IPanelControlData> rowWidgets(row, UseDefaultIID());
        if (node && rowWidgets) {
            (void)widgets->ApplyDataToWidget(node->Get(), rowWidgets,
                                             ITreeViewWidgetMgr::kRowMadeMessage);
        }
    };
    // Fewer records than rows made (an edit, a toggle): each record's row, found by its key.
    // The tree makes a row it is asked for, so more records than that (every record's mark
    // toggled at once) are looked for among the rows it has made instead: asking for each would
    // make a row for every record, and each later refill of the rows would pay for them all.
    if (keys.size() < static_cast<std::size_t>(rows->Length())) {
        for (const std::string& key : keys) {
            const int32 index = tree.mModel->IndexOfKey(PMString(key));
            if (index >= 0) {
                InterfacePtr<IControlView> row(
                    tree.mManager->QueryWidgetFromNode(tree.RowAt(index)));
                refill(row.get());
            }
        }
    } else {
        for (int32 i = 0; i < rows->Length(); ++i) {
            IControlView* row = rows->GetWidget(i);
            InterfacePtr<ITreeNodeIDData> node(row, UseDefaultIID());
            const NodeID id = node ? node->Get() : NodeID();
            TreeNodePtr<DataRecordNodeIDClass> record(id);
            if (record && keys.count(record->GetRecordKey().GetUTF8Ref()) != 0) {
                refill(row);
            }
        }
    }
    // Page items bound since belong to listed records or not, as after a rebuild.
    if (fieldsMoved && IsChecked(kVLRcLstMarkUnlistedBoxWidgetID)) {
        MarkUnlistedRecordItems();
    }
}

bool DataRcLstPanel::AddRecordsOfMovedFields()
{
    mFieldsMoved = false;
    const DocumentFields now = FrontDocumentFields();
    if (now.mDataBase == nullptr || now.mDataBase != mFieldsFilled.mDataBase) {
        return false;
    }
    const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
    // Read whole since, the index names only the keys it read, not those gone.
    if (index.GetWholeReadSerial() > mFieldsFilled.mGeneration) {
        return false;
    }
    const std::vector<std::string> keys =
        index.FindRecordKeysChangedSince(mFieldsFilled.mGeneration);
    if (keys.empty()) {
        return false;
    }
    mStaleRowKeys.insert(keys.begin(), keys.end());
    mFieldsFilled = now;
    return true;
}

void DataRcLstPanel::FollowDocumentFields()
{
    // Rows already waiting to be filled again learn nothing from the index: it is not brought up
    // to date after each of a long action's commands (a grid placing's thousands), only when
    // the rows are filled.
    if (mStale || mRowsStale || mFieldsMoved) {
        return;
    }
    if (FrontDocumentFields() != mFieldsFilled) {
        mFieldsMoved = true;
        // A broadcast is pending already when some records' rows were out of date.
        if (mStaleRowKeys.empty()) {
            BroadcastStale();
        }
    }
}

void DataRcLstPanel::RefreshRecordRows()
{
    mRowsStale = false;
    mStaleRowKeys.clear();
    mFieldsMoved = false;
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
