/*
 * Stores one ServiceID, the signal that responders are handed the manager for: SetServiceID writes
 * it and GetServiceID reads it back, with nothing checked.
 */
#include "host/core/services/ISignalMgr.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's ISignalMgr (kSignalMgrImpl).
class SignalMgr final : public CPMUnknown<ISignalMgr> {
public:
    explicit SignalMgr(IPMUnknown* boss) : CPMUnknown<ISignalMgr>(boss) {}

    ServiceID GetServiceID() const override { return mSignal; }
    void SetServiceID(ServiceID signal) override { mSignal = signal; }

private:
    ServiceID mSignal;
};

HOST_REGISTER_IMPLEMENTATION(SignalMgr, kSignalMgrImpl);

}  // namespace host
