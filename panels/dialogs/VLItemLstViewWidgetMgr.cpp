#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/dialogs/ItemListNodeIDClass.h"

// Fills a row of the item list: its label after a space, and its check box on (picture 331)
// while the row is to be placed, off (330) once the user unchecked it. A node that no row of
// the model matches (the model was cleared) leaves the box as it is.
class VLItemLstViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit VLItemLstViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    PMReal GetNodeWidgetHeight(const NodeID&) const override { return 20.0; }

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLItemListRowStyle, kVLItemListRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<ItemListNodeIDClass> row(node);
        if (!row) {
            return kTrue;
        }
        PMString name(" ");
        name.Append(row->GetDisplayText());
        name.SetTranslatable(kFalse);
        SetNodeName(rowWidgets, name);
        InterfacePtr<IVLItemLstViewDataModel> model(this, UseDefaultIID());
        const int32 index =
            model ? model->FindRowIndex(row->GetFrameNumber(), row->GetItemId()) : -1;
        IControlView* box = rowWidgets ? rowWidgets->FindWidget(kVLItemListRowCheckBoxWidgetID,
                                                                IPanelControlData::kWholeTree)
                                       : nullptr;
        InterfacePtr<IBooleanControlData> state(box, UseDefaultIID());
        if (index < 0 || !state) {
            return kTrue;
        }
        if (model->GetRowAt(index)->unchecked == kFalse) {
            state->Select(/*invalidate=*/kTrue, /*notify=*/kTrue);
            box->SetRsrcID(kVLCheckBoxOnPictureRsrcID);
        } else {
            state->Deselect(/*invalidate=*/kTrue, /*notify=*/kTrue);
            box->SetRsrcID(kVLCheckBoxOffPictureRsrcID);
        }
        return kTrue;
    }
};

CREATE_PMINTERFACE(VLItemLstViewWidgetMgr, kVLItemLstViewWidgetMgrImpl);
