#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "host/ui/widgets/IControlView.h"

#include <vector>

class ITreeViewHierarchyAdapter;
class ITreeViewWidgetMgr;

namespace host {

// Everything a tree view shows and keeps: the nodes it walked (in display order, each with its
// parent, depth, expansion and selection), their row widgets and the selection order. The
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
    void ExpandNode(const NodeID& node);
    void CollapseNode(const NodeID& node);
    bool IsExpanded(const NodeID& node) const;
    IControlView* FindRowWidget(const NodeID& node) const;
    int32 GetRowCount() const;
    // The entry of a row (see GetRowCount), or -1.
    int32 GetRowEntry(int32 row) const;
    const NodeID& GetEntryNode(int32 entry) const { return mEntries[entry].mNode; }
    int32 GetEntryDepth(int32 entry) const { return mEntries[entry].mDepth; }
    // The entry of the parent node, or -1 for the root.
    int32 GetEntryParent(int32 entry) const { return mEntries[entry].mParent; }
    IControlView* GetEntryWidget(int32 entry) const { return mEntries[entry].mRow.get(); }

    // Selection (ITreeViewController); each answers whether the selection changed, and
    // broadcasts only when asked to and it did.
    NodeIDList GetSelectedItems() const;
    int32 CountSelected() const { return static_cast<int32>(mSelection.size()); }
    bool IsSelected(const NodeID& node) const;
    bool Select(const NodeID& node, bool16 invalidate, bool16 notify);
    bool Deselect(const NodeID& node, bool16 invalidate, bool16 notify);
    bool DeselectAll(bool16 invalidate, bool16 notify);
    bool SelectOnly(const NodeID& node, bool16 invalidate, bool16 notify);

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
        InterfacePtr<IControlView> mRow;
    };
    struct OldEntries;

    // Marks the tree as making rows for as long as it lives.
    class BuildingScope {
    public:
        explicit BuildingScope(bool& building) : mBuilding(building) { mBuilding = true; }
        ~BuildingScope() { mBuilding = false; }
        BuildingScope(const BuildingScope&) = delete;
        BuildingScope& operator=(const BuildingScope&) = delete;

    private:
        bool& mBuilding;
    };

    // The first entry that has a row (1 when the root is hidden).
    int32 FirstShown() const { return mShowRoot ? 0 : 1; }
    // The first shown entry of the node in display order, or -1.
    int32 FindEntry(const NodeID& node) const;
    bool IsEqualToAncestor(const NodeID& node, int32 parent) const;
    void Walk(int32 parent, int32 oldParent, const ITreeViewHierarchyAdapter& adapter,
              OldEntries& old);
    void AddChildren(int32 parent, const ITreeViewHierarchyAdapter& adapter);

    void RegisterStyles(ITreeViewWidgetMgr& widgets);
    // Makes the rows of entries [first, last) and places them and every row after them.
    void MakeRows(int32 first, int32 last);
    // Makes the entry's row at `top`, as the tree's child at `index`.
    bool MakeRow(int32 entry, ITreeViewWidgetMgr& widgets, PMReal top, int32 index);
    // Detaches the observers of the rows of entries [first, last) and removes the rows.
    void RemoveRows(int32 first, int32 last);
    // Places the rows from `entry` on below the row before it.
    void PlaceRows(int32 entry);
    PMReal GetRowWidth(const IControlView* row, const ITreeViewWidgetMgr& widgets) const;

    void SetHighlighted(int32 entry, bool highlighted);
    void Notify(bool16 invalidate, bool16 notify);

    IPMUnknown* mTree;
    std::vector<Entry> mEntries;
    // Entries in selection order.
    std::vector<int32> mSelection;
    bool mShowRoot = false;
    bool mCleared = true;
    bool mBuilding = false;
    bool mStylesRegistered = false;
};

// The rows of the tree view whose boss this is (through its host manager), or null.
TreeViewRows* FindTreeViewRows(const IPMUnknown* tree);

} // namespace host
