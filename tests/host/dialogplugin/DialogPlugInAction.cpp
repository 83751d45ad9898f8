/*
 * Implements the Ask action. DoAction ignores other action IDs, builds a ResourceRef for the name
 * dialog view in the current locale, and creates the dialog through the application's IDialogMgr.
 * It then opens the dialog as a modal. After WaitForDialog returns, it reads the dialog's
 * IBoolData and IStringListData, which DialogPlugInController fills when the dialog is confirmed.
 * It shows a greeting only when both report a name.
 */
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "tests/host/dialogplugin/DialogPlugInFactoryList.h"
#include "tests/host/dialogplugin/DialogPlugInIDs.h"

// "Ask": opens the name dialog (modal), waits, and when the dialog was confirmed shows the
// information alert "Hello, NAME".
class DialogPlugInAction final : public CActionComponent {
public:
    explicit DialogPlugInAction(IPMUnknown* boss) : CActionComponent(boss) {}

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action != kDialogPlugInAskAction) {
            return;
        }
        // The dialog manager is an interface on the session's application object.
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
        const ResourceRef resource(MLocaleSetting::GetLocale(), kDialogPlugInID, kViewRsrcType,
                                   kDialogPlugInNameDialogView, kTrue);
        InterfacePtr<IDialog> dialog(
            dialogs->CreateNewDialog(resource, IDialog::kMovableModal, kTrue, kTrue, kFalse));
        // Returns quietly when the dialog could not be created, so no call below runs on a null
        // dialog.
        if (!dialog) {
            return;
        }
        dialog->Open(nullptr, kTrue);
        // Blocks until the dialog closes; only then are its data interfaces read.
        dialog->WaitForDialog(kFalse);
        InterfacePtr<IBoolData> accepted(dialog, UseDefaultIID());
        InterfacePtr<IStringListData> names(dialog, UseDefaultIID());
        // The controller sets the bool to false when the dialog opens, so a cancelled dialog
        // returns here; the empty-list check guards the front() call below.
        if (!accepted->GetBool() || names->GetStringList().empty()) {
            return;
        }
        PMString greeting("Hello, ");
        greeting.Append(names->GetStringList().front());
        // The greeting holds typed text, so it is marked not translatable; as the PMString tests
        // check, translation then leaves it unchanged.
        greeting.SetTranslatable(false);
        CAlert::InformationAlert(greeting);
    }
};

// Registers this class under kDialogPlugInActionImpl, the ID that kActionInterfaces binds to
// IID_IACTIONCOMPONENT.
VL_REGISTER_IMPLEMENTATION(gDialogPlugInFactoryList, DialogPlugInAction, kDialogPlugInActionImpl);
