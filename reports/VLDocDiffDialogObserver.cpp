/*
 * Switches the difference check dialog between its two kinds by watching both mode radio buttons.
 * Attaching and detaching run after the base class's own and pair up widget for widget. On a
 * turned-on message, the sender's widget ID picks mode 0 or 1 for IVLDocDiffDialogData::SetMode.
 */
#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "reports/IVLDocDiffDialogData.h"

// The observer of the difference check dialog: turning on either kind's radio button switches
// the dialog to that kind (IVLDocDiffDialogData::SetMode).
class VLDocDiffDialogObserver final : public CvlBaseDialogObserver {
public:
    explicit VLDocDiffDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        // Both radios are watched on IID_ITRISTATECONTROLDATA; AutoDetach must use the same widget
        // IDs and protocol.
        AttachToWidget(kVLDocDiffDocumentModeWidgetID, IID_ITRISTATECONTROLDATA);
        AttachToWidget(kVLDocDiffRecordSetModeWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        DetachFromWidget(kVLDocDiffDocumentModeWidgetID, IID_ITRISTATECONTROLDATA);
        DetachFromWidget(kVLDocDiffRecordSetModeWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        // Every message still reaches the base class first; only turned-on messages switch the
        // mode.
        if (message != kTurnedOnMessage) {
            return;
        }
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        InterfacePtr<IVLDocDiffDialogData> data(this, UseDefaultIID());
        if (!widget || !data) {
            return;
        }
        // A turned-on message from any other widget changes nothing.
        if (widget->GetWidgetID() == kVLDocDiffDocumentModeWidgetID) {
            data->SetMode(0);
        } else if (widget->GetWidgetID() == kVLDocDiffRecordSetModeWidgetID) {
            data->SetMode(1);
        }
    }
};

CREATE_PMINTERFACE(VLDocDiffDialogObserver, kVLDocDiffDialogObserverImpl);
