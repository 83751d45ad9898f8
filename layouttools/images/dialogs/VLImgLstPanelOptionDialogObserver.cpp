/*
 * Listens to the four size buttons of the image list option dialog. The custom size field is
 * enabled when the custom button turns on and disabled when a fixed size button turns on. Only
 * turn-on messages count, so the field's state follows whichever button was turned on last.
 */
#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

// The image list option dialog's observer: the custom size field is open only while the custom
// size button is the chosen one.
class VLImgLstPanelOptionDialogObserver : public CvlBaseDialogObserver {
public:
    explicit VLImgLstPanelOptionDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        // The same four IDs drive attach and detach, so the two lists cannot drift apart.
        for (WidgetID button : kSizeButtons) {
            AttachToWidget(button, IID_ITRISTATECONTROLDATA);
        }
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        for (WidgetID button : kSizeButtons) {
            DetachFromWidget(button, IID_ITRISTATECONTROLDATA);
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget || message != kTurnedOnMessage) {
            return;
        }
        const WidgetID id = widget->GetWidgetID();
        if (id == kImgLstSizeCustomWidgetID) {
            EnableWidget(kImgLstSizeValueWidgetID);
        } else if (id == kImgLstSize32WidgetID || id == kImgLstSize64WidgetID ||
                   id == kImgLstSize92WidgetID) {
            // A fixed size turned on closes the field; its text stays, and the dialog's controller
            // reads it only while the custom button is on.
            DisableWidget(kImgLstSizeValueWidgetID);
        }
    }

private:
    // Includes the custom button too, unlike the fixed sizes the dialog's controller loops over.
    static constexpr WidgetID kSizeButtons[] = {kImgLstSize32WidgetID, kImgLstSize64WidgetID,
                                                kImgLstSize92WidgetID, kImgLstSizeCustomWidgetID};
};

CREATE_PMINTERFACE(VLImgLstPanelOptionDialogObserver, kVLImgLstPanelOptionDialogObserverImpl);
