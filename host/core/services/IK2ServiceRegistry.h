#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IK2ServiceProvider;

// The session's service registry (IID 0x120 on the session boss): the providers of a service
// in the order the host started them (host::ServiceRegistry), for callers that try them in
// turn, such as the import-preview and export providers.
class IK2ServiceRegistry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IK2SERVICEREGISTRY;

    virtual int32 GetServiceProviderCount(ServiceID serviceID) const = 0;
    // The provider at an index (one reference for the caller), or null out of range.
    virtual IK2ServiceProvider* QueryNthServiceProvider(ServiceID serviceID, int32 index) const = 0;
};
