#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class PMString;

// A service provider: a boss that offers one or more services (by service ID) to the host.
// When the host starts its services it makes one boss of each class that has this interface
// and asks it once for its service IDs: GetServiceIDs when HasMultipleIDs answers true, else
// GetServiceID. The boss lives until the host stops its services. A provider of document
// signals also has IResponder on the same boss.
class IK2ServiceProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IK2SERVICEPROVIDER;

    enum InstancePerX : int32 {
        kInstancePerSession = 0,
        kInstancePerCall = 1,
    };
    enum ThreadingPolicy : int32 {
        kMainThreadOnly = 0,
        kSessionThreadsAllowed = 1,
    };

    // Sets `name` to the provider's name (a key or a plain text).
    virtual void GetName(PMString* name) = 0;
    virtual ServiceID GetServiceID() = 0;
    virtual bool16 IsDefaultServiceProvider() = 0;
    virtual InstancePerX GetInstantiationPolicy() = 0;
    virtual bool16 HasMultipleIDs() const = 0;
    // Appends every service ID of the provider to `serviceIDs`.
    virtual void GetServiceIDs(std::vector<ServiceID>& serviceIDs) = 0;
    virtual ThreadingPolicy GetThreadingPolicy() const = 0;
};
