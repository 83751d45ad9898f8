#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "host/ui/widgets/IControlView.h"

#include <unordered_map>
#include <vector>

class ITreeViewHierarchyAdapter;
class ITreeViewWidgetMgr;

namespace host {

// Everything a tree view shows and keeps: the nodes it walked (in display order, each with its
// parent, depth, expansion, selection and place), their row widgets and the selection order.
// A row's widget is made only when the row lies in the tree's frame (from the top) or when
// someone asks for it (a click, a scroll, a printout): a long list costs its nodes, not a widget
// set per row. Made rows stay until the rows are rebuilt, cleared or collapsed. The
// tree's manager (ITreeViewMgr, which owns it) and controller (ITreeViewController) are its two
// faces; the rules are written in their headers. It borrows the tree widget's boss, which owns
// the manager and so outlives it.
class TreeViewRows {
public:
    explicit TreeViewRows(IPMUnknown* tree) : mTree(tree) {}
    ~TreeViewRows();
    TreeViewRows(const TreeViewRows&) = delete;
    TreeViewRows& operator=(const TreeViewRows&) = delete;

    // Rows (ITreeViewMgr).
    void ClearTree(bool16 invalidate);
    void ChangeRoot(bool16 invalidate);
    void RemakeRows(bool16 invalidate);
    void ExpandNode(const NodeID& node);
    void CollapseNode(const NodeID& node);
    bool IsExpanded(const NodeID& node) const;
    // The row widget of the node, made when it has none yet; null when the node has no row.
    IControlView* FindRowWidget(const NodeID& node);
    int32 GetRowCount() const;
    // The entry of a row (see GetRowCount), or -1.
    int32 GetRowEntry(int32 row) const;
    const NodeID& GetEntryNode(int32 entry) const { return mEntries[entry].mNode; }
    int32 GetEntryDepth(int32 entry) const { return mEntries[entry].mDepth; }
    // The entry of the parent node, or -1 for the root.
    int32 GetEntryParent(int32 entry) const { return mEntries[entry].mParent; }
    // The entry's row widget, made when it has none yet; null for an entry without a row.
    IControlView* GetEntryWidget(int32 entry) { return MakeRowOnDemand(entry); }

    // Selection (ITreeViewController); each answers whether the selection changed, and
    // broadcasts only when asked to and it did.
    NodeIDList GetSelectedItems() const;
    std::vector<int32> GetSelectedRows() const;
    int32 CountSelected() const { return static_cast<int32>(mSelection.size()); }
    bool IsSelected(const NodeID& node) const;
    bool Select(const NodeID& node, bool16 invalidate, bool16 notify);
    bool Deselect(const NodeID& node, bool16 invalidate, bool16 notify);
    bool DeselectAll(bool16 invalidate, bool16 notify);
    bool SelectOnly(const NodeID& node, bool16 invalidate, bool16 notify);
    bool SetSelectedItems(const NodeIDList& nodes, bool16 invalidate, bool16 notify);
    bool SelectAll(bool16 invalidate, bool16 notify);

private:
    struct Entry {
        NodeID mNode;
        int32 mParent = -1;
        // -1 for a hidden root, 0 for the first shown level.
        int32 mDepth = 0;
        bool mExpanded = false;
        // Equal to one of its ancestors: never expanded.
        bool mLoop = false;
        bool mSelected = false;
        // The row's place in the tree, whether or not its widget is made.
        PMReal mTop = 0.0;
        PMReal mHeight = 0.0;
        InterfacePtr<IControlView> mRow;
    };
    struct OldEntries;
    class KeptMatcher;

    // Marks the tree as making rows for as long as it lives (scopes nest).
    class BuildingScope {
    public:
        explicit BuildingScope(bool& building) : mBuilding(building), mWas(building)
        {
            mBuilding = true;
        }
        ~BuildingScope() { mBuilding = mWas; }
        BuildingScope(const BuildingScope&) = delete;
        BuildingScope& operator=(const BuildingScope&) = delete;

    private:
        bool& mBuilding;
        bool mWas;
    };

    // The first entry that has a row (1 when the root is hidden).
    int32 FirstShown() const { return mShowRoot ? 0 : 1; }
    // The first shown entry of the node in display order, or -1; through the index.
    int32 FindEntry(const NodeID& node) const;
    // Forgets the index of shown entries by node hash; the next FindEntry builds it anew.
    void EntriesChanged() { mIndexed = false; }
    bool IsEqualToAncestor(const NodeID& node, int32 parent) const;
    void Walk(int32 parent, int32 oldParent, const ITreeViewHierarchyAdapter& adapter,
              OldEntries& old);
    void AddChildren(int32 parent, const ITreeViewHierarchyAdapter& adapter);

    void RegisterStyles(ITreeViewWidgetMgr& widgets);
    // Measures the new entries [first, last), places every entry from `first` on and makes
    // the rows that come into view.
    void MakeRows(int32 first, int32 last);
    // Makes the widgets of the rows in the tree's frame (every row when it has no height).
    void MakeVisibleRows();
    // The entry's row widget, made first when the entry has a row but no widget yet.
    IControlView* MakeRowOnDemand(int32 entry);
    // Makes the entry's row widget at its place, as the tree's child in display order.
    bool MakeRow(int32 entry, ITreeViewWidgetMgr& widgets);
    // Detaches the observers of the rows of entries [first, last) and removes the rows.
    void RemoveRows(int32 first, int32 last);
    // Places the entries from `entry` on below the one before it, moving their row widgets.
    void PlaceRows(int32 entry);
    PMReal GetRowWidth(const IControlView* row, const ITreeViewWidgetMgr& widgets) const;

    void SetHighlighted(int32 entry, bool highlighted);
    // Makes the entries the selection, in their order, when it is not already.
    bool ReplaceSelection(std::vector<int32> selection, bool16 invalidate, bool16 notify);
    void Notify(bool16 invalidate, bool16 notify);

    IPMUnknown* mTree;
    std::vector<Entry> mEntries;
    // Entries in selection order.
    std::vector<int32> mSelection;
    // The entries whose row widget is made, ascending: the tree's children in this order.
    std::vector<int32> mMade;
    bool mShowRoot = false;
    bool mCleared = true;
    bool mBuilding = false;
    bool mStylesRegistered = false;
    // The shown entries by node hash (HashOfNode), built on demand; valid while mIndexed.
    mutable std::unordered_multimap<std::size_t, int32> mIndex;
    mutable bool mIndexed = false;
};

// The rows of the tree view whose boss this is (through its host manager), or null.
TreeViewRows* FindTreeViewRows(const IPMUnknown* tree);

}  // namespace host
