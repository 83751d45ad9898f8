#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "host/ui/tools/ITrackerRegister.h"
#include "resources/VLID.h"

// Installs the trackers of the plug-in's two layout tools: the template placement tool and the
// layout-frame tool, each with its own tracker, in the class of the layout views' tool trackers.
class VLTrackerRegister : public CPMUnknown<ITrackerRegister> {
public:
    explicit VLTrackerRegister(IPMUnknown* boss) : CPMUnknown<ITrackerRegister>(boss) {}

    void Register(ITrackerFactory* factory) override
    {
        if (factory == nullptr) {
            return;
        }
        factory->InstallTracker(kToolTrackerClass, kVLTmplPlaceToolBoss, kVLTmplPlaceTrackerBoss);
        factory->InstallTracker(kToolTrackerClass, kVLLayoutFrameToolBoss,
                                kVLLayoutFrameTrackerBoss);
    }
};

CREATE_PMINTERFACE(VLTrackerRegister, kVLTrackerRegisterImpl);
