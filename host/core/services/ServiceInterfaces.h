#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/session/HostState.h"

#include <vector>

namespace host {

// The interface T of every provider of a service in the running host, in the registry's order,
// each held for the caller (so a provider cannot go away while it is called). Providers without
// T are left out; without a running host the list is empty. Areas of the host use this to call
// the hooks that later areas offer (document set-up, page-item deletion and duplication).
template <class T>
std::vector<InterfacePtr<T>> QueryServiceInterfaces(ServiceID serviceID,
                                                    PMIID interfaceID = T::kDefaultIID)
{
    std::vector<InterfacePtr<T>> found;
    HostState* host = HostState::FindCurrent();
    if (!host || !host->IsRunning()) {
        return found;
    }
    for (IK2ServiceProvider* provider : host->GetServiceRegistry().FindProviders(serviceID)) {
        InterfacePtr<T> hook(provider, interfaceID);
        if (hook) {
            found.push_back(std::move(hook));
        }
    }
    return found;
}

}  // namespace host
