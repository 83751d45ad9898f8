#include "bases/CvlBaseLayoutTracker.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "panels/layout/IvlTmplFileFacade.h"

#include <string>

// The template tool's tracker: at the release (a drag counts as a click there) it places the
// selected template with the reference point of its bounds on the release point. What the
// placement answers is not looked at: without a selected template the facade has shown its
// alert, and a template that cannot be placed leaves the document as it was.
class VLTmplLstTracker : public CvlBaseLayoutTracker {
public:
    explicit VLTmplLstTracker(IPMUnknown* boss) : CvlBaseLayoutTracker(boss)
    {
        EnableUpdates(kTrue);
    }

protected:
    void NotifyEndTracking(const PMPoint& /*start*/, const PMPoint& end, int32 /*effect*/) override
    {
        InterfacePtr<ILayoutControlData> layout(this, UseDefaultIID());
        InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
        if (!layout || !facade) {
            return;
        }
        (void)facade->PlaceTemplateAtPoint(layout->GetDocumentRef(), end, std::string());
    }
};

CREATE_PMINTERFACE(VLTmplLstTracker, kVLTmplLstTrackerImpl);
