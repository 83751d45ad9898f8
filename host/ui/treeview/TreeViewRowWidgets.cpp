// The row widgets of TreeViewRows: making, placing and removing them.
#include "host/ui/treeview/TreeViewRows.h"

#include "host/core/notification/IObserver.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/IPanelControlData.h"

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <sstream>
#include <utility>

namespace host {

// Attaches or detaches the observers of the widget and every widget below it, the widget
// first. Each widget is held while its observer runs.
static void attachObservers(IControlView* widget, bool attach)
{
    InterfacePtr<IObserver> observer(widget, IID_IOBSERVER);
    if (observer && attach) {
        observer->AutoAttach();
    } else if (observer) {
        observer->AutoDetach();
    }
    InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
    // Length is reread on each pass, and children without an IControlView are skipped.
    for (int32 i = 0; children && i < children->Length(); ++i) {
        InterfacePtr<IControlView> child(children->GetWidget(i), UseDefaultIID());
        if (child) {
            attachObservers(child, attach);
        }
    }
}

// Registers the widget manager's styles at most once per TreeViewRows; every path that measures or
// makes rows calls this first.
void TreeViewRows::RegisterStyles(ITreeViewWidgetMgr& widgets)
{
    if (!mStylesRegistered) {
        mStylesRegistered = true;
        widgets.RegisterStyles();
    }
}

// Measures entries [first, last) through the widget manager, then places the rows from first on
// and makes the widgets that fall within the tree's frame. With no widget manager or an empty
// range, heights stay as they were, but placing and making still run.
void TreeViewRows::MakeRows(int32 first, int32 last)
{
    InterfacePtr<ITreeViewWidgetMgr> widgets(mTree, UseDefaultIID());
    if (widgets && first < last) {
        // While mBuilding is set, ClearTree, ChangeRoot, RemakeRows, ExpandNode and CollapseNode
        // return at once, so plug-in calls back into the rows do nothing.
        BuildingScope building(mBuilding);
        RegisterStyles(*widgets);
        for (int32 entry = first; entry < last; ++entry) {
            mEntries[entry].mHeight = widgets->GetNodeWidgetHeight(mEntries[entry].mNode);
        }
    }
    PlaceRows(first);
    MakeVisibleRows();
}

void TreeViewRows::MakeVisibleRows()
{
    InterfacePtr<ITreeViewWidgetMgr> widgets(mTree, UseDefaultIID());
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    if (mCleared || !widgets) {
        return;
    }
    RegisterStyles(*widgets);
    // A tree with no height, or no IControlView, counts as unbounded, so every entry gets a
    // widget.
    const PMReal height = tree ? tree->GetFrame().Height() : PMReal(0.0);
    // Walks down from the first shown entry and passes over rows already made. For example, with a
    // frame 100 high and rows 20 high, tops 0 to 80 get widgets and the top at 100 ends the loop.
    for (auto entry = FirstShown(); entry < static_cast<int32>(mEntries.size()); ++entry) {
        if (height > 0.0 && mEntries[entry].mTop >= height) {
            break;
        }
        if (!mEntries[entry].mRow && !MakeRow(entry, *widgets)) {
            // A row that cannot be made stops the loop, so the problem is reported once rather
            // than for every entry.
            break;
        }
    }
}

// Makes one entry's widget if it has none and the tree is not cleared. Entries before the first
// shown one, or past the end, give null.
IControlView* TreeViewRows::MakeRowOnDemand(int32 entry)
{
    if (entry < FirstShown() || entry >= static_cast<int32>(mEntries.size())) {
        return nullptr;
    }
    if (!mEntries[entry].mRow && !mCleared) {
        InterfacePtr<ITreeViewWidgetMgr> widgets(mTree, UseDefaultIID());
        if (widgets) {
            RegisterStyles(*widgets);
            (void)MakeRow(entry, *widgets);
        }
    }
    return mEntries[entry].mRow.get();
}

// Instantiates a row view for the manager's style and gives it the entry's node, frame, highlight
// and data. It is inserted into the tree panel so that panel order follows entry order. On failure
// it reports the problem and returns false.
bool TreeViewRows::MakeRow(int32 entry, ITreeViewWidgetMgr& widgets)
{
    BuildingScope building(mBuilding);
    RsrcID rowView;
    PluginID plugIn;
    const int32 style = widgets.GetStyle();
    std::string problem;
    InterfacePtr<IControlView> row;
    if (!widgets.FindStyleWidget(style, rowView, plugIn)) {
        problem = "no row view for style " + std::to_string(style);
    } else {
        row.reset(InstantiateView(plugIn, rowView, &problem));
    }
    InterfacePtr<ITreeNodeIDData> node(row, UseDefaultIID());
    InterfacePtr<IPanelControlData> rows(mTree, UseDefaultIID());
    if (!node || !rows) {
        InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
        std::ostringstream message;
        message << std::hex << "tree view 0x" << (tree ? tree->GetWidgetID().Get() : 0) << " ";
        if (row) {
            message << "cannot make rows: row view 0x" << rowView.Get() << " has no node data";
        } else {
            message << "cannot make rows: " << problem;
        }
        // A fault of the plug-in's resources or widget manager: reported, never silent.
        if (ObjectModel* model = ObjectModel::Current()) {
            model->ReportProblem(message.str());
        }
        return false;
    }
    // Entries neither move nor grow while rows are made (changes of rows wait), so the
    // reference stays good across the plug-in's calls below.
    Entry& made = mEntries[entry];
    node->Set(made.mNode);
    // The row starts at x 0 and keeps its own width unless the manager asks rows to fill the
    // tree's width.
    row->SetFrame(PMRect(0, made.mTop, GetRowWidth(row, widgets), made.mTop + made.mHeight),
                  kFalse);
    // mMade stays sorted, so the panel index is the number of made entries before this one; for
    // example, made entries 2, 5 and 9 and a new 7 give index 2.
    const auto place = std::lower_bound(mMade.begin(), mMade.end(), entry);
    const auto index = static_cast<int32>(place - mMade.begin());
    mMade.insert(place, entry);
    rows->AddWidget(row, index);
    made.mRow = row;
    if (made.mSelected) {
        row->SetHighlighted(kTrue);
    }
    InterfacePtr<IPanelControlData> rowWidgets(row, UseDefaultIID());
    widgets.ApplyDataToWidget(made.mNode, rowWidgets, ITreeViewWidgetMgr::kRowMadeMessage);
    attachObservers(row, true);
    // A row that its filling made taller or shorter moves the rows below it.
    if (row->GetFrame().Height() != made.mHeight) {
        PlaceRows(entry);
    }
    return true;
}

PMReal TreeViewRows::GetRowWidth(const IControlView* row, const ITreeViewWidgetMgr& widgets) const
{
    InterfacePtr<IControlView> tree(mTree, UseDefaultIID());
    if (tree && (widgets.GetOptions() & CTreeViewWidgetMgr::kRowsFillTreeWidth) != 0) {
        return tree->GetFrame().Width();
    }
    return row->GetFrame().Width();
}

// Detaches the removed rows' observers first. When no made row remains, the whole panel is cleared
// in one call; otherwise each widget is removed, last entry first.
void TreeViewRows::RemoveRows(int32 first, int32 last)
{
    InterfacePtr<IPanelControlData> rows(mTree, UseDefaultIID());
    BuildingScope building(mBuilding);
    const auto begin = std::lower_bound(mMade.begin(), mMade.end(), first);
    // Because mMade is sorted, these bounds cover exactly the made entries in [first, last).
    const auto end = std::lower_bound(begin, mMade.end(), last);
    const std::vector<int32> removed(begin, end);
    mMade.erase(begin, end);
    for (int32 entry : removed) {
        if (mEntries[entry].mRow) {
            attachObservers(mEntries[entry].mRow, false);
        }
    }
    if (mMade.empty()) {
        // Every row: the tree holds nothing else.
        for (int32 entry : removed) {
            mEntries[entry].mRow.reset();
        }
        if (rows) {
            rows->RemoveAll();
        }
        return;
    }
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        InterfacePtr<IControlView> row = std::move(mEntries[*it].mRow);
        if (row && rows) {
            rows->RemoveWidget(row);
        }
    }
}

// Lays entries out top to bottom from entry on, starting below the previous entry, or at 0 for the
// first shown. A made row's current height replaces the stored one. For example, heights 20 and 30
// with entry 1's row now 40 high put the next top at 60.
void TreeViewRows::PlaceRows(int32 entry)
{
    const int32 first = std::max(entry, FirstShown());
    const auto count = static_cast<int32>(mEntries.size());
    PMReal top = 0.0;
    // first <= count keeps the read of first - 1 inside the entries when entry lies past the end.
    if (first > FirstShown() && first <= count) {
        top = mEntries[first - 1].mTop + mEntries[first - 1].mHeight;
    }
    for (int32 i = first; i < count; ++i) {
        Entry& placed = mEntries[i];
        if (IControlView* row = placed.mRow.get()) {
            const PMRect frame = row->GetFrame();
            placed.mHeight = frame.Height();
            // Only rows whose top changed get a new frame.
            if (frame.Top() != top) {
                row->SetFrame(PMRect(frame.Left(), top, frame.Right(), top + frame.Height()),
                              kFalse);
            }
        }
        placed.mTop = top;
        top += placed.mHeight;
    }
}

}  // namespace host
