// The selection half of TreeViewRows (see ITreeViewController for the rules).
#include "host/ui/treeview/TreeViewRows.h"

#include "host/core/notification/ISubject.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/ITreeViewController.h"

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <utility>

namespace host {

NodeIDList TreeViewRows::GetSelectedItems() const
{
    NodeIDList nodes;
    nodes.reserve(mSelection.size());
    for (int32 entry : mSelection) {
        nodes.push_back(mEntries[entry].mNode);
    }
    return nodes;
}

std::vector<int32> TreeViewRows::GetSelectedRows() const
{
    std::vector<int32> rows;
    rows.reserve(mSelection.size());
    for (int32 entry : mSelection) {
        rows.push_back(entry - FirstShown());
    }
    return rows;
}

bool TreeViewRows::IsSelected(const NodeID& node) const
{
    // Only shown entries are ever selected; any of the node's entries may be the selected one.
    if (FindEntry(node) < 0) {
        return false;
    }
    const auto range = mIndex.equal_range(HashOfNode(node));
    return std::any_of(range.first, range.second, [&](const auto& indexed) {
        const Entry& entry = mEntries[indexed.second];
        return entry.mSelected && entry.mNode == node;
    });
}

void TreeViewRows::SetHighlighted(int32 entry, bool highlighted)
{
    mEntries[entry].mSelected = highlighted;
    if (IControlView* row = mEntries[entry].mRow.get()) {
        row->SetHighlighted(highlighted ? kTrue : kFalse);
    }
}

bool TreeViewRows::Select(const NodeID& node, bool16 invalidate, bool16 notify)
{
    const int32 entry = FindEntry(node);
    if (entry < 0 || mEntries[entry].mSelected) {
        return false;
    }
    mSelection.push_back(entry);
    SetHighlighted(entry, true);
    Notify(invalidate, notify);
    return true;
}

bool TreeViewRows::Deselect(const NodeID& node, bool16 invalidate, bool16 notify)
{
    const auto found = std::find_if(mSelection.begin(), mSelection.end(),
                                    [&](int32 entry) { return mEntries[entry].mNode == node; });
    if (found == mSelection.end()) {
        return false;
    }
    const int32 entry = *found;
    mSelection.erase(found);
    SetHighlighted(entry, false);
    Notify(invalidate, notify);
    return true;
}

bool TreeViewRows::DeselectAll(bool16 invalidate, bool16 notify)
{
    if (mSelection.empty()) {
        return false;
    }
    std::vector<int32> selection;
    selection.swap(mSelection);
    for (int32 entry : selection) {
        SetHighlighted(entry, false);
    }
    Notify(invalidate, notify);
    return true;
}

bool TreeViewRows::SelectOnly(const NodeID& node, bool16 invalidate, bool16 notify)
{
    const int32 entry = FindEntry(node);
    if (entry < 0 || (mSelection.size() == 1 && mSelection[0] == entry)) {
        return false;
    }
    std::vector<int32> selection;
    selection.swap(mSelection);
    for (int32 was : selection) {
        SetHighlighted(was, false);
    }
    mSelection.push_back(entry);
    SetHighlighted(entry, true);
    Notify(invalidate, notify);
    return true;
}

bool TreeViewRows::SetSelectedItems(const NodeIDList& nodes, bool16 invalidate, bool16 notify)
{
    std::vector<int32> selection;
    selection.reserve(nodes.size());
    std::vector<bool> taken(mEntries.size(), false);
    for (const NodeID& node : nodes) {
        const int32 entry = FindEntry(node);
        if (entry >= 0 && !taken[entry]) {
            taken[entry] = true;
            selection.push_back(entry);
        }
    }
    return ReplaceSelection(std::move(selection), invalidate, notify);
}

bool TreeViewRows::SelectAll(bool16 invalidate, bool16 notify)
{
    if (mCleared) {
        return false;
    }
    std::vector<int32> selection;
    const auto count = static_cast<int32>(mEntries.size());
    selection.reserve(static_cast<std::size_t>(std::max(count - FirstShown(), 0)));
    for (int32 entry = FirstShown(); entry < count; ++entry) {
        selection.push_back(entry);
    }
    return ReplaceSelection(std::move(selection), invalidate, notify);
}

bool TreeViewRows::ReplaceSelection(std::vector<int32> selection, bool16 invalidate, bool16 notify)
{
    if (selection == mSelection) {
        return false;
    }
    selection.swap(mSelection);
    for (int32 was : selection) {
        SetHighlighted(was, false);
    }
    for (int32 entry : mSelection) {
        SetHighlighted(entry, true);
    }
    Notify(invalidate, notify);
    return true;
}

void TreeViewRows::Notify(bool16 invalidate, bool16 notify)
{
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    if (invalidate && tree) {
        tree->Invalidate();
    }
    InterfacePtr<ISubject> subject(mTree, UseDefaultIID());
    InterfacePtr<ITreeViewController> controller(mTree, UseDefaultIID());
    if (notify && subject) {
        subject->Change(kTreeSelectionChangedMessage, IID_ITREEVIEWCONTROLLER, controller.get());
    }
}

}  // namespace host
