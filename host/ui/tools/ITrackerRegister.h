#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ITrackerFactory;

// A plug-in's tracker registration: on the boss of a service provider of
// kTrackerRegisterService. The tracker factory calls Register once per session, the first time
// it is used, and the registration installs its trackers on the factory.
class ITrackerRegister : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRACKERREGISTER;

    virtual void Register(ITrackerFactory* factory) = 0;
};
