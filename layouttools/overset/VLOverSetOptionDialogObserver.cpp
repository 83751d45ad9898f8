/*
 * Keeps the dialog's visible field group in step with the kind drop-down. It listens to the
 * drop-down's string list data only between AutoAttach and AutoDetach. It uses the same group
 * table and lookup as the controller's opening code, so the group shown after a change matches the
 * group shown when the dialog opens.
 */
#include "bases/CvlBaseDialogObserver.h"
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/overset/OversetOptionDialogWidgets.h"

// The overset option dialog's observer: a newly chosen kind shows that kind's field group and
// hides the others (none without a kind). Hidden boxes keep what was typed into them.
class VLOverSetOptionDialogObserver : public CvlBaseDialogObserver {
public:
    explicit VLOverSetOptionDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        // The widget and interface here must match the ones AutoDetach names, so that the attach
        // and detach pair up.
        AttachToWidget(kVLOverSetKindWidgetID, IID_ISTRINGLISTCONTROLDATA);
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        DetachFromWidget(kVLOverSetKindWidgetID, IID_ISTRINGLISTCONTROLDATA);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        // Any other subject, or any other message from the drop-down, has been handled by the base
        // only.
        if (!widget || widget->GetWidgetID() != kVLOverSetKindWidgetID ||
            message != kListSelectionChangedMessage) {
            return;
        }
        // Every group is hidden first, so the previously shown kind need not be remembered. A
        // selection of -1, or a kind with no group, leaves all groups hidden.
        for (WidgetID group : kOversetFieldGroups) {
            HideWidget(group);
        }
        const OversetKindGroup* shown = FindOversetKindGroup(
            CvlBaseWidgetObserver::GetDropDownSelection(this, kVLOverSetKindWidgetID));
        if (shown != nullptr) {
            ShowWidget(shown->mGroup);
        }
    }
};

CREATE_PMINTERFACE(VLOverSetOptionDialogObserver, kVLOverSetOptionDialogObserverImpl);
