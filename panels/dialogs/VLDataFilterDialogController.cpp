#include "bases/CvlBaseDialogController.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "panels/dialogs/IVLDataFilterDialog.h"
#include "resources/VLDialogIDs.h"

// The controller of the record filter dialog: the editor of the same boss loads the stored
// filter when the dialog opens and stores it when the dialog is confirmed; every input is
// valid.
class VLDataFilterDialogController final : public CvlBaseDialogController {
public:
    explicit VLDataFilterDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        SetInitialized(kFalse);
        if (InterfacePtr<IVLDataFilterDialog> editor{this, UseDefaultIID()}) {
            editor->LoadFilter();
        }
        SetInitialized(kTrue);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override { return WidgetID(); }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        if (InterfacePtr<IVLDataFilterDialog> editor{this, UseDefaultIID()}) {
            editor->StoreFilter();
        }
    }
};

CREATE_PMINTERFACE(VLDataFilterDialogController, kVLDataFilterDialogControllerImpl);
