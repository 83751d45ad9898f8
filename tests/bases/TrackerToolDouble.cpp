/*
 * A plug-in double that supplies a tool whose tracker derives CvlBaseLayoutTracker, for
 * CvlBaseLayoutTrackerTest. DoubleTrackerRegister installs that tracker for the tool, and
 * DoubleRegisterProvider offers the register as a tracker-register service so the host can find
 * it. The tracker logs Initialize and NotifyEndTracking to gTrackerDoubleLog, which the test
 * clears before each gesture and compares afterwards. GetTrackerToolDoublePlugIn hands the plug-in
 * to a TestHost for linking.
 */
#include "tests/bases/TrackerToolDouble.h"

#include "bases/CvlBaseLayoutTracker.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/strings/PMString.h"
#include "host/ui/tools/CTool.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "host/ui/tools/ITrackerRegister.h"

#include <sstream>

std::vector<std::string> gTrackerDoubleLog;

static constexpr uint32 kTrackerDoublePrefix = 0x6C0000;
static constexpr PluginID kTrackerDoublePluginID{kTrackerDoublePrefix};
static constexpr ClassID kDoubleToolBoss{kTrackerDoublePrefix + 0x01};
static constexpr ClassID kDoubleTrackerBoss{kTrackerDoublePrefix + 0x02};
static constexpr ClassID kDoubleTrackerRegisterBoss{kTrackerDoublePrefix + 0x03};
static constexpr ImplementationID kDoubleToolImpl{kTrackerDoublePrefix + 0x01};
static constexpr ImplementationID kDoubleTrackerImpl{kTrackerDoublePrefix + 0x02};
static constexpr ImplementationID kDoubleTrackerRegisterImpl{kTrackerDoublePrefix + 0x03};
static constexpr ImplementationID kDoubleRegisterProviderImpl{kTrackerDoublePrefix + 0x04};

static FactoryList gTrackerDoubleFactoryList;

// A point at x 100, y 900 gives "(100, 900)".
static std::string describePoint(const PMPoint& point)
{
    std::ostringstream text;
    text << "(" << point.X() << ", " << point.Y() << ")";
    return text.str();
}

namespace {

class DoubleTool final : public CTool {
public:
    explicit DoubleTool(IPMUnknown* boss) : CTool(boss) {}

    // The name is what the test's FindTool looks up. The widget ID reuses the tool boss's class
    // ID.
    void Init(int32 group, int32 position) override
    {
        SetName(PMString(kTrackerDoubleToolName));
        InitWidget(WidgetID(kDoubleToolBoss.Get()), group, position, PMRect(0, 0, 30, 24));
    }
};

class DoubleTracker final : public CvlBaseLayoutTracker {
public:
    explicit DoubleTracker(IPMUnknown* boss) : CvlBaseLayoutTracker(boss) {}

    // Logs before the base runs, so "initialize" is recorded ahead of anything the base does.
    void Initialize(IEvent* e) override
    {
        gTrackerDoubleLog.push_back("initialize");
        CvlBaseLayoutTracker::Initialize(e);
    }

    // Logs the start and end points and the effect written in hex. The test expects the release
    // point as both start and end.
    void NotifyEndTracking(const PMPoint& start, const PMPoint& end, int32 effect) override
    {
        std::ostringstream entry;
        entry << "end " << describePoint(start) << " " << describePoint(end) << " effect 0x"
              << std::hex << effect;
        gTrackerDoubleLog.push_back(entry.str());
    }
};

class DoubleTrackerRegister final : public CPMUnknown<ITrackerRegister> {
public:
    explicit DoubleTrackerRegister(IPMUnknown* boss) : CPMUnknown<ITrackerRegister>(boss) {}

    void Register(ITrackerFactory* factory) override
    {
        factory->InstallTracker(kToolTrackerClass, kDoubleToolBoss, kDoubleTrackerBoss);
    }
};

class DoubleRegisterProvider final : public CServiceProvider {
public:
    explicit DoubleRegisterProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // This service ID is what lets the host discover the register boss as a tracker register.
    ServiceID GetServiceID() override { return kTrackerRegisterService; }
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gTrackerDoubleFactoryList, DoubleTool, kDoubleToolImpl);
VL_REGISTER_IMPLEMENTATION(gTrackerDoubleFactoryList, DoubleTracker, kDoubleTrackerImpl);
VL_REGISTER_IMPLEMENTATION(gTrackerDoubleFactoryList, DoubleTrackerRegister,
                           kDoubleTrackerRegisterImpl);
VL_REGISTER_IMPLEMENTATION(gTrackerDoubleFactoryList, DoubleRegisterProvider,
                           kDoubleRegisterProviderImpl);

// The tool boss pairs the host's kToolServiceProviderImpl with the double's ITool.
static constexpr InterfaceEntry kToolInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kToolServiceProviderImpl},
    {IID_ITOOL, kDoubleToolImpl},
};
static constexpr InterfaceEntry kTrackerInterfaces[] = {
    {IID_ITRACKER, kDoubleTrackerImpl},
};
static constexpr InterfaceEntry kRegisterInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kDoubleRegisterProviderImpl},
    {IID_ITRACKERREGISTER, kDoubleTrackerRegisterImpl},
};
// The tracker boss derives kLayoutTrackerBoss and supplies only its own ITracker.
static constexpr ClassDefinition kClasses[] = {
    {kDoubleToolBoss, kToolBoss, kToolInterfaces},
    {kDoubleTrackerBoss, kLayoutTrackerBoss, kTrackerInterfaces},
    {kDoubleTrackerRegisterBoss, kInvalidClass, kRegisterInterfaces},
};
static constexpr PluginResources kResources = PluginResources().Classes(kClasses);

static PlugIn sPlugIn(kTrackerDoublePluginID, gTrackerDoubleFactoryList, kResources, nullptr);

const PlugIn* GetTrackerToolDoublePlugIn()
{
    return &sPlugIn;
}
