#include "bases/CvlBaseDialogController.h"
#include "bases/vlBaseWidgetObserver.h"
#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "common/VLFactoryList.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "layouttools/overset/OversetOptionDialogWidgets.h"
#include "resources/VLOversetViews.h"

// The overset option dialog's controller. It shows the dialog's option (the kind chosen, its
// group with limit and step, the rollback box), refuses an entry the overset resolution cannot
// use, and on OK leaves the finished option, named from what the boxes show, in the dialog's
// option data and sets the accepted flag, which it clears when the dialog opens.
class VLOverSetOptionDialogController : public CvlBaseDialogController {
public:
    explicit VLOverSetOptionDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        SetInitialized(kFalse);
        InterfacePtr<IBoolData> accepted(this, IID_IBOOLDATA);
        if (!accepted) {
            SetInitialized(kTrue);
            return;
        }
        accepted->Set(kFalse);
        InterfacePtr<IvlOversetOptionItemData> data(this, UseDefaultIID());
        const VLOversetOptionItem item = data ? data->GetItem() : VLOversetOptionItem();
        const OversetKindGroup* group = FindOversetKindGroup(item.kind);
        CvlBaseWidgetObserver::SelectDropDownItem(this, kVLOverSetKindWidgetID,
                                                  group ? item.kind : -1, kTrue, kTrue);
        for (WidgetID hidden : kOversetFieldGroups) {
            HideWidget(hidden);
        }
        if (group != nullptr) {
            ShowWidget(group->mGroup);
            SetTextValue(group->mLimit, item.limit, nullptr, kTrue, kTrue);
            SetTextValue(group->mStep, item.step, nullptr, kTrue, kTrue);
        }
        SetTriStateControlData(kVLOverSetRollbackWidgetID, item.rollback
                                                               ? ITriStateControlData::kSelected
                                                               : ITriStateControlData::kUnselected);
        SetInitialized(kTrue);
    }

    // A kind must be chosen; its limit must be a number of 0 or more and its step at least the
    // finest step (a step of 0 or less never lowers anything, a finer one keeps the resolution
    // busy for minutes, a negative limit is no value a text attribute takes). The box at fault
    // is answered, so the dialog stays open on it.
    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        const WidgetID refused = CvlBaseDialogController::ValidateDialogFields(context);
        if (refused.IsValid()) {
            return refused;
        }
        const OversetKindGroup* group = FindOversetKindGroup(
            CvlBaseWidgetObserver::GetDropDownSelection(this, kVLOverSetKindWidgetID));
        if (group == nullptr) {
            return kVLOverSetKindWidgetID;
        }
        bool16 isNumber = kFalse;
        const PMReal limit = GetTextValue(group->mLimit, nullptr, &isNumber);
        if (!isNumber || limit < 0) {
            return group->mLimit;
        }
        const PMReal step = GetTextValue(group->mStep, nullptr, &isNumber);
        if (!isNumber || !(step >= kVLSmallestOversetStep)) {
            return group->mStep;
        }
        return WidgetID();
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IvlOversetOptionItemData> data(this, UseDefaultIID());
        InterfacePtr<IBoolData> accepted(this, IID_IBOOLDATA);
        if (data) {
            data->SetItem(BuildItem());
        }
        if (accepted) {
            accepted->Set(kTrue);
        }
    }

private:
    static PMString Translated(const char* key) { return PMString(key).GetTranslatedString(); }

    PMString KindText(int32 kind) const
    {
        InterfacePtr<IStringListControlData> kinds(
            CvlBaseWidgetObserver::FindWidget(this, kVLOverSetKindWidgetID), UseDefaultIID());
        return kinds ? kinds->GetString(kind).GetTranslatedString() : PMString();
    }

    // The option the boxes show: "<kind> (<limit label>=<limit> <step label>=<step>)", with
    // "[<rollback label>]" when rollback is ticked; the numbers as the boxes show them.
    VLOversetOptionItem BuildItem()
    {
        const int32 kind =
            CvlBaseWidgetObserver::GetDropDownSelection(this, kVLOverSetKindWidgetID);
        const OversetKindGroup* group = FindOversetKindGroup(kind);
        if (group == nullptr) {
            return VLOversetOptionItem();
        }
        const bool16 rollback =
            GetTriStateControlData(kVLOverSetRollbackWidgetID) == ITriStateControlData::kSelected;
        PMString name = KindText(kind);
        name.Append(" (");
        name.Append(Translated("0x3b7c00kvlOverSetStyleLimitLabelKey"));
        name.Append("=");
        name.Append(GetTextControlData(group->mLimit));
        name.Append(" ");
        name.Append(Translated("0x3b7c00kvlOverSetStyleStepSizeLabelKey"));
        name.Append("=");
        name.Append(GetTextControlData(group->mStep));
        name.Append(")");
        if (rollback) {
            name.Append("[");
            name.Append(Translated("0x3b7c00kvlOverSetRollbackChkLabelKey"));
            name.Append("]");
        }
        return VLOversetOptionItem(kind, GetTextValue(group->mLimit), GetTextValue(group->mStep),
                                   rollback, WideString(name));
    }
};

CREATE_PMINTERFACE(VLOverSetOptionDialogController, kVLOverSetOptionDialogControllerImpl);
