#include "host/testkit/TestKitPlugIn.h"

#include "host/core/ClassDefinition.h"
#include "host/core/PlugIn.h"
#include "host/core/ids/CoreIDs.h"
#include "host/testkit/TestKitIDs.h"

namespace host {

FactoryList gTestKitFactoryList;

VL_DECLARE_FACTORY_RECORD(BroadcastRecorderObserver);

static constexpr InterfaceEntry kRecorderInterfaces[] = {
    {IID_IOBSERVER, kBroadcastRecorderObserverImpl},
};
static constexpr ClassDefinition kClasses[] = {
    {kBroadcastRecorderBoss, kInvalidClass, kRecorderInterfaces},
};
static constexpr PluginResources kResources = PluginResources().Classes(kClasses);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

static void KeepTestKitRecords()
{
    if (sKeepFlag != 0) {
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(BroadcastRecorderObserver));
    }
}

static PlugIn sTestKitPlugIn(kTestKitPluginID, gTestKitFactoryList, kResources,
                             &KeepTestKitRecords);

const PlugIn* GetTestKitPlugIn()
{
    return &sTestKitPlugIn;
}

} // namespace host
