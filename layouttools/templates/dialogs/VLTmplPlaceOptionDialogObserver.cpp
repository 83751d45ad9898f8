#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/templates/dialogs/TmplPlaceOptionBoxes.h"

// The place option dialog's observer: "keep proportions" is open only while "fit to frame" is
// on, and the kind boxes only while "fit to frame" is on and "keep proportions" off. A box
// closed here is also unchecked, so the flags it stood for go when the dialog is confirmed.
class VLTmplPlaceOptionDialogObserver : public CvlBaseDialogObserver {
public:
    explicit VLTmplPlaceOptionDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        AttachToWidget(kVLTmplFitToFrameBoxWidgetID, IID_ITRISTATECONTROLDATA);
        AttachToWidget(kVLTmplKeepProportionsBoxWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        DetachFromWidget(kVLTmplFitToFrameBoxWidgetID, IID_ITRISTATECONTROLDATA);
        DetachFromWidget(kVLTmplKeepProportionsBoxWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        const bool on = message == kTurnedOnMessage;
        if (widget->GetWidgetID() == kVLTmplFitToFrameBoxWidgetID) {
            if (on) {
                EnableWidget(kVLTmplKeepProportionsBoxWidgetID);
                SetKindBoxes(GetTriStateControlData(kVLTmplKeepProportionsBoxWidgetID) ==
                             ITriStateControlData::kUnselected);
            } else {
                DisableWidget(kVLTmplKeepProportionsBoxWidgetID);
                SetKindBoxes(false);
            }
        } else if (widget->GetWidgetID() == kVLTmplKeepProportionsBoxWidgetID) {
            SetKindBoxes(!on);
        }
    }

private:
    void SetKindBoxes(bool enable)
    {
        for (const TmplPlaceOptionBox& box : kTmplPlaceKindBoxes) {
            enable ? EnableWidget(box.mWidget) : DisableWidget(box.mWidget);
        }
    }
};

CREATE_PMINTERFACE(VLTmplPlaceOptionDialogObserver, kVLTmplPlaceOptionDialogObserverImpl);
