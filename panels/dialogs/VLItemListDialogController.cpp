#include "bases/CvlBaseDialogController.h"
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Record.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IVLItemListDialogData.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/layout/ILayoutFrame.h"

// The controller of the item list dialog. Opening fills the list from the record keys the
// opener put into the dialog's string list; OK hands back, for each checked row with a frame
// and a record, the frame's number and the record's key (the first row of a number wins) and
// clears the list's rows, whose frames are only borrowed.
class VLItemListDialogController : public CvlBaseDialogController {
public:
    explicit VLItemListDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        SetInitialized(kFalse);
        if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
            confirmed->Set(kFalse);
        }
        if (InterfacePtr<IVLItemListDialogData> pairs{this, UseDefaultIID()}) {
            pairs->Clear();
        }
        InterfacePtr<IStringListData> keys(this, UseDefaultIID());
        const std::vector<PMString> list = keys ? keys->GetStringList() : std::vector<PMString>();
        IControlView* tree = FindWidget(kVLItemListTreeWidgetID);
        if (InterfacePtr<IVLItemLstViewDataModel> model{tree, UseDefaultIID()}) {
            model->SetItems(list);
        }
        if (InterfacePtr<ITreeViewMgr> rows{tree, UseDefaultIID()}) {
            rows->ClearTree(kFalse);
            rows->ChangeRoot(kTrue);
        }
        SetInitialized(kTrue);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override { return WidgetID(); }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IVLItemLstViewDataModel> model(FindWidget(kVLItemListTreeWidgetID),
                                                    UseDefaultIID());
        InterfacePtr<IVLItemListDialogData> pairs(this, UseDefaultIID());
        if (model && pairs) {
            for (const VLItemListRow* row : model->GetRows()) {
                if (row->unchecked == kFalse && row->frame != nullptr && row->record != nullptr) {
                    pairs->SetValue(row->frame->GetNumber(),
                                    ConvertToPMString(row->record->getName()));
                }
            }
        }
        if (model) {
            model->Clear();
        }
        if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
            confirmed->Set(kTrue);
        }
    }
};

CREATE_PMINTERFACE(VLItemListDialogController, kVLItemListDialogControllerImpl);
