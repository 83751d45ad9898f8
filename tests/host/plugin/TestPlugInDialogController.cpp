#include "host/core/IBoolData.h"
#include "host/core/InterfacePtr.h"
#include "host/strings/PMString.h"
#include "host/ui/dialogs/CDialogController.h"
#include "host/ui/dialogs/IStringListData.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

// The name dialog's controller: the name starts empty, an empty name is refused, and a
// confirmed dialog hands the name to its opener (boolean data true, the string list the name).
class TestPlugInDialogController final : public CDialogController {
public:
    explicit TestPlugInDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CDialogController::InitializeDialogFields(context);
        SetTextControlData(kTestPlugInNameBoxWidgetID, PMString(""));
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kFalse);
    }

    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        if (GetTextControlData(kTestPlugInNameBoxWidgetID).IsEmpty()) {
            return kTestPlugInNameBoxWidgetID;
        }
        return CDialogController::ValidateDialogFields(context);
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IStringListData> names(this, UseDefaultIID());
        names->SetStringList({GetTextControlData(kTestPlugInNameBoxWidgetID)});
        InterfacePtr<IBoolData> accepted(this, UseDefaultIID());
        accepted->Set(kTrue);
    }
};

VL_REGISTER_IMPLEMENTATION(gTestPlugInFactoryList, TestPlugInDialogController,
                           kTestPlugInDialogControllerImpl);
