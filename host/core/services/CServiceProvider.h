#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/services/IK2ServiceProvider.h"

// Base of service providers: one service (GetServiceID, which a subclass gives), an empty
// name, not the default provider, one instance per session, main thread only. A provider of
// several services overrides HasMultipleIDs and GetServiceIDs.
class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}

    void GetName(PMString* name) override;
    bool16 IsDefaultServiceProvider() override { return kFalse; }
    InstancePerX GetInstantiationPolicy() override { return kInstancePerSession; }
    bool16 HasMultipleIDs() const override { return kFalse; }
    void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override
    {
        serviceIDs.push_back(GetServiceID());
    }
    ThreadingPolicy GetThreadingPolicy() const override { return kMainThreadOnly; }
};
