#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/dialogs/CDialogController.h"
#include "host/ui/dialogs/IStringListData.h"
#include "tests/host/dialogplugin/DialogPlugInFactoryList.h"
#include "tests/host/dialogplugin/DialogPlugInIDs.h"

// The name dialog's controller: the name starts empty, an empty name is refused, and a
// confirmed dialog hands the name to its opener (boolean data true, the string list the name).
class DialogPlugInController final : public CDialogController {
public:
    explicit DialogPlugInController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CDialogController::InitializeDialogFields(context);
        SetTextControlData(kDialogPlugInNameBoxWidgetID, PMString(""));
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kFalse);
    }

    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        if (GetTextControlData(kDialogPlugInNameBoxWidgetID).IsEmpty()) {
            return kDialogPlugInNameBoxWidgetID;
        }
        return CDialogController::ValidateDialogFields(context);
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IStringListData> names(this, UseDefaultIID());
        names->SetStringList({GetTextControlData(kDialogPlugInNameBoxWidgetID)});
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kTrue);
    }
};

VL_REGISTER_IMPLEMENTATION(gDialogPlugInFactoryList, DialogPlugInController,
                           kDialogPlugInControllerImpl);
