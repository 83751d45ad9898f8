/*
 * Answers IK2ServiceRegistry queries by looking up the current HostState's ServiceRegistry on
 * every call, so a facade made before the host starts, or kept after it stops, sees no providers
 * rather than stale ones.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/IK2ServiceRegistry.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/session/HostState.h"

namespace host {

// The host's IK2ServiceRegistry (kServiceRegistryFacadeImpl on kSessionBoss): answers from the
// running host's ServiceRegistry.
class ServiceRegistryFacade final : public CPMUnknown<IK2ServiceRegistry> {
public:
    explicit ServiceRegistryFacade(IPMUnknown* boss) : CPMUnknown<IK2ServiceRegistry>(boss) {}

    int32 GetServiceProviderCount(ServiceID serviceID) const override
    {
        return static_cast<int32>(Providers(serviceID).size());
    }

    IK2ServiceProvider* QueryNthServiceProvider(ServiceID serviceID, int32 index) const override
    {
        const std::vector<IK2ServiceProvider*> providers = Providers(serviceID);
        if (index < 0 || static_cast<std::size_t>(index) >= providers.size()) {
            return nullptr;
        }
        IK2ServiceProvider* provider = providers[static_cast<std::size_t>(index)];
        // FindProviders answers pointers without references, so the provider answered here gets
        // one of its own for the caller to release; an index out of range, negative included,
        // answers null.
        provider->AddRef();
        return provider;
    }

private:
    static std::vector<IK2ServiceProvider*> Providers(ServiceID serviceID)
    {
        HostState* host = HostState::FindCurrent();
        // No host, or one not running: no providers.
        if (!host || !host->IsRunning()) {
            return {};
        }
        return host->GetServiceRegistry().FindProviders(serviceID);
    }
};

HOST_REGISTER_IMPLEMENTATION(ServiceRegistryFacade, kServiceRegistryFacadeImpl);

}  // namespace host
