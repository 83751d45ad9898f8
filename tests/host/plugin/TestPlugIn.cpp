#include "host/core/ClassDefinition.h"
#include "host/core/PlugIn.h"
#include "host/core/ids/SessionIDs.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

FactoryList gTestPlugInFactoryList;

VL_DECLARE_FACTORY_RECORD(TestPlugInData);

static constexpr InterfaceEntry kWorkspaceInterfaces[] = {
    {IID_ITESTPLUGINDATA, kTestPlugInDataImpl},
};
static constexpr AddInDefinition kAddIns[] = {
    {kSessionWorkspaceBoss, kWorkspaceInterfaces},
};
// English answers every key; German has one of them.
static constexpr StringTableEntry kEnglishStrings[] = {
    {"kTestPlugInGreetingKey", "Hello"},
    {"kTestPlugInFarewellKey", "Goodbye"},
};
static constexpr StringTableEntry kGermanStrings[] = {
    {"kTestPlugInGreetingKey", "Hallo"},
};
static constexpr StringTable kStringTables[] = {
    {kEnglishLocale, kEnglishStrings},
    {"de_DE", kGermanStrings},
};
static constexpr PluginResources kResources =
    PluginResources().AddIns(kAddIns).StringTables(kStringTables);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

static void KeepTestPlugInRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPlugInData));
    }
}

static PlugIn sPlugIn(kTestPlugInID, gTestPlugInFactoryList, kResources, &KeepTestPlugInRecords);

extern "C" PlugIn* GetPlugIn()
{
    return &sPlugIn;
}
