/*
 * Packages the test kit's implementations as a plug-in. kClasses ties each class ID to the class
 * it derives from and to a table of interface-to-implementation pairs. The implementations come
 * from gTestKitFactoryList, which TestTools.cpp fills. The static PlugIn receives the factory
 * list, the class resources and the keep function, and GetTestKitPlugIn returns its address.
 */
#include "host/testkit/TestKitPlugIn.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/TestKitIDs.h"

namespace host {

FactoryList gTestKitFactoryList;

VL_DECLARE_FACTORY_RECORD(BroadcastRecorderObserver);
VL_DECLARE_FACTORY_RECORD(TestTool);
VL_DECLARE_FACTORY_RECORD(ToolReports);
VL_DECLARE_FACTORY_RECORD(TestLayoutTracker);
VL_DECLARE_FACTORY_RECORD(TestPathTracker);
VL_DECLARE_FACTORY_RECORD(TestCursorProvider);
VL_DECLARE_FACTORY_RECORD(TestTrackerRegister);
VL_DECLARE_FACTORY_RECORD(TestTrackerRegisterProvider);

// The recorder boss answers only IObserver.
static constexpr InterfaceEntry kRecorderInterfaces[] = {
    {IID_IOBSERVER, kBroadcastRecorderObserverImpl},
};
// The test tools derive from the host's tool and layout tracker classes.
static constexpr InterfaceEntry kLayoutToolInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kToolServiceProviderImpl},
    {IID_ITOOL, kTestToolImpl},
    {IID_ITOOLREPORTS, kToolReportsImpl},
};
// The layout tool's interfaces plus a cursor provider, so the path tool can fall back to its own
// cursor.
static constexpr InterfaceEntry kPathToolInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kToolServiceProviderImpl},
    {IID_ITOOL, kTestToolImpl},
    {IID_ITOOLREPORTS, kToolReportsImpl},
    {IID_ICURSORPROVIDER, kTestCursorProviderImpl},
};
// Both tracker bosses derive from kLayoutTrackerBoss and differ only in their ITracker
// implementation.
static constexpr InterfaceEntry kLayoutTrackerInterfaces[] = {
    {IID_ITRACKER, kTestLayoutTrackerImpl},
};
static constexpr InterfaceEntry kPathTrackerInterfaces[] = {
    {IID_ITRACKER, kTestPathTrackerImpl},
};
// The service provider lets the host find this boss as a tracker-register service and call its
// ITrackerRegister.
static constexpr InterfaceEntry kTrackerRegisterInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kTestTrackerRegisterProviderImpl},
    {IID_ITRACKERREGISTER, kTestTrackerRegisterImpl},
};
// Each entry is the class, the class it derives from, and its interface table.
static constexpr ClassDefinition kClasses[] = {
    {kBroadcastRecorderBoss, kInvalidClass, kRecorderInterfaces},
    {kTestLayoutToolBoss, kToolBoss, kLayoutToolInterfaces},
    {kTestPathToolBoss, kToolBoss, kPathToolInterfaces},
    {kTestLayoutTrackerBoss, kLayoutTrackerBoss, kLayoutTrackerInterfaces},
    {kTestPathTrackerBoss, kLayoutTrackerBoss, kPathTrackerInterfaces},
    {kTestTrackerRegisterBoss, kInvalidClass, kTrackerRegisterInterfaces},
};
static constexpr PluginResources kResources = PluginResources().Classes(kClasses);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sKeepFlag = 0;

// sKeepFlag is volatile, so the compiler cannot drop these calls, and every factory record stays
// referenced from this function.
static void KeepTestKitRecords()
{
    if (sKeepFlag != 0) {
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(BroadcastRecorderObserver));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTool));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ToolReports));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestLayoutTracker));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestPathTracker));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestCursorProvider));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTrackerRegister));
        KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTrackerRegisterProvider));
    }
}

// A static object, so the pointer GetTestKitPlugIn returns stays valid for the whole program.
static PlugIn sTestKitPlugIn(kTestKitPluginID, gTestKitFactoryList, kResources,
                             &KeepTestKitRecords);

const PlugIn* GetTestKitPlugIn()
{
    return &sTestKitPlugIn;
}

}  // namespace host
