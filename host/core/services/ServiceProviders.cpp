#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/CServiceProvider.h"

namespace host {

// The host's service providers for the services a plug-in offers through a boss of its own:
// the boss carries one of these beside the service's interface (a tracker registration, a
// preflight rule service, a script provider), so the plug-in writes no provider of its own.
class TrackerRegisterProvider final : public CServiceProvider {
public:
    explicit TrackerRegisterProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kTrackerRegisterService; }
};

class PreflightRuleServiceProvider final : public CServiceProvider {
public:
    explicit PreflightRuleServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kPreflightRuleService; }
};

class ScriptProviderServiceProvider final : public CServiceProvider {
public:
    explicit ScriptProviderServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kScriptProviderService; }
};

HOST_REGISTER_IMPLEMENTATION(TrackerRegisterProvider, kTrackerRegisterProviderImpl);
HOST_REGISTER_IMPLEMENTATION(PreflightRuleServiceProvider, kPreflightRuleServiceProviderImpl);
HOST_REGISTER_IMPLEMENTATION(ScriptProviderServiceProvider, kScriptProviderServiceProviderImpl);

}  // namespace host
