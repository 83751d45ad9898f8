/*
 * The dialog object itself. Open registers it with the application's dialog manager, lets its
 * controller fill the fields and attaches its observer; a movable modal dialog then runs the
 * session's dialog user at once. PressOK checks number boxes, then the controller's validation,
 * then applies and closes. Close detaches the observer and unregisters. mOpen makes repeated Open
 * or Close calls do nothing, and mRefused keeps the last refused widget.
 */
#include "host/ui/dialogs/IDialog.h"

#include "host/core/notification/IObserver.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/dialogs/IDialogController.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/IDialogUsers.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/NumberBoxCheck.h"

#include <string>
#include <vector>

namespace host {

// The host's IDialog (kDialogImpl on kDialogBoss); see IDialog for the life cycle.
class Dialog final : public CPMUnknown<IDialog> {
public:
    explicit Dialog(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}

    void Open(IPMUnknown*, bool16) override
    {
        if (mOpen) {
            return;
        }
        // Holds a reference so the dialog outlives any release by the manager or the user run
        // during Open.
        InterfacePtr<IDialog> keep(this, UseDefaultIID());
        mOpen = true;
        // A new opening forgets the widget refused in an earlier one.
        mRefused = WidgetID();
        if (InterfacePtr<IDialogMgr> manager = QueryManager()) {
            manager->DialogOpened(this);
        }
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        if (controller) {
            controller->InitializeDialogFields(Context());
        }
        InterfacePtr<IObserver> observer(this, UseDefaultIID());
        if (observer) {
            observer->AutoAttach();
        }
        // Any other type stays open after Open returns, until PressOK, PressCancel or Close.
        if (mType != kMovableModal) {
            return;
        }
        InterfacePtr<IDialogUsers> users(GetExecutionContextSession(), UseDefaultIID());
        // No dialog users on the session, or a run that answers false, closes the dialog before
        // Open returns.
        if (!users || !users->RunUser(*this)) {
            Close();
        }
    }

    // The user ran inside Open: only recorded.
    void WaitForDialog(bool16 allowIdleTasks) override
    {
        mWaits.push_back(allowIdleTasks ? kTrue : kFalse);
    }
    std::vector<bool16> GetWaits() const override { return mWaits; }

    void Close() override
    {
        if (!mOpen) {
            return;
        }
        // Keeps the object alive after DialogClosed drops the manager's entry for it.
        InterfacePtr<IDialog> keep(this, UseDefaultIID());
        InterfacePtr<IObserver> observer(this, UseDefaultIID());
        if (observer) {
            observer->AutoDetach();
        }
        mOpen = false;
        if (InterfacePtr<IDialogMgr> manager = QueryManager()) {
            manager->DialogClosed(this);
        }
    }

    bool16 IsOpen() const override { return mOpen; }

    IControlView* GetDialogPanel() override
    {
        InterfacePtr<IControlView> panel(this, UseDefaultIID());
        return panel.get();
    }
    DialogType GetDialogType() const override { return mType; }
    PluginID GetPluginID() const override { return mPlugIn; }
    RsrcID GetResourceID() const override { return mResourceID; }

    WidgetID PressOK() override
    {
        if (!mOpen) {
            // A closed dialog refuses nothing and applies nothing.
            return WidgetID();
        }
        InterfacePtr<IDialog> keep(this, UseDefaultIID());
        // The host's number boxes refuse what their range does not take before the dialog's
        // controller sees it: the alert names the box and its range, the dialog stays open.
        std::string alert;
        // The refused box's ID is returned and stays readable through GetRefusedWidget; the
        // controller's validation and apply are skipped.
        mRefused = FindRefusedNumberBox(GetDialogPanel(), alert);
        if (mRefused.IsValid()) {
            PMString message(alert.c_str());
            // The alert text is already final, so it is marked as not to be translated.
            message.SetTranslatable(kFalse);
            CAlert::ErrorAlert(message);
            return mRefused;
        }
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        if (controller) {
            // A valid ID from validation keeps the dialog open without applying; the null ID lets
            // ApplyDialogFields run, with the OK button as the widget.
            mRefused = controller->ValidateDialogFields(Context());
            if (mRefused.IsValid()) {
                return mRefused;
            }
            controller->ApplyDialogFields(Context(), kOKButtonWidgetID);
        }
        // Without a controller, OK simply closes.
        Close();
        return WidgetID();
    }

    void PressCancel() override { Close(); }

    WidgetID GetRefusedWidget() const override { return mRefused; }

    void SetExtraSetting(bool16 value) override { mExtraSetting = value; }
    bool16 GetExtraSetting() const override { return mExtraSetting; }

    void SetUp(PluginID plugIn, RsrcID resourceID, DialogType type) override
    {
        mPlugIn = plugIn;
        mResourceID = resourceID;
        mType = type;
    }

private:
    static IActiveContext* Context()
    {
        // The current session's active context, or null without a session; passed to each
        // controller call.
        ISession* session = GetExecutionContextSession();
        return session ? session->GetActiveContext() : nullptr;
    }

    static InterfacePtr<IDialogMgr> QueryManager()
    {
        // Goes from session to application to its IDialogMgr; null at any missing link, and then
        // Open and Close skip registration.
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        return InterfacePtr<IDialogMgr>(application, UseDefaultIID());
    }

    bool mOpen = false;
    DialogType mType = kMovableModal;
    PluginID mPlugIn;
    RsrcID mResourceID;
    std::vector<bool16> mWaits;
    WidgetID mRefused;
    bool16 mExtraSetting = kTrue;
};

HOST_REGISTER_IMPLEMENTATION(Dialog, kDialogImpl);

}  // namespace host
