#include "host/ui/treeview/TreeViewRows.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/ISession.h"
#include "host/ui/dialogs/IDialogUsers.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IPanelControlData.h"

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <sstream>
#include <utility>

namespace host {

// Up to this many children of one parent are compared pair by pair; above it, each child with
// the next one only, so that long lists stay linear.
static constexpr std::size_t kAllPairsLimit = 500;

// Two children of one parent whose nodes compare equal name one row twice: selection,
// expansion and the plug-in's lookups cannot tell the rows apart. The first such pair (by its
// first child, then its second) is reported to the session's failure handler (the test face's
// failure sink), else as a problem. Below the limit every pair counts, but only children whose
// nodes hash alike (as equal nodes do) are compared.
static void reportEqualSiblings(const NodeID& parent, const std::vector<const NodeID*>& children)
{
    const std::size_t count = children.size();
    std::size_t first = count;
    std::size_t second = count;
    const auto consider = [&](std::size_t i, std::size_t j) {
        if ((i < first || (i == first && j < second)) && *children[i] == *children[j]) {
            first = i;
            second = j;
        }
    };
    if (count <= kAllPairsLimit) {
        std::vector<std::pair<std::size_t, std::size_t>> byHash;
        byHash.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            byHash.emplace_back(HashOfNode(*children[i]), i);
        }
        // By hash, then by place: within a run of one hash, earlier entries come first.
        std::sort(byHash.begin(), byHash.end());
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = a + 1; b < count && byHash[b].first == byHash[a].first; ++b) {
                consider(byHash[a].second, byHash[b].second);
            }
        }
    } else {
        for (std::size_t i = 0; i + 1 < count && first == count; ++i) {
            consider(i, i + 1);
        }
    }
    if (first == count) {
        return;
    }
    std::ostringstream message;
    message << "tree view: children " << first << " and " << second << " of " << parent
            << " compare equal: " << *children[first] << " and " << *children[second];
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IDialogUsers> users(session, UseDefaultIID());
    if (users) {
        users->ReportFailure(message.str());
    } else if (ObjectModel* model = ObjectModel::Current()) {
        model->ReportProblem(message.str());
    }
}

// The entries of the walk before a rebuild, and the selected or expanded ones among them (the
// only ones a new node needs to be matched with), by parent.
struct TreeViewRows::OldEntries {
    struct Kept {
        int32 mParent;
        int32 mEntry;
        bool mMatched;
    };

    std::vector<Entry> mEntries;
    // By parent, and in display order among one parent's children.
    std::vector<Kept> mKept;
    // The new entry of each old one, or -1.
    std::vector<int32> mNewIndex;
};

TreeViewRows::~TreeViewRows() = default;

int32 TreeViewRows::FindEntry(const NodeID& node) const
{
    if (!node.IsValid()) {
        return -1;
    }
    if (!mIndexed) {
        mIndex.clear();
        mIndex.reserve(mEntries.size());
        for (auto i = static_cast<std::size_t>(FirstShown()); i < mEntries.size(); ++i) {
            mIndex.emplace(HashOfNode(mEntries[i].mNode), static_cast<int32>(i));
        }
        mIndexed = true;
    }
    // Equal nodes share a bucket; the first of them in display order is the one.
    int32 found = -1;
    const auto range = mIndex.equal_range(HashOfNode(node));
    for (auto it = range.first; it != range.second; ++it) {
        if ((found < 0 || it->second < found) && mEntries[it->second].mNode == node) {
            found = it->second;
        }
    }
    return found;
}

bool TreeViewRows::IsEqualToAncestor(const NodeID& node, int32 parent) const
{
    for (int32 p = parent; p >= 0; p = mEntries[p].mParent) {
        if (mEntries[p].mNode == node) {
            return true;
        }
    }
    return false;
}

void TreeViewRows::ClearTree(bool16 invalidate)
{
    if (mBuilding) {
        return;
    }
    RemoveRows(0, static_cast<int32>(mEntries.size()));
    mCleared = true;
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    if (invalidate && tree) {
        tree->Invalidate();
    }
}

