/*
 * Declares the panel plug-in's resources and the PlugIn object that hands them to the host: three
 * classes (a palette panel, a button and a parentless actions class), three menu actions, the
 * Notes view's widget tree, one panel and an English string table. GetPlugIn exports the object by
 * C name for a loaded module, and GetPanelPlugIn returns the same object for tests that link it
 * statically. The keep function names the factory records of the view, observer and actions
 * sources.
 */
#include "tests/host/panelplugin/PanelPlugIn.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/ui/actions/ActionDefinition.h"
#include "host/ui/menus/MenuDefinition.h"
#include "host/ui/palettes/PanelDefinition.h"
#include "host/ui/views/ViewDefinition.h"
#include "tests/host/panelplugin/PanelPlugInFactoryList.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"

FactoryList gPanelPlugInFactoryList;

// Declares records registered in the plug-in's other sources, so the keep function below can name
// them.
VL_DECLARE_FACTORY_RECORD(PanelPlugInView);
VL_DECLARE_FACTORY_RECORD(PanelPlugInObserver);
VL_DECLARE_FACTORY_RECORD(PanelPlugInActions);

static constexpr InterfaceEntry kPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kPanelPlugInViewImpl},
    {IID_IOBSERVER, kPanelPlugInObserverImpl},
    {IID_IPANELPLUGINSECONDOBSERVER, kPanelPlugInSecondObserverImpl},
};
static constexpr InterfaceEntry kButtonInterfaces[] = {
    {IID_IOBSERVER, kPanelPlugInButtonObserverImpl},
};
static constexpr InterfaceEntry kActionsInterfaces[] = {
    {IID_IACTIONCOMPONENT, kPanelPlugInActionsImpl},
    {IID_IDYNAMICMENU, kPanelPlugInDynamicMenuImpl},
};
// Each class names the class it builds on; kInvalidClass gives the actions class none, so it has
// only its own two interfaces.
static constexpr ClassDefinition kClasses[] = {
    {kPanelPlugInPanelBoss, kPalettePanelBoss, kPanelInterfaces},
    {kPanelPlugInButtonBoss, kButtonWidgetBoss, kButtonInterfaces},
    {kPanelPlugInActionsBoss, kInvalidClass, kActionsInterfaces},
};

// Each action's name is a string-table key; Mark leaves enabling to its component's
// UpdateActionStates, while Clear and Documents are always enabled.
static constexpr ActionDefinition kActions[] = {
    {kPanelPlugInMarkAction, kPanelPlugInActionsBoss, "kPanelPlugInMarkKey", "",
     ActionEnabling::kCustomEnabling},
    {kPanelPlugInClearAction, kPanelPlugInActionsBoss, "kPanelPlugInClearKey", "",
     ActionEnabling::kAlwaysEnabled},
    {kPanelPlugInDocumentsAction, kPanelPlugInActionsBoss, "kPanelPlugInDocumentsKey", "",
     ActionEnabling::kAlwaysEnabled},
};
// The third number orders the items within the menu path, so Mark comes first, then Clear, then
// the dynamic Documents item.
static constexpr MenuDefinition kMenus[] = {
    {kPanelPlugInMenuPath, kPanelPlugInClearAction, 2},
    {kPanelPlugInMenuPath, kPanelPlugInMarkAction, 1},
    {kPanelPlugInMenuPath, kPanelPlugInDocumentsAction, 3, MenuItemKind::kDynamic},
};

// The first number is the nesting depth: the panel widget is the root, and the status text, check
// box and button are its children, placed inside its 200 by 120 frame.
static constexpr WidgetDefinition kNotesWidgets[] = {
    Widget(0, WidgetKind::kPanel, kPanelPlugInNotesPanelWidgetID, {0, 0, 200, 120})
        .Class(kPanelPlugInPanelBoss),
    Widget(1, WidgetKind::kStaticText, kPanelPlugInStatusWidgetID, {10, 10, 190, 30}),
    Widget(1, WidgetKind::kCheckBox, kPanelPlugInFlagBoxWidgetID, {10, 40, 190, 60})
        .Text("kPanelPlugInFlagKey"),
    Widget(1, WidgetKind::kButton, kPanelPlugInRefreshWidgetID, {10, 80, 100, 100})
        .Class(kPanelPlugInButtonBoss)
        .Text("kPanelPlugInRefreshKey"),
};
static constexpr ViewDefinition kViews[] = {
    {kPanelPlugInNotesView, kNotesWidgets, {}},
};
static constexpr PanelDefinition kPanels[] = {
    {kPanelPlugInNotesView, "kPanelPlugInNotesKey"},
};

static constexpr StringTableEntry kEnglishStrings[] = {
    {"kPanelPlugInNotesKey", "Notes"},    {"kPanelPlugInMarkKey", "Mark"},
    {"kPanelPlugInClearKey", "Clear"},    {"kPanelPlugInDocumentsKey", "Documents"},
    {"kPanelPlugInFlagKey", "View flag"}, {"kPanelPlugInRefreshKey", "Refresh"},
};
static constexpr StringTable kStringTables[] = {
    {kEnglishLocale, kEnglishStrings},
};

// All resource tables are chained onto one constexpr value, which the PlugIn constructor receives.
static constexpr PluginResources kResources = PluginResources()
                                                  .Classes(kClasses)
                                                  .Actions(kActions)
                                                  .Menus(kMenus)
                                                  .Views(kViews)
                                                  .Panels(kPanels)
                                                  .StringTables(kStringTables);

// Never set: the keep function refers to every object file's record without doing anything.
static volatile int16 sKeepFlag = 0;

// The volatile flag cannot be folded away, so each record stays referenced and is linked in, even
// though the body never runs.
static void KeepPanelPlugInRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(PanelPlugInView));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(PanelPlugInObserver));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(PanelPlugInActions));
    }
}

static PlugIn sPlugIn(kPanelPlugInID, gPanelPlugInFactoryList, kResources, &KeepPanelPlugInRecords);

// Exported unmangled so a host loading the module can find it by name.
extern "C" PlugIn* GetPlugIn()
{
    return &sPlugIn;
}

const PlugIn* GetPanelPlugIn()
{
    return &sPlugIn;
}
