#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <vector>

class IK2ServiceProvider;

namespace host {

class ObjectModel;

// The session's service providers (owned by host::Host). Start makes one non-persistent boss
// of each given class, in the given order, and asks it once for its service IDs; Stop releases
// them. A class that cannot be made or lacks IK2ServiceProvider is left out. Look-ups answer
// the providers in start order, without references: callers that call out hold their own.
class ServiceRegistry {
public:
    void Start(ObjectModel& model, const std::vector<ClassID>& providerClasses);
    void Stop();

    // The providers of a service, in start order.
    std::vector<IK2ServiceProvider*> FindProviders(ServiceID serviceID) const;
    int32 GetProviderCount() const { return static_cast<int32>(mProviders.size()); }

    // Test face: makes a boss of the class and puts it before every other provider, as a
    // provider of `serviceID` only; false when the class cannot be made or lacks
    // IK2ServiceProvider.
    bool AddFirst(ObjectModel& model, ClassID providerClass, ServiceID serviceID);
    // Test face: releases every provider of the service.
    void RemoveProviders(ServiceID serviceID);

private:
    struct Provider {
        InterfacePtr<IK2ServiceProvider> mProvider;
        std::vector<ServiceID> mServiceIDs;
    };

    std::vector<Provider> mProviders;
};

}  // namespace host