void TreeViewRows::ChangeRoot(bool16 invalidate)
{
    if (mBuilding) {
        return;
    }
    RemoveRows(0, static_cast<int32>(mEntries.size()));
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(mTree, UseDefaultIID());
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    const WidgetDefinition* definition = tree ? tree->GetDefinition() : nullptr;
    OldEntries old;
    {
        BuildingScope building(mBuilding);
        old.mEntries = std::move(mEntries);
        mEntries.clear();
        EntriesChanged();
        mEntries.reserve(old.mEntries.size());
        old.mNewIndex.assign(old.mEntries.size(), -1);
        for (std::size_t i = 0; i < old.mEntries.size(); ++i) {
            const Entry& entry = old.mEntries[i];
            if (entry.mParent >= 0 && (entry.mSelected || entry.mExpanded)) {
                old.mKept.push_back({entry.mParent, static_cast<int32>(i), false});
            }
        }
        std::stable_sort(old.mKept.begin(), old.mKept.end(),
                         [](const OldEntries::Kept& a, const OldEntries::Kept& b) {
                             return a.mParent < b.mParent;
                         });
        mShowRoot = definition && definition->mShowRoot;
        mCleared = false;
        if (adapter) {
            adapter->RowsWillChange();
        }
        NodeID root = adapter ? adapter->GetRootNode() : NodeID();
        if (root.IsValid()) {
            Entry entry;
            entry.mDepth = mShowRoot ? 0 : -1;
            entry.mExpanded = true;
            // The roots take each other's place; the old root's selection goes only to an
            // equal one.
            if (!old.mEntries.empty() && old.mEntries[0].mNode == root) {
                entry.mSelected = mShowRoot && old.mEntries[0].mSelected;
                old.mNewIndex[0] = 0;
            }
            entry.mNode = std::move(root);
            mEntries.push_back(std::move(entry));
            Walk(0, old.mEntries.empty() ? -1 : 0, *adapter, old);
        }
    }
    // The adapter may have looked rows up while the walk went on.
    EntriesChanged();
    std::vector<int32> selection;
    for (int32 entry : mSelection) {
        const int32 kept = old.mNewIndex[static_cast<std::size_t>(entry)];
        if (kept >= 0 && mEntries[kept].mSelected) {
            selection.push_back(kept);
        }
    }
    mSelection = std::move(selection);
    MakeRows(FirstShown(), static_cast<int32>(mEntries.size()));
    if (invalidate && tree) {
        tree->Invalidate();
    }
}

void TreeViewRows::RemakeRows(bool16 invalidate)
{
    if (mBuilding || mCleared) {
        return;
    }
    RemoveRows(0, static_cast<int32>(mEntries.size()));
    MakeRows(FirstShown(), static_cast<int32>(mEntries.size()));
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    if (invalidate && tree) {
        tree->Invalidate();
    }
}

// Matches the new children of one parent with the old parent's kept children: the next
// candidate after the last match first (children mostly keep their order), else, among the
// unmatched candidates equal to the child, the first one from there on (wrapping around). Above a
// few candidates the others are looked up by node hash rather than compared one by one, so that
// a reordered list (a sort) costs a look-up per row, not a comparison with every kept row.
class TreeViewRows::KeptMatcher {
public:
    using KeptIterator = std::vector<OldEntries::Kept>::iterator;

    KeptMatcher(OldEntries& old, KeptIterator first, std::size_t count)
        : mOld(old), mFirst(first), mCount(count)
    {}

