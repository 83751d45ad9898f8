#include "host/core/IActiveContext.h"
#include "host/core/IApplication.h"
#include "host/core/IBoolData.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/dialogs/RsrcSpec.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "tests/host/plugin/TestPlugInFactoryList.h"
#include "tests/host/plugin/TestPlugInIDs.h"

// The test plug-in's actions: greeting shows "Hello"; farewell, enabled only while the context
// has a document, shows "Goodbye"; asking opens the name dialog (modal) and greets the name
// when the dialog was confirmed.
class TestPlugInActions final : public CActionComponent {
public:
    explicit TestPlugInActions(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        const bool haveDocument = context && context->GetContextDocument();
        for (int32 i = 0; i < list->Length(); ++i) {
            if (list->GetNthAction(i) == kTestPlugInFarewellAction) {
                list->SetNthActionState(i, haveDocument ? int16{kEnabledAction}
                                                        : int16{kDisabled_Unselected});
            }
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kTestPlugInGreetAction) {
            CAlert::InformationAlert(PMString("kTestPlugInGreetingKey"));
        } else if (action == kTestPlugInFarewellAction) {
            CAlert::InformationAlert(PMString("kTestPlugInFarewellKey"));
        } else if (action == kTestPlugInAskAction) {
            Ask();
        }
    }

private:
    static void Ask()
    {
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
        const RsrcSpec spec(MLocaleSetting::GetLocale(), kTestPlugInID, kViewRsrcType,
                            kTestPlugInNameDialogView, kTrue);
        InterfacePtr<IDialog> dialog(
            dialogs->CreateNewDialog(spec, IDialog::kMovableModal, kTrue, kTrue, kFalse));
        if (!dialog) {
            return;
        }
        dialog->Open(nullptr, kTrue);
        dialog->WaitForDialog(kFalse);
        InterfacePtr<IBoolData> accepted(dialog, UseDefaultIID());
        InterfacePtr<IStringListData> names(dialog, UseDefaultIID());
        if (!accepted->GetBool() || names->GetStringList().empty()) {
            return;
        }
        PMString greeting("Hello, ");
        greeting.Append(names->GetStringList().front());
        greeting.SetTranslatable(false);
        CAlert::InformationAlert(greeting);
    }
};

VL_REGISTER_IMPLEMENTATION(gTestPlugInFactoryList, TestPlugInActions, kTestPlugInActionsImpl);
