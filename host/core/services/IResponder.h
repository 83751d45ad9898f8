#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IK2ServiceProvider;
class ISignalMgr;

// A responder to signals, on the same boss as the IK2ServiceProvider that lists the signals it
// answers. Respond is called synchronously while the host raises a signal; the signal manager
// is valid during the call only. The stand-in never fails a signal, so it never calls
// SignalFailed.
class IResponder : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRESPONDER;

    // The service provider of the responder's boss, without a reference; null when none.
    virtual IK2ServiceProvider* GetResponderService() = 0;
    virtual void Respond(ISignalMgr* signalMgr) = 0;
    virtual void SignalFailed(ISignalMgr* signalMgr) = 0;
};
