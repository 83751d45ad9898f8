#include "bases/CvlBaseDialogController.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "reports/IVLMapData.h"
#include "reports/RecordSetEntries.h"

// The output difference report dialog: the record set (the session's record sets, the
// session's selected one first chosen) and the report option. Confirmed, it stores both
// selected indexes in the boss's IVLMapData under their widget IDs and sets its result; the
// opener reads them after the dialog has closed.
class VLOutputDifferReportDialogController final : public CvlBaseDialogController {
public:
    explicit VLOutputDifferReportDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss)
    {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        SetInitialized(kFalse);
        InterfacePtr<IVLMapData> result(this, UseDefaultIID());
        if (result) {
            result->Clear();
            result->SetResult(kFalse);
        }
        InterfacePtr<IStringListControlData> list(
            QueryListControlDataInterface(kVLReportRecordSetWidgetID));
        if (!list) {
            return;
        }
        list->Clear(kFalse, kFalse);
        int32 selected = 0;
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            PMString selectedName = data->GetFormatName();
            selectedName.SetTranslatable(kFalse);
            const std::vector<TF::RecordSet*> sets = data->GetFormats();
            for (std::size_t i = 0; i < sets.size(); ++i) {
                list->AddString(RecordSetEntryText(*sets[i]), IStringListControlData::kEnd, kFalse,
                                kFalse);
                if (ConvertToPMString(sets[i]->getName()) == selectedName) {
                    selected = static_cast<int32>(i);
                }
            }
        }
        InterfacePtr<IDropDownListController> recordSet(FindWidget(kVLReportRecordSetWidgetID),
                                                        UseDefaultIID());
        if (recordSet) {
            recordSet->Select(selected, kTrue, kTrue);
        }
        InterfacePtr<IDropDownListController> option(FindWidget(kVLReportOptionWidgetID),
                                                     UseDefaultIID());
        if (option) {
            option->Select(0, kTrue, kTrue);
            SetInitialized(kTrue);
        }
    }

    WidgetID ValidateDialogFields(IActiveContext*) override { return WidgetID(); }

    // A missing list is skipped; a list without its drop-down controller ends the apply before
    // the result is set, so the opener sees a cancelled dialog.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IVLMapData> result(this, UseDefaultIID());
        if (!result) {
            return;
        }
        for (const WidgetID widget : {kVLReportRecordSetWidgetID, kVLReportOptionWidgetID}) {
            InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(widget));
            if (!list) {
                continue;
            }
            InterfacePtr<IDropDownListController> dropDown(list, UseDefaultIID());
            if (!dropDown) {
                return;
            }
            result->SetInt(static_cast<int32>(widget.Get()), dropDown->GetSelected());
        }
        result->SetResult(kTrue);
    }
};

CREATE_PMINTERFACE(VLOutputDifferReportDialogController, kVLOutputDifferReportDialogControllerImpl);
