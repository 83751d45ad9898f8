#include "panels/fields/DataFieldTree.h"

#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/IFormatDefData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

#include <vector>

DataFieldTree::DataFieldTree(const IPMUnknown* owner)
    : mOwner(owner),
      mTree(CvlBaseWidgetObserver::FindWidget(owner, kVLDtFldLstTreeWidgetID)),
      mModel(mTree, UseDefaultIID()),
      mController(mTree, UseDefaultIID()),
      mManager(mTree, UseDefaultIID()),
      mAdapter(mTree, UseDefaultIID())
{}

NodeID DataFieldTree::FindNodeOfPath(const PMString& path) const
{
    if (!IsWhole() || path.empty()) {
        return kInvalidNodeID;
    }
    if (mModel->IsStale()) {
        UpdateDataFieldList(mOwner);
    }
    // The steps from the path up to the record, then down again child by child.
    std::vector<PMString> steps;
    PMString step = path;
    const PMString root = mModel->GetRootPath();
    while (step != root) {
        steps.push_back(step);
        TF::FieldBase* parent = mModel->GetParent(step);
        if (parent == nullptr) {
            return kInvalidNodeID;
        }
        step = ConvertToPMString(parent->getPathString());
    }
    NodeID node = mAdapter->GetRootNode();
    PMString parentPath = root;
    for (auto it = steps.rbegin(); it != steps.rend() && node.IsValid(); ++it) {
        const int32 index = mModel->GetChildIndex(parentPath, *it);
        node = index >= 0 ? mAdapter->GetNthChild(node, index) : kInvalidNodeID;
        parentPath = *it;
    }
    return node;
}

// Expands every set of the first level that has children. The tree keeps the expansion of the
// rows it walked again, so the sets are first looked for along the rows (each first-level row
// in the order of the root's children): a set whose children are shown below it is left as it
// is, as asking the tree about a node would make it index every row.
static void expandFirstLevel(DataFieldTree& tree)
{
    ITreeViewMgr& manager = *tree.mManager;
    const NodeID root = tree.mAdapter->GetRootNode();
    int32 rows = manager.GetRowCount();
    const bool rootShown = rows > 0 && manager.GetRowNode(0) == root;
    const int32 firstLevel = rows > 0 ? manager.GetRowDepth(0) + (rootShown ? 1 : 0) : 0;
    int32 row = rootShown ? 1 : 0;
    const int32 count = tree.mAdapter->GetNumChildren(root);
    for (int32 i = 0; i < count; ++i) {
        const NodeID child = tree.mAdapter->GetNthChild(root, i);
        if (!child.IsValid()) {
            continue;
        }
        while (row < rows && manager.GetRowDepth(row) != firstLevel) {
            ++row;
        }
        const bool found = row < rows && manager.GetRowNode(row) == child;
        const bool expanded = found && row + 1 < rows && manager.GetRowDepth(row + 1) > firstLevel;
        if (!expanded && tree.mAdapter->GetNumChildren(child) > 0) {
            manager.ExpandNode(child);
            rows = manager.GetRowCount();
        }
        if (found) {
            ++row;
        }
    }
}

void RebuildDataFieldList(const IPMUnknown* owner)
{
    DataFieldTree tree(owner);
    // A stale model may have forgotten its record, while the tree still shows its rows.
    const bool stale = tree.mModel && tree.mModel->IsStale();
    if (tree.mModel) {
        tree.mModel->SetStale(false);
    }
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    InterfacePtr<IFormatDefData> formats(workspace, UseDefaultIID());
    if (!tree.mTree || !tree.mModel || !tree.mManager || !tree.mAdapter || !data || !formats) {
        return;
    }
    if (TF::Record* record = data->GetSoleSelectedRecord()) {
        tree.mModel->SetRoot(record, formats->FindFormat(record->getFormatRef()), 0);
    } else if (stale || tree.mAdapter->GetNumChildren(tree.mAdapter->GetRootNode()) > 0) {
        tree.mModel->SetRoot(nullptr, nullptr, 0);
    } else {
        return;
    }
    tree.mManager->ClearTree(/*invalidate=*/kFalse);
    tree.mManager->ChangeRoot(/*invalidate=*/kTrue);
    expandFirstLevel(tree);
}

void ForgetDataFieldList(const IPMUnknown* owner)
{
    DataFieldTree tree(owner);
    if (tree.mModel) {
        tree.mModel->SetStale(false);
        tree.mModel->SetRoot(nullptr, nullptr, 0);
    }
}

void InvalidateDataFieldList(const IPMUnknown* owner, bool forgetRecord)
{
    DataFieldTree tree(owner);
    if (!tree.mModel) {
        return;
    }
    if (forgetRecord) {
        tree.mModel->SetRoot(nullptr, nullptr, 0);
    }
    if (tree.mModel->IsStale()) {
        return;
    }
    tree.mModel->SetStale(true);
    InterfacePtr<ISubject> subject(owner, UseDefaultIID());
    if (subject) {
        subject->Change(kVLDataFieldListStaleMessage, IID_IDATAFIELDLISTVIEWDATAMODEL, nullptr);
    }
}

void InvalidateDataFieldMarks(const IPMUnknown* owner)
{
    DataFieldTree tree(owner);
    if (tree.mModel && !tree.mModel->GetRootPath().empty()) {
        InvalidateDataFieldList(owner, /*forgetRecord=*/false);
    }
}

void UpdateDataFieldList(const IPMUnknown* owner)
{
    DataFieldTree tree(owner);
    if (tree.mModel && tree.mModel->IsStale()) {
        RebuildDataFieldList(owner);
    }
}
