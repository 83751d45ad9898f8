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
static constexpr PluginResources kResources = PluginResources().AddIns(kAddIns);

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