    // The old entry the child takes the place of, marked matched; -1 when none.
    int32 Match(const NodeID& child)
    {
        if (mCount == 0) {
            return -1;
        }
        const std::size_t start = mCursor % mCount;
        if (IsCandidate(start, child)) {
            return Take(start);
        }
        if (mCount <= kComparedOneByOne) {
            for (std::size_t step = 1; step < mCount; ++step) {
                const std::size_t place = (start + step) % mCount;
                if (IsCandidate(place, child)) {
                    return Take(place);
                }
            }
            return -1;
        }
        if (!mIndexed) {
            mByHash.reserve(mCount);
            for (std::size_t place = 0; place < mCount; ++place) {
                if (!KeptAt(place).mMatched) {
                    mByHash.emplace(HashOfNode(NodeOf(place)), place);
                }
            }
            mIndexed = true;
        }
        // The equal candidate nearest after the cursor, as the one-by-one search would meet it;
        // candidates matched since the index was built leave it on the way.
        const std::size_t hash = HashOfNode(child);
        std::size_t best = mCount;
        std::size_t bestDistance = mCount;
        auto range = mByHash.equal_range(hash);
        for (auto it = range.first; it != range.second;) {
            const std::size_t place = it->second;
            if (KeptAt(place).mMatched) {
                it = mByHash.erase(it);
                continue;
            }
            const std::size_t distance = (place + mCount - start) % mCount;
            if (distance < bestDistance && NodeOf(place) == child) {
                best = place;
                bestDistance = distance;
            }
            ++it;
        }
        return best < mCount ? Take(best) : -1;
    }

private:
    static constexpr std::size_t kComparedOneByOne = 8;

    OldEntries::Kept& KeptAt(std::size_t place) const
    {
        return mFirst[static_cast<std::ptrdiff_t>(place)];
    }
    const NodeID& NodeOf(std::size_t place) const
    {
        return mOld.mEntries[static_cast<std::size_t>(KeptAt(place).mEntry)].mNode;
    }
    bool IsCandidate(std::size_t place, const NodeID& child) const
    {
        return !KeptAt(place).mMatched && NodeOf(place) == child;
    }
    // Marks the candidate matched and moves the cursor past it; its old entry.
    int32 Take(std::size_t place)
    {
        KeptAt(place).mMatched = true;
        mCursor = place + 1;
        return KeptAt(place).mEntry;
    }

    OldEntries& mOld;
    KeptIterator mFirst;
    std::size_t mCount;
    std::size_t mCursor = 0;
    // Unmatched candidates by node hash (built on the first miss of a long list).
    std::unordered_multimap<std::size_t, std::size_t> mByHash;
    bool mIndexed = false;
};

void TreeViewRows::Walk(int32 parent, int32 oldParent, const ITreeViewHierarchyAdapter& adapter,
                        OldEntries& old)
{
    // The old parent's kept children: [first, first + count).
    const auto first = std::lower_bound(
        old.mKept.begin(), old.mKept.end(), oldParent,
        [](const OldEntries::Kept& kept, int32 parent) { return kept.mParent < parent; });
    std::size_t kept = 0;
    while (oldParent >= 0 && first + kept != old.mKept.end() && first[kept].mParent == oldParent) {
        ++kept;
    }
    KeptMatcher matcher(old, first, kept);
    std::vector<int32> children;
    const int32 count = adapter.GetNumChildren(mEntries[parent].mNode);
    for (int32 n = 0; n < count; ++n) {
        NodeID child = adapter.GetNthChild(mEntries[parent].mNode, n);
        if (!child.IsValid()) {
            continue;
        }
        const int32 match = matcher.Match(child);
        Entry entry;
        entry.mParent = parent;
        entry.mDepth = mEntries[parent].mDepth + 1;
        entry.mLoop = IsEqualToAncestor(child, parent);
        if (match >= 0) {
            const Entry& before = old.mEntries[static_cast<std::size_t>(match)];
            entry.mExpanded = before.mExpanded && !entry.mLoop;
            entry.mSelected = before.mSelected;
        }
        entry.mNode = std::move(child);
        const auto index = static_cast<int32>(mEntries.size());
        const bool expanded = entry.mExpanded;
        mEntries.push_back(std::move(entry));
        children.push_back(index);
        if (match >= 0) {
            old.mNewIndex[static_cast<std::size_t>(match)] = index;
        }
        if (expanded) {
            Walk(index, match, adapter, old);
        }
    }
    std::vector<const NodeID*> nodes;
    nodes.reserve(children.size());
    for (int32 child : children) {
        nodes.push_back(&mEntries[static_cast<std::size_t>(child)].mNode);
    }
    reportEqualSiblings(mEntries[parent].mNode, nodes);
}

