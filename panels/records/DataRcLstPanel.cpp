#include "bases/vlBaseWidgetObserver.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/DataFieldElement.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IConfigData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/datafiles/DataFileChoice.h"
#include "panels/records/DataRecordNodeIDClass.h"
#include "panels/records/IDataRcLstPanel.h"
#include "panels/records/IDataRecordListViewDataModel.h"
#include "panels/records/RecordRowNodes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using W = CvlBaseWidgetObserver;

// The record tree's parts that the panel works with; any may be null.
struct RecordTree {
    IControlView* mTree = nullptr;
    InterfacePtr<IDataRecordListViewDataModel> mModel;
    InterfacePtr<ITreeViewController> mController;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewHierarchyAdapter> mAdapter;

    explicit RecordTree(const IPMUnknown* panel)
        : mTree(W::FindWidget(panel, kVLRcLstTreeWidgetID)),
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

// Whether a field of the record holds the text in its value or, failing that, its label (a
// byte-wise, case-sensitive search); any field matches an empty text.
static bool recordMatches(const TF::Record* record, const std::string& text)
{
    if (record == nullptr) {
        return false;
    }
    for (TF::FieldBase* node : record->getDescendants()) {
        const auto* field = dynamic_cast<const TF::Field*>(node);
        if (field == nullptr) {
            continue;
        }
        if (text.empty() || field->getValue().find(text) != std::string::npos ||
            field->getLabel().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class DataRcLstPanel : public CPMUnknown<IDataRcLstPanel> {
public:
    explicit DataRcLstPanel(IPMUnknown* boss) : CPMUnknown<IDataRcLstPanel>(boss) {}

    void RefreshPanel() override
    {
        SyncFilterCheckBoxes();
        FillDataFileList();
        FillFormatList();
        RebuildRecordList();
    }

    void FillDataFileList() override
    {
        InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstDataFileWidgetID),
                                                  UseDefaultIID());
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!list || !data) {
            return;
        }
        list->Clear(kFalse, kFalse);
        for (PMString name : data->ListDataFiles()) {
            name.SetTranslatable(kFalse);
            list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
        }
        // Without a chosen file the list chooses the folder's first one by itself.
        const int32 index = data->GetDataFileIndex();
        if (index < list->Length()) {
            mChoosingFirstFile = data->GetDataFileName().IsEmpty();
            W::SelectDropDownItem(this, kVLRcLstDataFileWidgetID, index, kTrue, kTrue);
            mChoosingFirstFile = false;
        }
    }

    void SelectDataFile() override
    {
        InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstDataFileWidgetID),
                                                  UseDefaultIID());
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        const int32 index = W::GetDropDownSelection(this, kVLRcLstDataFileWidgetID);
        if (list && data && index >= 0) {
            if (mChoosingFirstFile) {
                ChooseFolderFirstDataFile(*data, list->GetString(index));
            } else {
                ChooseDataFileName(*data, list->GetString(index));
            }
        }
    }

    void FillFormatList() override
    {
        InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstFormatWidgetID),
                                                  UseDefaultIID());
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        InterfacePtr<IConfigData> config(workspace, UseDefaultIID());
        if (!list || !data) {
            return;
        }
        list->Clear(kFalse, kFalse);
        for (const TF::RecordSet* format : data->GetFormats()) {
            std::string label = format->getLabel();
            PMString shown = ConvertToPMString(label);
            if (label.empty()) {
                shown = config ? config->GetPropertyValue(format->getName())
                               : ConvertToPMString(format->getName());
            }
            shown.SetTranslatable(kFalse);
            list->AddString(shown, IStringListControlData::kEnd, kFalse, kFalse);
        }
        const int32 index = data->GetFormatIndex();
        if (index < list->Length()) {
            W::SelectDropDownItem(this, kVLRcLstFormatWidgetID, index, kTrue, kTrue);
        }
    }

    void SelectFormat() override
    {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!data) {
            return;
        }
        const TF::RecordSet* format =
            data->GetFormatAt(W::GetDropDownSelection(this, kVLRcLstFormatWidgetID));
        if (format != nullptr) {
            data->SetFormatName(ConvertToPMString(format->getName()));
        }
    }

    void RebuildRecordList() override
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

    void StoreSelectedRecords() override
    {
        RecordTree tree(this);
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!tree.mController || !data) {
            return;
        }
        std::vector<PMString> keys;
        if (tree.IsWhole() && tree.RowsAreTheRecords()) {
            // A row's key is its record's: no copy of every selected node.
            std::vector<int32> rows = tree.mController->GetSelectedRows();
            // Rows added behind the selection this panel stored last, which nobody changed
            // since: only their keys are handed over.
            const std::size_t stored = mStoredRows.size();
            const bool grown = stored > 0 && rows.size() > stored &&
                               data->GetSelectionStamp() == mStoredStamp &&
                               std::equal(mStoredRows.begin(), mStoredRows.end(), rows.begin());
            keys.reserve(rows.size() - (grown ? stored : 0));
            for (std::size_t i = grown ? stored : 0; i < rows.size(); ++i) {
                if (const TF::Record* record = tree.mModel->GetRecordAt(rows[i])) {
                    keys.push_back(ConvertToPMString(record->getName()));
                }
            }
            // Only rows whose every record was found are kept to be grown.
            const bool whole = keys.size() == rows.size() - (grown ? stored : 0);
            if (grown) {
                data->AddSelectedRecords(std::move(keys));
            } else {
                data->SetSelectedRecords(std::move(keys));
            }
            mStoredRows = whole ? std::move(rows) : std::vector<int32>();
            mStoredStamp = data->GetSelectionStamp();
            return;
        }
        mStoredRows.clear();
        for (const NodeID& node : tree.mController->GetSelectedItems()) {
            TreeNodePtr<DataRecordNodeIDClass> row(node);
            if (row) {
                keys.push_back(row->GetRecordKey());
            }
        }
        data->SetSelectedRecords(std::move(keys));
    }

    void ApplyFilterCheckBoxes() override
    {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!data) {
            return;
        }
        const bool groupA = IsChecked(kVLRcLstFilterGroupAWidgetID);
        const bool groupB = IsChecked(kVLRcLstFilterGroupBWidgetID);
        bool equal = IsChecked(kVLRcLstEqualBoxWidgetID);
        bool dataOnly = IsChecked(kVLRcLstDataOnlyBoxWidgetID);
        bool differ = IsChecked(kVLRcLstDifferBoxWidgetID);
        bool documentOnly = IsChecked(kVLRcLstDocumentOnlyBoxWidgetID);
        const bool ignoreMark = IsChecked(kVLRcLstIgnoreMarkBoxWidgetID);

        RecordFilterOptions options;
        options.passIgnoreMark = ignoreMark;
        options.dropIgnoreMark = !(ignoreMark && !(equal && dataOnly && differ && documentOnly));
        if (ignoreMark && !equal && !dataOnly && !differ && !documentOnly) {
            equal = dataOnly = differ = documentOnly = true;
        }
        options.stateMask = (groupA && equal ? 1u : 0u) | (groupB && dataOnly ? 2u : 0u) |
                            (groupA && documentOnly ? 4u : 0u) |
                            ((groupA || groupB) && differ ? 8u : 0u);
        data->SetFilterOptions(options);
    }

    void CheckAllFilterBoxes() override
    {
        for (WidgetID box :
             {kVLRcLstFilterGroupBWidgetID, kVLRcLstFilterGroupAWidgetID,
              kVLRcLstDataOnlyBoxWidgetID, kVLRcLstDifferBoxWidgetID, kVLRcLstEqualBoxWidgetID,
              kVLRcLstDocumentOnlyBoxWidgetID, kVLRcLstIgnoreMarkBoxWidgetID}) {
            Check(box);
        }
    }

    void FindNextRecord() override
    {
        InterfacePtr<ITextControlData> search(W::FindWidget(this, kVLRcLstSearchTextWidgetID),
                                              UseDefaultIID());
        PMString searchText = search ? search->GetString() : PMString();
        searchText.SetTranslatable(kFalse);
        const std::string text = ConvertToUtf8String(searchText);
        RecordTree tree(this);
        if (!tree.IsWhole()) {
            return;
        }
        UpdateRecordList();
        const NodeID root = tree.mAdapter->GetRootNode();
        const int32 rows = tree.mAdapter->GetNumChildren(root);
        const NodeIDList selected = tree.mController->GetSelectedItems();
        const int32 start =
            selected.empty() ? 0 : tree.mAdapter->GetChildIndex(root, selected.front()) + 1;
        if (start > rows) {
            return;
        }
        tree.mController->DeselectAll(kTrue, kTrue);
        for (int32 row = start; row < rows; ++row) {
            // Read again at every row: the deselection above may have changed the list.
            const NodeID node = tree.RowAt(row);
            TreeNodePtr<DataRecordNodeIDClass> rowNode(node);
            if (!rowNode ||
                !recordMatches(tree.mModel->GetRecordByKey(rowNode->GetRecordKey()), text)) {
                continue;
            }
            tree.mController->Select(node, kTrue, kTrue);
            tree.mManager->ScrollToNode(node, 2);
            tree.mTree->Invalidate();
            return;
        }
    }

    void ToggleSelectAllRecords() override
    {
        RecordTree tree(this);
        if (!tree.IsWhole()) {
            return;
        }
        UpdateRecordList();
        const NodeID root = tree.mAdapter->GetRootNode();
        const int32 rows = tree.mAdapter->GetNumChildren(root);
        // One change of selection either way, so the session hears of it once. The rows are the
        // root's children, all shown: every row is selected when as many nodes are.
        if (tree.mController->CountSelected() == rows) {
            tree.mController->DeselectAll(kTrue, kTrue);
            return;
        }
        // Rows of distinct nodes are selected as they are, without a node made for each.
        if (tree.RowsAreTheRecords() && tree.mModel->HasDistinctKeys()) {
            tree.mController->SelectAll(kTrue, kTrue);
            return;
        }
        NodeIDList nodes;
        nodes.reserve(static_cast<std::size_t>(rows));
        for (int32 row = 0; row < rows; ++row) {
            nodes.push_back(tree.RowAt(row));
        }
        tree.mController->SetSelectedItems(nodes, kTrue, kTrue);
    }

    void SelectRecordsByKeys(const std::vector<WideString>& keys) override
    {
        RecordTree tree(this);
        if (!tree.IsWhole()) {
            return;
        }
        UpdateRecordList();
        NodeIDList nodes;
        nodes.reserve(keys.size());
        for (const WideString& key : keys) {
            const int32 index = tree.mModel->IndexOfKey(PMString(key));
            if (index >= 0) {
                nodes.push_back(tree.RowAt(index));
            }
        }
        tree.mController->SetSelectedItems(nodes, kTrue, kTrue);
    }

    void MarkUnlistedRecordItems() override
    {
        const bool16 mark = IsChecked(kVLRcLstMarkUnlistedBoxWidgetID) ? kTrue : kFalse;
        InterfacePtr<IGraphicAttributeUtils> attributes(
            UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        if (!attributes) {
            return;
        }
        VL::ManagedDataFieldsUtils document;
        vlDataFieldsRcSet byRecord;
        for (const VL::DataFieldElement& element : document.GetAllElements()) {
            byRecord.Add(element);
        }
        UIDList items;
        byRecord.GetItemUIDs(items);
        if (SetAttribute(*attributes, mark, items) != kSuccess || !mark) {
            return;
        }
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!data) {
            return;
        }
        for (const TF::Record* record : data->GetRecords()) {
            const vlDataFieldsRC* group = byRecord.Find(record->getName());
            if (group == nullptr) {
                continue;
            }
            UIDList recordItems;
            group->GetItemUIDs(recordItems);
            if (SetAttribute(*attributes, kFalse, recordItems) != kSuccess) {
                return;
            }
        }
    }

    void ForgetRecords() override
    {
        mStale = false;
        mRowsStale = false;
        mStoredRows.clear();
        RecordTree tree(this);
        if (tree.mModel) {
            tree.mModel->Clear();
        }
    }

    void InvalidateRecordList() override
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

    void UpdateRecordList() override
    {
        if (mStale) {
            RebuildRecordList();
        } else if (mRowsStale) {
            RefreshRecordRows();
        }
    }

    void InvalidateRecordRows() override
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

    void FollowDocumentFields() override
    {
        if (FrontDocumentFields() != mFieldsFilled) {
            InvalidateRecordRows();
        }
    }

    void RefreshRecordRows() override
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

