/*
 * Declares the dialog plug-in module: its two classes, the Ask action, the name dialog's view, and
 * the PlugIn object that GetPlugIn returns. The class table binds each implementation ID to its
 * interface, the action table names the action class, and the view's panel widget names the dialog
 * class. The implementation files register their factory records into gDialogPlugInFactoryList,
 * and the keep function below names those records from this file.
 */
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/ui/actions/ActionDefinition.h"
#include "host/ui/views/ViewDefinition.h"
#include "tests/host/dialogplugin/DialogPlugInFactoryList.h"
#include "tests/host/dialogplugin/DialogPlugInIDs.h"

FactoryList gDialogPlugInFactoryList;

// Declared here so the keep function can name the records.
VL_DECLARE_FACTORY_RECORD(DialogPlugInAction);
VL_DECLARE_FACTORY_RECORD(DialogPlugInController);

static constexpr InterfaceEntry kActionInterfaces[] = {
    {IID_IACTIONCOMPONENT, kDialogPlugInActionImpl},
};
static constexpr InterfaceEntry kDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kDialogPlugInControllerImpl},
};
// The action class has kInvalidClass as its parent; the dialog class derives from kDialogBoss and
// adds the controller interface.
static constexpr ClassDefinition kClasses[] = {
    {kDialogPlugInActionBoss, kInvalidClass, kActionInterfaces},
    {kDialogPlugInDialogBoss, kDialogBoss, kDialogInterfaces},
};
static constexpr ActionDefinition kActions[] = {
    {kDialogPlugInAskAction, kDialogPlugInActionBoss, "Ask", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
};
// Only the level-0 panel names a class, the dialog class; the name box at level 1 carries the
// widget ID that DialogPlugInController reads and writes.
static constexpr WidgetDefinition kNameDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kDialogPlugInNameDialogWidgetID, {0, 0, 240, 90})
        .Class(kDialogPlugInDialogBoss),
    Widget(1, WidgetKind::kEditBox, kDialogPlugInNameBoxWidgetID, {10, 10, 230, 30}),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {70, 50, 150, 80}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {160, 50, 230, 80}).PlainText("Cancel"),
};
// This resource ID is the one DialogPlugInAction puts in its ResourceRef to create the dialog.
static constexpr ViewDefinition kViews[] = {
    {kDialogPlugInNameDialogView, kNameDialogWidgets, {}},
};
static constexpr PluginResources kResources =
    PluginResources().Classes(kClasses).Actions(kActions).Views(kViews);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

static void KeepDialogPlugInRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(DialogPlugInAction));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(DialogPlugInController));
    }
}

// The single module object combines the plug-in ID, the factory list, the resources and the keep
// function.
static PlugIn sPlugIn(kDialogPlugInID, gDialogPlugInFactoryList, kResources,
                      &KeepDialogPlugInRecords);

// extern "C" keeps the function's name unmangled so it can be found by that exact symbol name.
extern "C" PlugIn* GetPlugIn()
{
    return &sPlugIn;
}
