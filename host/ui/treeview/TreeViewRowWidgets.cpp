// The row widgets of TreeViewRows: making, placing and removing them.
#include "host/ui/treeview/TreeViewRows.h"

#include "host/core/IObserver.h"
#include "host/core/ObjectModel.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/IPanelControlData.h"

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
    for (int32 i = 0; children && i < children->Length(); ++i) {
        InterfacePtr<IControlView> child(children->GetWidget(i), UseDefaultIID());
        if (child) {
            attachObservers(child, attach);
        }
    }
}

void TreeViewRows::RegisterStyles(ITreeViewWidgetMgr& widgets)
{
    if (!mStylesRegistered) {
        mStylesRegistered = true;
        widgets.RegisterStyles();
    }
}

void TreeViewRows::MakeRows(int32 first, int32 last)
{
    InterfacePtr<ITreeViewWidgetMgr> widgets(mTree, UseDefaultIID());
    if (widgets && first < last) {
        BuildingScope building(mBuilding);
        RegisterStyles(*widgets);
        PMReal top = 0.0;
        if (first > FirstShown() && mEntries[first - 1].mRow) {
            top = mEntries[first - 1].mRow->GetFrame().Bottom();
        }
        // Rows are the tree's only children, in display order.
        auto index = static_cast<int32>(std::count_if(
            mEntries.begin(), mEntries.begin() + first, [](const Entry& e) { return e.mRow; }));
        for (int32 entry = first; entry < last; ++entry) {
            if (!MakeRow(entry, *widgets, top, index++)) {
                break;
            }
            top = mEntries[entry].mRow->GetFrame().Bottom();
        }
    }
    PlaceRows(last);
}

bool TreeViewRows::MakeRow(int32 entry, ITreeViewWidgetMgr& widgets, PMReal top, int32 index)
{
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
    Entry& made = mEntries[entry];
    node->Set(made.mNode);
    const PMReal height = widgets.GetNodeWidgetHeight(made.mNode);
    row->SetFrame(PMRect(0, top, GetRowWidth(row, widgets), top + height), kFalse);
    rows->AddWidget(row, index);
    made.mRow = row;
    if (made.mSelected) {
        row->SetHighlighted(kTrue);
    }
    InterfacePtr<IPanelControlData> rowWidgets(row, UseDefaultIID());
    widgets.ApplyDataToWidget(made.mNode, rowWidgets, ITreeViewWidgetMgr::kRowMadeMessage);
    attachObservers(row, true);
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

void TreeViewRows::RemoveRows(int32 first, int32 last)
{
    InterfacePtr<IPanelControlData> rows(mTree, UseDefaultIID());
    BuildingScope building(mBuilding);
    for (int32 entry = first; entry < last; ++entry) {
        if (mEntries[entry].mRow) {
            attachObservers(mEntries[entry].mRow, false);
        }
    }
    if (first == 0 && last == static_cast<int32>(mEntries.size())) {
        // Every row: the tree holds nothing else.
        for (Entry& entry : mEntries) {
            entry.mRow.reset();
        }
        if (rows) {
            rows->RemoveAll();
        }
        return;
    }
    for (int32 entry = last - 1; entry >= first; --entry) {
        InterfacePtr<IControlView> row = std::move(mEntries[entry].mRow);
        if (row && rows) {
            rows->RemoveWidget(row);
        }
    }
}

void TreeViewRows::PlaceRows(int32 entry)
{
    PMReal top = 0.0;
    if (entry > FirstShown() && entry <= static_cast<int32>(mEntries.size()) &&
        mEntries[entry - 1].mRow) {
        top = mEntries[entry - 1].mRow->GetFrame().Bottom();
    }
    for (auto i = static_cast<std::size_t>(std::max(entry, 0)); i < mEntries.size(); ++i) {
        IControlView* row = mEntries[i].mRow.get();
        if (!row) {
            continue;
        }
        const PMRect frame = row->GetFrame();
        if (frame.Top() != top) {
            row->SetFrame(PMRect(frame.Left(), top, frame.Right(), top + frame.Height()), kFalse);
        }
        top += frame.Height();
    }
}

} // namespace host
