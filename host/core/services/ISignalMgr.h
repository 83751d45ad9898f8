#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The signal manager a responder receives while a signal is raised (kDocumentSignalMgrBoss):
// it names the signal; the boss's other interfaces carry the signal's data (for a document
// signal, IDocumentSignalData).
class ISignalMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISIGNALMGR;

    virtual ServiceID GetServiceID() const = 0;

    // Host only: set before the responders are called.
    virtual void SetServiceID(ServiceID signal) = 0;
};
