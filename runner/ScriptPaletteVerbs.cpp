#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/ShownPanel.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/menus/IMenuManager.h"
#include "host/ui/palettes/PanelRegistry.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/WidgetInput.h"
#include "resources/VLPanelIDs.h"
#include "runner/NearestNames.h"
#include "runner/ScriptWords.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

namespace vlhost {

static std::string panelName(const host::PanelRegistry::Entry& panel)
{
    return PMString(panel.mPanel->mNameKey).GetTranslatedString().GetUTF8String();
}

// The panel a script names by its widget ID or its name as shown; null with `problem` when
// none.
static const host::PanelRegistry::Entry* findPanel(const std::string& name, std::string& problem)
{
    const host::ObjectModel* model = host::ObjectModel::Current();
    if (!model) {
        problem = "no host runs";
        return nullptr;
    }
    uint32 id = 0;
    if (ReadID(name, id)) {
        if (const host::PanelRegistry::Entry* panel =
                host::PanelRegistry::Of(*model).Find(WidgetID(id))) {
            return panel;
        }
    }
    std::vector<std::string> names;
    for (const host::PanelRegistry::Entry& panel : host::PanelRegistry::Of(*model).GetAll()) {
        if (panelName(panel) == name) {
            return &panel;
        }
        names.push_back(panelName(panel));
    }
    const std::vector<std::string> nearest = NearestWords(name, names);
    problem =
        "no panel \"" + name + "\"" +
        (nearest.empty() ? std::string() : ": did you mean " + JoinQuoted(nearest, " or ") + "?") +
        " (the panels: " + JoinQuoted(names, ", ") + ")";
    return nullptr;
}

static const char* describeState(const host::MenuItemState& item)
{
    return !item.mEnabled ? "disabled" : item.mChecked ? "checked" : "enabled";
}

// panels: every panel of the resources with its widget ID, name and whether it is shown
// (hidden, or not made yet).
bool ScriptRunner::RunPanels(const Line&, std::string&)
{
    host::PaletteActions palettes(mHost);
    const host::ObjectModel* model = host::ObjectModel::Current();
    const auto& panels = host::PanelRegistry::Of(*model).GetAll();
    mOut << "panels: " << panels.size() << "\n";
    for (const host::PanelRegistry::Entry& panel : panels) {
        mOut << "  " << panel.mWidgetID << " \"" << panelName(panel) << "\" "
             << (palettes.IsPanelShown(panel.mWidgetID) ? "shown"
                 : palettes.QueryPanel(panel.mWidgetID) ? "hidden"
                                                        : "not made")
             << "\n";
    }
    return true;
}

// chooser-answer PATH|cancel: the next chooser answered with PATH (see ChooserPathOf), or
// cancelled.
bool ScriptRunner::RunChooserAnswer(const Line& line, std::string& problem)
{
    if (line.mWords.empty()) {
        problem = "give the path, or cancel";
        return false;
    }
    const std::string answer = line.RestOf(0);
    if (answer == "cancel") {
        mHost.QueueChooserCancel();
        return true;
    }
    mHost.QueueChooserAnswer(ChooserPathOf(answer));
    return true;
}

// The panel a line's words name, all but the last `after` (a widget, a width and a height...);
// null with `problem` (`usage` when the words are too few) when there is none.
static const host::PanelRegistry::Entry* findPanelOfLine(const std::vector<std::string>& words,
                                                         std::size_t after, const char* usage,
                                                         std::string& problem)
{
    if (words.size() < after + 1) {
        problem = usage;
        return nullptr;
    }
    const std::vector<std::string> panelWords(words.begin(),
                                              words.end() - static_cast<std::ptrdiff_t>(after));
    return findPanel(RestOf(panelWords, 0), problem);
}

static std::string describePanel(const host::PanelRegistry::Entry& panel)
{
    return "panel \"" + panelName(panel) + "\"";
}

// The panel a line's words name, made already (a verb that acts in it needs it made).
static const host::PanelRegistry::Entry* findMadePanelOfLine(host::PaletteActions& palettes,
                                                             const std::vector<std::string>& words,
                                                             std::size_t after, const char* usage,
                                                             std::string& problem)
{
    const host::PanelRegistry::Entry* panel = findPanelOfLine(words, after, usage, problem);
    if (panel && !palettes.QueryPanel(panel->mWidgetID)) {
        problem = describePanel(*panel) + " is not made: show it first";
        return nullptr;
    }
    return panel;
}

// show-panel PANEL: PANEL (a widget ID or a name) made when needed and shown.
bool ScriptRunner::RunShowPanel(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel =
        findPanelOfLine(line.mWords, 0, "takes a panel", problem);
    return panel && palettes.ShowPanel(panel->mWidgetID) != nullptr;
}

// hide-panel PANEL: the panel hidden.
bool ScriptRunner::RunHidePanel(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel =
        findPanelOfLine(line.mWords, 0, "takes a panel", problem);
    if (!panel) {
        return false;
    }
    if (!palettes.QueryPanel(panel->mWidgetID)) {
        problem = describePanel(*panel) + " is not made";
        return false;
    }
    return palettes.HidePanel(panel->mWidgetID);
}

// print-panel PANEL: the panel printed as a person sees it (PrintShownWidgetTree); a hidden
// panel shows nothing.
bool ScriptRunner::RunPrintPanel(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel =
        findMadePanelOfLine(palettes, line.mWords, 0, "takes a panel", problem);
    if (!panel) {
        return false;
    }
    const std::string shown =
        host::PrintShownWidgetTree(palettes.QueryPanel(panel->mWidgetID).get());
    mOut << describePanel(*panel) << ":\n" << (shown.empty() ? "  (hidden)\n" : shown);
    return true;
}

// click PANEL WIDGET: a click on the widget (its ID) of a shown panel.
bool ScriptRunner::RunClick(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel =
        findMadePanelOfLine(palettes, line.mWords, 1, "takes a panel and a widget", problem);
    return panel && ClickInPanel(panel->mWidgetID, line.mWords.back(), problem);
}

// choose-entry PANEL WIDGET INDEX (see ChooseInPanel).
bool ScriptRunner::RunChooseEntry(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel = findMadePanelOfLine(
        palettes, line.mWords, 2, "takes a panel, a widget and an entry", problem);
    return panel && ChooseInPanel(panel->mWidgetID, line.mWords[line.mWords.size() - 2],
                                  line.mWords.back(), problem);
}

// resize-panel PANEL W H: the size the panel takes for W x H.
bool ScriptRunner::RunResizePanel(const Line& line, std::string& problem)
{
    host::PaletteActions palettes(mHost);
    const host::PanelRegistry::Entry* panel = findMadePanelOfLine(
        palettes, line.mWords, 2, "takes a panel, a width and a height", problem);
    if (!panel) {
        return false;
    }
    PMReal width = 0;
    PMReal height = 0;
    const std::size_t count = line.mWords.size();
    if (!ReadNumber(line.mWords[count - 2], width, problem) ||
        !ReadNumber(line.mWords[count - 1], height, problem)) {
        return false;
    }
    const PMPoint size = palettes.ResizePanel(panel->mWidgetID, PMPoint(width, height));
    mOut << describePanel(*panel) << ": " << size.X() << " x " << size.Y() << "\n";
    return true;
}

bool ScriptRunner::RunSelectRows(const Line& line, std::string& problem)
{
    return SelectRowsInPanel(line, false, problem);
}

bool ScriptRunner::RunDoubleClickRow(const Line& line, std::string& problem)
{
    return SelectRowsInPanel(line, true, problem);
}

// select-rows PANEL TREE ROW...: the rows (numbered from 1 in display order) of the tree view
// TREE (its widget ID) of the shown panel PANEL (its widget ID) selected as the user clicks the
// first and command-clicks the others: each one selection change with notification.
// double-click-row PANEL TREE ROW: a double click on the one row (its event handler).
bool ScriptRunner::SelectRowsInPanel(const Line& line, bool doubleClick, std::string& problem)
{
    if (line.mWords.size() < 3 || (doubleClick && line.mWords.size() != 3)) {
        problem =
            doubleClick ? "takes a panel, a tree and a row" : "takes a panel, a tree and rows";
        return false;
    }
    const host::PanelRegistry::Entry* panel = findPanel(line.mWords[0], problem);
    if (!panel) {
        return false;
    }
    host::PaletteActions palettes(mHost);
    if (!palettes.IsPanelShown(panel->mWidgetID)) {
        problem = "the panel is not shown";
        return false;
    }
    uint32 treeID = 0;
    if (!ReadID(line.mWords[1], treeID)) {
        problem = "\"" + line.mWords[1] + "\" is no widget ID";
        return false;
    }
    InterfacePtr<IControlView> root = palettes.QueryPanel(panel->mWidgetID);
    InterfacePtr<IPanelControlData> widgets(root, UseDefaultIID());
    IControlView* tree = widgets ? widgets->FindWidget(WidgetID(treeID)) : nullptr;
    InterfacePtr<ITreeViewController> selection(tree, UseDefaultIID());
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    if (!selection || !rows) {
        problem = "the panel has no tree view " + line.mWords[1];
        return false;
    }
    for (std::size_t i = 2; i < line.mWords.size(); ++i) {
        PMReal number = 0;
        if (!ReadNumber(line.mWords[i], number, problem)) {
            return false;
        }
        const int32 row = static_cast<int32>(number) - 1;
        if (row < 0 || row >= rows->GetRowCount() || number != row + 1) {
            problem = "the tree has no row " + line.mWords[i];
            return false;
        }
        if (doubleClick) {
            IControlView* rowWidget = rows->GetRowWidget(row);
            std::string why;
            if (mHost.Call([&] {
                    return host::ClickWidget(rowWidget, why, host::ClickKind::kDoubleClick);
                }) != kSuccess) {
                problem = "cannot double-click row " + line.mWords[i] + ": " + why;
                return false;
            }
            return true;
        }
        const NodeID node = rows->GetRowNode(row);
        mHost.Call([&] {
            if (i == 2) {
                selection->SelectOnly(node, kTrue, kTrue);
            } else {
                selection->Select(node, kTrue, kTrue);
            }
        });
    }
    return true;
}

// The widget (its ID as the script writes it) of the shown panel; null with `problem` when the
// word is no ID, the panel is not shown or has no such widget.
static IControlView* findPanelWidget(WidgetID panelID, const std::string& widgetWord,
                                     host::PaletteActions& palettes, std::string& problem)
{
    uint32 id = 0;
    if (!ReadID(widgetWord, id)) {
        problem = "\"" + widgetWord + "\" is no widget ID";
        return nullptr;
    }
    if (!palettes.IsPanelShown(panelID)) {
        problem = "the panel is not shown";
        return nullptr;
    }
    InterfacePtr<IControlView> panel = palettes.QueryPanel(panelID);
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    // The panel's own children first: one of them is found without descending into a tree
    // view's rows before it (thousands, once every row was made).
    IControlView* widget = widgets ? widgets->FindWidget(WidgetID(id), 1) : nullptr;
    if (!widget && widgets) {
        widget = widgets->FindWidget(WidgetID(id));
    }
    if (!widget) {
        problem = "the panel has no widget " + widgetWord;
    }
    return widget;
}

bool ScriptRunner::ClickInPanel(WidgetID panelID, const std::string& widgetWord,
                                std::string& problem)
{
    host::PaletteActions palettes(mHost);
    IControlView* widget = findPanelWidget(panelID, widgetWord, palettes, problem);
    if (!widget) {
        return false;
    }
    // The record list's place button runs the place action.
    if (panelID == kVLDataRecordListPanelWidgetID &&
        widget->GetWidgetID() == kVLRcLstPlaceButtonWidgetID &&
        !CheckPlacingCanGoOn(kVLPlaceRecordsActionID, problem)) {
        return false;
    }
    std::string why;
    if (mHost.Call([&] { return host::ClickWidget(widget, why); }) != kSuccess) {
        problem = "cannot click " + widgetWord + ": " + why;
        return false;
    }
    return true;
}

// choose-entry PANEL WIDGET INDEX: the entry INDEX (from 0) of the drop-down WIDGET (its ID) of
// the shown panel chosen, as the user picks it from the list.
bool ScriptRunner::ChooseInPanel(WidgetID panelID, const std::string& widgetWord,
                                 const std::string& indexWord, std::string& problem)
{
    int32 index = 0;
    if (!ReadCount(indexWord, index, problem)) {
        return false;
    }
    host::PaletteActions palettes(mHost);
    IControlView* widget = findPanelWidget(panelID, widgetWord, palettes, problem);
    if (!widget) {
        return false;
    }
    std::string why;
    if (mHost.Call([&] { return host::ChooseListEntry(widget, index, why); }) != kSuccess) {
        problem = "cannot choose entry " + indexWord + " of " + widgetWord + ": " + why;
        return false;
    }
    return true;
}

// choose PANEL LIST ENTRY...: the entry shown as ENTRY (the rest of the line) chosen in the
// drop-down list LIST (its widget ID) of the shown panel PANEL (its widget ID, or a name of one
// word), as the user chooses it: one selection change with notification.
bool ScriptRunner::ChooseNamedEntryInPanel(const Line& line, std::string& problem)
{
    if (line.mWords.size() < 3) {
        problem = "takes a panel, a list and an entry";
        return false;
    }
    const host::PanelRegistry::Entry* panel = findPanel(line.mWords[0], problem);
    if (!panel) {
        return false;
    }
    host::PaletteActions palettes(mHost);
    IControlView* list = findPanelWidget(panel->mWidgetID, line.mWords[1], palettes, problem);
    InterfacePtr<IStringListControlData> entries(list, UseDefaultIID());
    if (!entries) {
        if (list) {
            problem = "the widget " + line.mWords[1] + " is no list";
        }
        return false;
    }
    const std::string entry = line.RestOf(2);
    for (int32 i = 0; i < entries->Length(); ++i) {
        if (entries->GetString(i).GetTranslatedString().GetUTF8String() == entry) {
            return ChooseInPanel(panel->mWidgetID, line.mWords[1], std::to_string(i), problem);
        }
    }
    problem = "the list " + line.mWords[1] + " has no entry \"" + entry + "\"";
    return false;
}

// The host's menu manager; null with `problem` when it has none.
static InterfacePtr<IMenuManager> queryMenuManager(host::TestHost& host, std::string& problem)
{
    InterfacePtr<IApplication> application(host.GetSession()->QueryApplication());
    InterfacePtr<IMenuManager> menus(application, UseDefaultIID());
    if (!menus) {
        problem = "the host has no menu manager";
    }
    return menus;
}

// menus: every menu path that has items.
bool ScriptRunner::RunMenus(const Line&, std::string& problem)
{
    const InterfacePtr<IMenuManager> menus = queryMenuManager(mHost, problem);
    if (!menus) {
        return false;
    }
    const std::vector<std::string> paths = menus->GetMenuPaths();
    mOut << "menus: " << paths.size() << "\n";
    for (const std::string& path : paths) {
        mOut << "  " << path << "\n";
    }
    return true;
}

// menu PATH: the menu's items as it opens (dynamic items rebuild it first), each with its
// position, action, state and name.
bool ScriptRunner::RunMenu(const Line& line, std::string& problem)
{
    const InterfacePtr<IMenuManager> menus = queryMenuManager(mHost, problem);
    if (!menus) {
        return false;
    }
    if (line.mWords.empty()) {
        problem = "takes a menu path";
        return false;
    }
    const std::string& path = line.mWords[0];
    const std::vector<host::MenuItemState> items = host::PaletteActions(mHost).ReadMenu(path);
    mOut << "menu " << path << ": " << items.size() << (items.size() == 1 ? " item" : " items")
         << "\n";
    for (const host::MenuItemState& item : items) {
        mOut << "  " << item.mPosition << " " << item.mAction << " " << describeState(item) << " \""
             << item.mName << "\"\n";
    }
    return true;
}

// choose-menu PATH ITEM: chooses the item (its action's ID or name) as the user does; a disabled
// item is refused and fails the line; the alerts it showed, to `out`.
bool ScriptRunner::RunChooseMenu(const Line& line, std::string& problem)
{
    const InterfacePtr<IMenuManager> menus = queryMenuManager(mHost, problem);
    if (!menus) {
        return false;
    }
    if (line.mWords.size() < 2) {
        problem = "takes a menu path and an item";
        return false;
    }
    const std::string& path = line.mWords[0];
    const std::vector<host::MenuItemState> items = host::PaletteActions(mHost).ReadMenu(path);
    const std::string itemName = line.RestOf(1);
    const host::MenuItemState* chosen = nullptr;
    uint32 id = 0;
    const bool byID = ReadID(itemName, id);
    for (const host::MenuItemState& item : items) {
        if ((byID && item.mAction == ActionID(id)) || item.mName == itemName) {
            chosen = &item;
            break;
        }
    }
    if (!chosen) {
        problem = "the menu " + path + " has no item \"" + itemName + "\"";
        return false;
    }
    if (!CheckPlacingCanGoOn(chosen->mAction, problem)) {
        return false;
    }
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    const IActionManager::ChooseResult result =
        mHost.Call([&] { return menus->ChooseMenuItem(context, PMString(path), chosen->mAction); });
    switch (result) {
    case IActionManager::ChooseResult::kPerformed:
        return true;
    case IActionManager::ChooseResult::kDisabled:
        problem = "the item \"" + itemName + "\" of the menu " + path +
                  " is disabled: the choice was refused";
        return false;
    case IActionManager::ChooseResult::kUnknownAction:
        problem = "the menu " + path + " has no item \"" + itemName + "\"";
        return false;
    }
    return false;
}

}  // namespace vlhost
