#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/services/IResponder.h"

// Base of responders: answers its boss's service provider and does nothing on a signal.
class CResponder : public CPMUnknown<IResponder> {
public:
    explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}

    IK2ServiceProvider* GetResponderService() override;
    void Respond(ISignalMgr*) override {}
    void SignalFailed(ISignalMgr*) override {}
};
