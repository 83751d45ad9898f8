/*
 * Observer base for dialogs that turns OK and Cancel presses into the dialog's PressOK and
 * PressCancel. It also has helpers that find a widget's subject and attach or detach this observer
 * on a protocol. AutoAttach and AutoDetach apply those helpers to the two buttons. Update filters
 * the notifications and asks the IDialog on the same boss to act.
 */
#include "host/ui/dialogs/CDialogObserver.h"

#include "host/core/ids/DialogIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

void CDialogObserver::AutoAttach()
{
    AttachToWidget(kOKButtonWidgetID, IID_ITRISTATECONTROLDATA);
    AttachToWidget(kCancelButtonWidgetID, IID_ITRISTATECONTROLDATA);
}

void CDialogObserver::AutoDetach()
{
    DetachFromWidget(kOKButtonWidgetID, IID_ITRISTATECONTROLDATA);
    DetachFromWidget(kCancelButtonWidgetID, IID_ITRISTATECONTROLDATA);
}

void CDialogObserver::Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy)
{
    // Only a tri-state turn-on counts as a press; other messages and protocols from attached
    // widgets are ignored.
    if (message != kTurnedOnMessage || protocol != IID_ITRISTATECONTROLDATA || !subject) {
        return;
    }
    InterfacePtr<IControlView> widget(subject, UseDefaultIID());
    InterfacePtr<IDialog> dialog(this, UseDefaultIID());
    if (!widget || !dialog) {
        return;
    }
    // Widgets other than the two buttons fall through unhandled here.
    if (widget->GetWidgetID() == kOKButtonWidgetID) {
        dialog->PressOK();
    } else if (widget->GetWidgetID() == kCancelButtonWidgetID) {
        dialog->PressCancel();
    }
}

ISubject* CDialogObserver::QueryWidgetSubject(const WidgetID& widgetID,
                                              IPanelControlData* panel) const
{
    InterfacePtr<IPanelControlData> own(this, UseDefaultIID());
    // Without a panel, the whole tree of this observer's own boss is searched.
    IPanelControlData* tree = panel ? panel : own.get();
    IControlView* widget =
        tree ? tree->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
    // The subject comes with the reference QueryInterface added; callers hold it in an
    // InterfacePtr.
    return widget ? static_cast<ISubject*>(widget->QueryInterface(IID_ISUBJECT)) : nullptr;
}

void CDialogObserver::AttachToWidget(const WidgetID& widgetID, PMIID protocol,
                                     IPanelControlData* panel)
{
    InterfacePtr<ISubject> subject(QueryWidgetSubject(widgetID, panel));
    // Checking first keeps a repeated AutoAttach from attaching the same observer twice.
    if (subject &&
        !subject->IsAttached(ISubject::kRegularAttachment, this, protocol, GetAttachIID())) {
        subject->AttachObserver(this, protocol, GetAttachIID());
    }
}

void CDialogObserver::DetachFromWidget(const WidgetID& widgetID, PMIID protocol,
                                       IPanelControlData* panel)
{
    InterfacePtr<ISubject> subject(QueryWidgetSubject(widgetID, panel));
    // Detaching only when attached lets AutoDetach run more than once without effect.
    if (subject &&
        subject->IsAttached(ISubject::kRegularAttachment, this, protocol, GetAttachIID())) {
        subject->DetachObserver(this, protocol, GetAttachIID());
    }
}

namespace host {

// The host's dialog observer (kDialogObserverImpl on kDialogBoss): OK and Cancel only.
class DialogObserver final : public CDialogObserver {
public:
    explicit DialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
};

HOST_REGISTER_IMPLEMENTATION(DialogObserver, kDialogObserverImpl);

}  // namespace host
