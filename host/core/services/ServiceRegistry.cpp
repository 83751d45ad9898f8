/*
 * Keeps the session's service providers in one ordered list, each held together with the service
 * IDs it reported when it was made. Lookups scan that list in order, so Start's order and
 * AddFirst's front insertion decide which provider callers try first.
 */
#include "host/core/services/ServiceRegistry.h"

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/IK2ServiceProvider.h"

#include <algorithm>

namespace host {

void ServiceRegistry::Start(ObjectModel& model, const std::vector<ClassID>& providerClasses)
{
    for (ClassID classID : providerClasses) {
        InterfacePtr<IK2ServiceProvider> provider(
            CreateObject2<IK2ServiceProvider>(&model, classID));
        // A class that cannot be made or lacks the interface is skipped with no error.
        if (!provider) {
            continue;
        }
        std::vector<ServiceID> serviceIDs;
        // IDs are asked for only once, here; later changes in a provider are never re-read.
        if (provider->HasMultipleIDs()) {
            provider->GetServiceIDs(serviceIDs);
        } else {
            serviceIDs.push_back(provider->GetServiceID());
        }
        mProviders.push_back({std::move(provider), std::move(serviceIDs)});
    }
}

void ServiceRegistry::Stop()
{
    // Released last to first, the reverse of their start.
    while (!mProviders.empty()) {
        mProviders.pop_back();
    }
}

bool ServiceRegistry::AddFirst(ObjectModel& model, ClassID providerClass, ServiceID serviceID)
{
    InterfacePtr<IK2ServiceProvider> provider(
        CreateObject2<IK2ServiceProvider>(&model, providerClass));
    if (!provider) {
        return false;
    }
    // Listed under the given ID only, whatever the provider reports, and ahead of every earlier
    // provider.
    mProviders.insert(mProviders.begin(), Provider{std::move(provider), {serviceID}});
    return true;
}

void ServiceRegistry::RemoveProviders(ServiceID serviceID)
{
    const auto offers = [serviceID](const Provider& provider) {
        const auto& ids = provider.mServiceIDs;
        return std::find(ids.begin(), ids.end(), serviceID) != ids.end();
    };
    // A provider listing this ID among several is removed whole, so its other services go too.
    mProviders.erase(std::remove_if(mProviders.begin(), mProviders.end(), offers),
                     mProviders.end());
}

std::vector<IK2ServiceProvider*> ServiceRegistry::FindProviders(ServiceID serviceID) const
{
    std::vector<IK2ServiceProvider*> providers;
    for (const Provider& provider : mProviders) {
        const auto& ids = provider.mServiceIDs;
        if (std::find(ids.begin(), ids.end(), serviceID) != ids.end()) {
            // No reference is added; each pointer is valid only while the registry holds its
            // provider.
            providers.push_back(provider.mProvider.get());
        }
    }
    return providers;
}

}  // namespace host