private:
    // What the rows were filled from, as far as the front document's data fields go: its
    // database and the count of changes to its XML elements then.
    struct DocumentFields {
        const IDataBase* mDataBase = nullptr;
        uint64 mChanges = 0;
        bool operator!=(const DocumentFields& other) const
        {
            return mDataBase != other.mDataBase || mChanges != other.mChanges;
        }
    };
    static DocumentFields FrontDocumentFields()
    {
        DocumentFields fields;
        fields.mDataBase = GetFrontDocumentRef().GetDataBase();
        if (fields.mDataBase != nullptr) {
            fields.mChanges = fields.mDataBase->GetClassChangeCount(kXMLElementBoss);
        }
        return fields;
    }

    bool IsChecked(WidgetID box) const
    {
        return W::GetTriStateControlData(this, box) == ITriStateControlData::kSelected;
    }
    void Check(WidgetID box)
    {
        W::SetTriStateControlData(this, box, ITriStateControlData::kSelected, kTrue, kFalse);
    }
    void Uncheck(WidgetID box)
    {
        W::SetTriStateControlData(this, box, ITriStateControlData::kUnselected, kTrue, kFalse);
    }

    // The filter boxes from the stored options; it only ever checks, except the ignore box.
    void SyncFilterCheckBoxes()
    {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!data) {
            return;
        }
        const RecordFilter filter = data->GetFilter();
        const uint32 mask = filter.stateMask;
        if ((mask & kStateMaskDataOnly) != 0) {
            Check(kVLRcLstDataOnlyBoxWidgetID);
            if (!IsChecked(kVLRcLstFilterGroupBWidgetID)) {
                Check(kVLRcLstFilterGroupBWidgetID);
            }
        }
        if ((mask & kStateMaskDifferent) != 0) {
            Check(kVLRcLstDifferBoxWidgetID);
            if (!IsChecked(kVLRcLstFilterGroupAWidgetID) &&
                !IsChecked(kVLRcLstFilterGroupBWidgetID)) {
                Check(kVLRcLstFilterGroupAWidgetID);
            }
        }
        if ((mask & kStateMaskEqual) != 0) {
            Check(kVLRcLstEqualBoxWidgetID);
            if (!IsChecked(kVLRcLstFilterGroupAWidgetID)) {
                Check(kVLRcLstFilterGroupAWidgetID);
            }
        }
        if ((mask & kStateMaskDocumentOnly) != 0) {
            Check(kVLRcLstDocumentOnlyBoxWidgetID);
            if (!IsChecked(kVLRcLstFilterGroupAWidgetID)) {
                Check(kVLRcLstFilterGroupAWidgetID);
            }
        }
        const bool pass = filter.passIgnoreMark;
        const bool drop = filter.dropIgnoreMark;
        if (pass && !drop) {
            Check(kVLRcLstIgnoreMarkBoxWidgetID);
        } else if (!pass && drop) {
            Uncheck(kVLRcLstIgnoreMarkBoxWidgetID);
        } else if (pass && drop) {
            for (WidgetID box :
                 {kVLRcLstDataOnlyBoxWidgetID, kVLRcLstDifferBoxWidgetID, kVLRcLstEqualBoxWidgetID,
                  kVLRcLstDocumentOnlyBoxWidgetID, kVLRcLstIgnoreMarkBoxWidgetID}) {
                Check(box);
            }
        }
    }

    static ErrorCode SetAttribute(IGraphicAttributeUtils& attributes, bool16 value,
                                  const UIDList& items)
    {
        if (items.IsEmpty()) {
            return kSuccess;
        }
        InterfacePtr<ICommand> command(
            attributes.CreateNonprintingCommand(value, &items, kTrue, kTrue));
        return command ? CmdUtils::ProcessCommand(command) : kFailure;
    }

    // The list shows records older than the session's: rebuilt at the next UpdateRecordList.
    bool mStale = false;
    // The rows may show the document's data fields or the selection as they were: filled
    // again at the next UpdateRecordList.
    bool mRowsStale = false;
    // The front document's data fields as they were when the rows were filled last.
    DocumentFields mFieldsFilled;
    // What the tree's row nodes were made of at the last rebuild.
    RecordRowNodes mRowNodes;
    // The selected rows whose keys this panel stored last, in selection order, and the session's
    // selection stamp after it did (empty when a row had no record or the rows were rebuilt).
    std::vector<int32> mStoredRows;
    uint32 mStoredStamp = 0;
    // Set while the data file list selects the folder's first file by itself: its load failure
    // names the file as the list's choice.
    bool mChoosingFirstFile = false;
};

CREATE_PMINTERFACE(DataRcLstPanel, kDataRcLstPanelImpl);
