#include "host/core/ClassDefinition.h"
#include "host/core/PlugIn.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

FactoryList gTestPlugInFactoryList;

VL_DECLARE_FACTORY_RECORD(TestPlugInData);
VL_DECLARE_FACTORY_RECORD(TestPlugInActions);
VL_DECLARE_FACTORY_RECORD(TestPlugInDialogController);

static constexpr InterfaceEntry kWorkspaceInterfaces[] = {
    {IID_ITESTPLUGINDATA, kTestPlugInDataImpl},
};
static constexpr AddInDefinition kAddIns[] = {
    {kSessionWorkspaceBoss, kWorkspaceInterfaces},
};
static constexpr InterfaceEntry kActionsInterfaces[] = {
    {IID_IACTIONCOMPONENT, kTestPlugInActionsImpl},
};
static constexpr InterfaceEntry kDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kTestPlugInDialogControllerImpl},
};
static constexpr ClassDefinition kClasses[] = {
    {kTestPlugInActionsBoss, kInvalidClass, kActionsInterfaces},
    {kTestPlugInDialogBoss, kDialogBoss, kDialogInterfaces},
};
static constexpr WidgetDefinition kNameDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kTestPlugInNameDialogWidgetID, {0, 0, 240, 90})
        .Class(kTestPlugInDialogBoss),
    Widget(1, WidgetKind::kEditBox, kTestPlugInNameBoxWidgetID, {10, 10, 230, 30}),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {70, 50, 150, 80}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {160, 50, 230, 80})
        .PlainText("Cancel"),
};
static constexpr ViewDefinition kViews[] = {
    {kTestPlugInNameDialogView, kNameDialogWidgets, {}},
};
// The actions' names are keys of the string tables.
static constexpr ActionDefinition kActions[] = {
    {kTestPlugInGreetAction, kTestPlugInActionsBoss, "kTestPlugInGreetingKey", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
    {kTestPlugInFarewellAction, kTestPlugInActionsBoss, "kTestPlugInFarewellKey", "Main:Test",
     ActionEnabling::kCustomEnabling},
    {kTestPlugInAskAction, kTestPlugInActionsBoss, "kTestPlugInAskKey", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
};
// English answers every key; German has one of them.
static constexpr StringTableEntry kEnglishStrings[] = {
    {"kTestPlugInGreetingKey", "Hello"},
    {"kTestPlugInFarewellKey", "Goodbye"},
    {"kTestPlugInAskKey", "Ask"},
};
static constexpr StringTableEntry kGermanStrings[] = {
    {"kTestPlugInGreetingKey", "Hallo"},
};
static constexpr StringTable kStringTables[] = {
    {kEnglishLocale, kEnglishStrings},
    {"de_DE", kGermanStrings},
};
static constexpr PluginResources kResources =
    PluginResources()
        .Classes(kClasses)
        .AddIns(kAddIns)
        .StringTables(kStringTables)
        .Actions(kActions)
        .Views(kViews);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

static void KeepTestPlugInRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInData));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInActions));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInDialogController));
    }
}

static PlugIn sPlugIn(kTestPlugInID, gTestPlugInFactoryList, kResources, &KeepTestPlugInRecords);

extern "C" PlugIn* GetPlugIn()
{
    return &sPlugIn;
}
