/*
 * Declares the general test plug-in: a persistent number added to the session workspace, and an
 * actions class with two actions in the "Main:Test" area. It also provides English and German
 * string tables. All of these are passed to one PlugIn, which is exported by C name.
 */
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/ui/actions/ActionDefinition.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

FactoryList gTestPlugInFactoryList;

VL_DECLARE_FACTORY_RECORD(TestPlugInData);
VL_DECLARE_FACTORY_RECORD(TestPlugInActions);

static constexpr InterfaceEntry kWorkspaceInterfaces[] = {
    {IID_ITESTPLUGINDATA, kTestPlugInDataImpl},
};
// The add-in puts the number on the existing session workspace class rather than defining a class
// of its own.
static constexpr AddInDefinition kAddIns[] = {
    {kSessionWorkspaceBoss, kWorkspaceInterfaces},
};
static constexpr InterfaceEntry kActionsInterfaces[] = {
    {IID_IACTIONCOMPONENT, kTestPlugInActionsImpl},
};
static constexpr ClassDefinition kClasses[] = {
    {kTestPlugInActionsBoss, kInvalidClass, kActionsInterfaces},
};
// The actions' names are keys of the string tables.
static constexpr ActionDefinition kActions[] = {
    {kTestPlugInGreetAction, kTestPlugInActionsBoss, "kTestPlugInGreetingKey", "Main:Test",
     ActionEnabling::kAlwaysEnabled},
    {kTestPlugInFarewellAction, kTestPlugInActionsBoss, "kTestPlugInFarewellKey", "Main:Test",
     ActionEnabling::kCustomEnabling},
};
// English answers every key; German has one of them.
static constexpr StringTableEntry kEnglishStrings[] = {
    {"kTestPlugInGreetingKey", "Hello"},
    {"kTestPlugInFarewellKey", "Goodbye"},
};
// German lacks the farewell key, which lets tests try a lookup that this locale cannot answer.
static constexpr StringTableEntry kGermanStrings[] = {
    {"kTestPlugInGreetingKey", "Hallo"},
};
static constexpr StringTable kStringTables[] = {
    {kEnglishLocale, kEnglishStrings},
    {"de_DE", kGermanStrings},
};
static constexpr PluginResources kResources = PluginResources()
                                                  .Classes(kClasses)
                                                  .AddIns(kAddIns)
                                                  .StringTables(kStringTables)
                                                  .Actions(kActions);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

// The flag is never set, so nothing runs, but the references keep both factory records linked in.
static void KeepTestPlugInRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInData));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInActions));
    }
}

static PlugIn sPlugIn(kTestPlugInID, gTestPlugInFactoryList, kResources, &KeepTestPlugInRecords);

// Exported unmangled so a host loading the module can look it up by name.
extern "C" PlugIn* GetPlugIn()
{
    return &sPlugIn;
}
