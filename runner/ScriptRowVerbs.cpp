#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TreeRobot.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "runner/ScriptWords.h"

namespace vlhost {

// click-in-row PANEL TREE ROW WIDGET: a click on the widget WIDGET (its ID) inside the row ROW
// (from 1, in display order) of the tree view TREE of the shown panel PANEL (widget IDs), as
// the user clicks a check box in a list row.
bool ScriptRunner::RunClickInRow(const Line& line, std::string& problem)
{
    if (line.mWords.size() != 4) {
        problem = "takes a panel, a tree, a row and a widget";
        return false;
    }
    uint32 ids[3] = {0, 0, 0};
    const std::string* words[3] = {&line.mWords[0], &line.mWords[1], &line.mWords[3]};
    for (int i = 0; i < 3; ++i) {
        if (!ReadID(*words[i], ids[i])) {
            problem = "\"" + *words[i] + "\" is no widget ID";
            return false;
        }
    }
    const uint32 panelID = ids[0];
    const uint32 treeID = ids[1];
    const uint32 widgetID = ids[2];
    int32 row = 0;
    if (!ReadCount(line.mWords[2], row, problem)) {
        return false;
    }
    host::PaletteActions palettes(mHost);
    if (!palettes.IsPanelShown(WidgetID(panelID))) {
        problem = "the panel " + line.mWords[0] + " is not shown";
        return false;
    }
    InterfacePtr<IControlView> panel = palettes.QueryPanel(WidgetID(panelID));
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    IControlView* tree = widgets ? widgets->FindWidget(WidgetID(treeID)) : nullptr;
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    if (!rows) {
        problem = "the panel has no tree view " + line.mWords[1];
        return false;
    }
    if (row < 1 || row > rows->GetRowCount()) {
        problem = "the tree has no row " + line.mWords[2];
        return false;
    }
    host::TreeRobot robot(mHost, tree);
    if (!robot.ClickInRow(row - 1, WidgetID(widgetID))) {
        problem = "cannot click " + line.mWords[3] + " in row " + line.mWords[2];
        return false;
    }
    return true;
}

}  // namespace vlhost
