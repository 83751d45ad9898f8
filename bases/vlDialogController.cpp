#include "common/VLFactoryList.h"
#include "host/ui/dialogs/CDialogController.h"
#include "resources/VLDialogIDs.h"

// The controller of a dialog whose fields need no handling: the host's filling and checking,
// and nothing to apply.
class vlDialogController final : public CDialogController {
public:
    explicit vlDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CDialogController::InitializeDialogFields(context);
    }
    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        return CDialogController::ValidateDialogFields(context);
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

CREATE_PMINTERFACE(vlDialogController, kvlDialogControllerImpl);
