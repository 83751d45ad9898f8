#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

// The template tool's option dialog observer: the host's (OK and Cancel); the nine buttons
// keep one selected by being one radio cluster of the view.
class CTmplPlaceToolOptionDialogObserver : public CvlBaseDialogObserver {
public:
    explicit CTmplPlaceToolOptionDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}
};

CREATE_PMINTERFACE(CTmplPlaceToolOptionDialogObserver, kCTmplPlaceToolOptionDialogObserverImpl);
