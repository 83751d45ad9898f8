#include "binding/VLFactoryList.h"
#include "layouttools/templates/dialogs/TmplDialogWidgets.h"
#include "resources/VLID.h"

// The template tool's option dialog observer: the host's (OK and Cancel); the nine buttons
// keep one selected by being one radio cluster of the view.
class CTmplPlaceToolOptionDialogObserver : public TmplOptionDialogObserver {
public:
    explicit CTmplPlaceToolOptionDialogObserver(IPMUnknown* boss) : TmplOptionDialogObserver(boss)
    {}
};

CREATE_PMINTERFACE(CTmplPlaceToolOptionDialogObserver, kCTmplPlaceToolOptionDialogObserverImpl);
