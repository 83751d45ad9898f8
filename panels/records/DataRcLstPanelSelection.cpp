#include "panels/records/DataRcLstPanel.h"

#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/records/DataRecordNodeIDClass.h"
#include "panels/records/RecordTree.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using W = CvlBaseWidgetObserver;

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

void DataRcLstPanel::StoreSelectedRecords()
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

void DataRcLstPanel::FindNextRecord()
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

void DataRcLstPanel::ToggleSelectAllRecords()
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

void DataRcLstPanel::SelectRecordsByKeys(const std::vector<WideString>& keys)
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
