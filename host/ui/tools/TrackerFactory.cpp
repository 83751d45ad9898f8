/*
 * Maps each pair of tracker class and tool boss to the tracker boss that serves it, keeping at
 * most one entry per pair in insertion order. Lookups (GetTrackerBoss, GetInstalledTrackers, and
 * QueryTracker through GetTrackerBoss) first run every ITrackerRegister service once, so their
 * installs land before the first answer. InstallTracker and RemoveTracker do not trigger that, so
 * a pair removed before the first lookup can be installed again by a registration. QueryTracker
 * then makes a new object of the found boss.
 */
#include "host/ui/tools/ITrackerFactory.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/core/session/HostState.h"
#include "host/ui/tools/ITrackerRegister.h"

#include <algorithm>

namespace host {

// The host's ITrackerFactory (kTrackerFactoryImpl on kSessionBoss).
class TrackerFactory final : public CPMUnknown<ITrackerFactory> {
public:
    explicit TrackerFactory(IPMUnknown* boss) : CPMUnknown<ITrackerFactory>(boss) {}

    void InstallTracker(ClassID trackerClass, ClassID toolBoss, ClassID trackerBoss) override
    {
        // An existing pair keeps its place and only its boss changes.
        const auto found = Position(trackerClass, toolBoss);
        if (found != mTrackers.end()) {
            found->mTrackerBoss = trackerBoss;
        } else {
            mTrackers.push_back({trackerClass, toolBoss, trackerBoss});
        }
    }

    void RemoveTracker(ClassID trackerClass, ClassID toolBoss) override
    {
        const auto found = Position(trackerClass, toolBoss);
        if (found != mTrackers.end()) {
            mTrackers.erase(found);
        }
    }

    ClassID GetTrackerBoss(ClassID trackerClass, ClassID toolBoss) override
    {
        // Runs the registrations before searching, so the first lookup already sees what they
        // install.
        RegisterOnce();
        const auto found = Position(trackerClass, toolBoss);
        return found != mTrackers.end() ? found->mTrackerBoss : kInvalidClass;
    }

    IPMUnknown* QueryTracker(ClassID trackerClass, ClassID toolBoss) override
    {
        const ClassID trackerBoss = GetTrackerBoss(trackerClass, toolBoss);
        // A pair with no entry yields kInvalidClass here and so no object.
        return trackerBoss.IsValid() ? CreateObject(ObjectModel::Current(), trackerBoss) : nullptr;
    }

    std::vector<Installed> GetInstalledTrackers() override
    {
        RegisterOnce();
        // Returns a copy; later installs do not change it.
        return mTrackers;
    }

private:
    std::vector<Installed>::iterator Position(ClassID trackerClass, ClassID toolBoss)
    {
        return std::find_if(mTrackers.begin(), mTrackers.end(), [&](const Installed& entry) {
            return entry.mTrackerClass == trackerClass && entry.mToolBoss == toolBoss;
        });
    }

    // The registrations run once, when the host's services are running; a registration that
    // installs over an earlier one's pair replaces it.
    void RegisterOnce()
    {
        if (mRegistered) {
            return;
        }
        const auto registrations =
            QueryServiceInterfaces<ITrackerRegister>(kTrackerRegisterService);
        const HostState* host = HostState::FindCurrent();
        // The flag stays unset while the host is not running, so this lookup answers from what is
        // installed now and a later lookup tries the registrations again.
        if (!host || !host->IsRunning()) {
            return;
        }
        // Set before the loop, so a registration that looks up a tracker from inside Register
        // returns here at once instead of running every registration again.
        mRegistered = true;
        for (const InterfacePtr<ITrackerRegister>& registration : registrations) {
            registration->Register(this);
        }
    }

    bool mRegistered = false;
    std::vector<Installed> mTrackers;
};

HOST_REGISTER_IMPLEMENTATION(TrackerFactory, kTrackerFactoryImpl);

}  // namespace host
