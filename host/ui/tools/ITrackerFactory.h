#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// The session's tracker factory (on the session boss): which tracker boss serves a tool boss for
// a class of trackers (kToolTrackerClass for the tools of layout views). Before its first answer
// it asks every registration (ITrackerRegister of the providers of kTrackerRegisterService, in
// the service registry's order) to install its trackers, once per session.
class ITrackerFactory : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRACKERFACTORY;

    struct Installed {
        ClassID mTrackerClass;
        ClassID mToolBoss;
        ClassID mTrackerBoss;
    };

    // Installs (or replaces) the tracker boss for the pair (tracker class, tool boss).
    virtual void InstallTracker(ClassID trackerClass, ClassID toolBoss, ClassID trackerBoss) = 0;
    virtual void RemoveTracker(ClassID trackerClass, ClassID toolBoss) = 0;
    // The tracker boss installed for the pair, or kInvalidClass.
    virtual ClassID GetTrackerBoss(ClassID trackerClass, ClassID toolBoss) = 0;
    // A new tracker boss for the pair, with a reference for the caller; null when none is
    // installed or its class cannot be made.
    virtual IPMUnknown* QueryTracker(ClassID trackerClass, ClassID toolBoss) = 0;
    // Every installed pair, in installation order.
    virtual std::vector<Installed> GetInstalledTrackers() = 0;
};
