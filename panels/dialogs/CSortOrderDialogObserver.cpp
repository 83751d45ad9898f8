#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLDialogIDs.h"

// The observer of the sort order dialog: the key rows follow the "by keys" button alone. Its
// turning on enables them; any other change of it (turned off by another order's button)
// disables them. The other two order buttons cause nothing themselves.
class CSortOrderDialogObserver final : public CvlBaseDialogObserver {
public:
    explicit CSortOrderDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        for (WidgetID widget : kOrderButtons) {
            AttachToWidget(widget, IID_ITRISTATECONTROLDATA);
        }
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        for (WidgetID widget : kOrderButtons) {
            DetachFromWidget(widget, IID_ITRISTATECONTROLDATA);
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget || widget->GetWidgetID() != kVLSortByKeysWidgetID) {
            return;
        }
        if (message == kTurnedOnMessage) {
            EnableWidget(kVLSortKeyGroupWidgetID);
        } else {
            DisableWidget(kVLSortKeyGroupWidgetID);
        }
    }

private:
    static constexpr WidgetID kOrderButtons[] = {
        kVLSortInDataOrderWidgetID,
        kVLSortBySortIndexWidgetID,
        kVLSortByKeysWidgetID,
    };
};

CREATE_PMINTERFACE(CSortOrderDialogObserver, kCSortOrderDialogObserverImpl);