void TreeViewRows::AddChildren(int32 parent, const ITreeViewHierarchyAdapter& adapter)
{
    std::vector<Entry> children;
    const int32 count = adapter.GetNumChildren(mEntries[parent].mNode);
    for (int32 n = 0; n < count; ++n) {
        NodeID child = adapter.GetNthChild(mEntries[parent].mNode, n);
        if (!child.IsValid()) {
            continue;
        }
        Entry entry;
        entry.mParent = parent;
        entry.mDepth = mEntries[parent].mDepth + 1;
        entry.mLoop = IsEqualToAncestor(child, parent);
        entry.mNode = std::move(child);
        children.push_back(std::move(entry));
    }
    std::vector<const NodeID*> nodes;
    nodes.reserve(children.size());
    for (const Entry& child : children) {
        nodes.push_back(&child.mNode);
    }
    reportEqualSiblings(mEntries[parent].mNode, nodes);
    const auto added = static_cast<int32>(children.size());
    const int32 first = parent + 1;
    for (Entry& entry : mEntries) {
        if (entry.mParent >= first) {
            entry.mParent += added;
        }
    }
    for (int32& entry : mSelection) {
        if (entry >= first) {
            entry += added;
        }
    }
    for (int32& made : mMade) {
        if (made >= first) {
            made += added;
        }
    }
    mEntries.insert(mEntries.begin() + first, std::make_move_iterator(children.begin()),
                    std::make_move_iterator(children.end()));
    EntriesChanged();
}

void TreeViewRows::ExpandNode(const NodeID& node)
{
    const int32 entry = mBuilding ? -1 : FindEntry(node);
    if (entry < 0 || mEntries[entry].mExpanded || mEntries[entry].mLoop) {
        return;
    }
    mEntries[entry].mExpanded = true;
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(mTree, UseDefaultIID());
    if (mCleared || !adapter) {
        return;
    }
    const std::size_t before = mEntries.size();
    {
        BuildingScope building(mBuilding);
        AddChildren(entry, *adapter);
    }
    MakeRows(entry + 1, entry + 1 + static_cast<int32>(mEntries.size() - before));
}

void TreeViewRows::CollapseNode(const NodeID& node)
{
    const int32 entry = mBuilding ? -1 : FindEntry(node);
    if (entry < 0 || entry == 0 || !mEntries[entry].mExpanded) {
        return;
    }
    mEntries[entry].mExpanded = false;
    auto end = entry + 1;
    while (end < static_cast<int32>(mEntries.size()) &&
           mEntries[end].mDepth > mEntries[entry].mDepth) {
        ++end;
    }
    const int32 removed = end - (entry + 1);
    RemoveRows(entry + 1, end);
    std::vector<int32> selection;
    for (int32 selected : mSelection) {
        if (selected < entry + 1) {
            selection.push_back(selected);
        } else if (selected >= end) {
            selection.push_back(selected - removed);
        }
    }
    const bool deselected = selection.size() != mSelection.size();
    mSelection = std::move(selection);
    mEntries.erase(mEntries.begin() + entry + 1, mEntries.begin() + end);
    EntriesChanged();
    for (Entry& kept : mEntries) {
        if (kept.mParent >= end) {
            kept.mParent -= removed;
        }
    }
    for (int32& made : mMade) {
        if (made >= end) {
            made -= removed;
        }
    }
    PlaceRows(entry + 1);
    MakeVisibleRows();
    if (deselected) {
        Notify(kTrue, kTrue);
    }
}

bool TreeViewRows::IsExpanded(const NodeID& node) const
{
    const int32 entry = FindEntry(node);
    return entry >= 0 && mEntries[entry].mExpanded;
}

IControlView* TreeViewRows::FindRowWidget(const NodeID& node)
{
    return MakeRowOnDemand(FindEntry(node));
}

int32 TreeViewRows::GetRowCount() const
{
    if (mCleared || mEntries.empty()) {
        return 0;
    }
    return static_cast<int32>(mEntries.size()) - FirstShown();
}

int32 TreeViewRows::GetRowEntry(int32 row) const
{
    return row >= 0 && row < GetRowCount() ? row + FirstShown() : -1;
}

}  // namespace host
