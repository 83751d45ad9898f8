#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "dataengine/tf/FormatSet.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"
#include "panels/formats/VLFmtFldNodeIDClass.h"
#include "resources/VLDialogIDs.h"

// Fills the rows of the format field list: a space and the node's label as the row's name;
// while not-difference editing is on, a field's row shows its check box with the field's mark
// (selected with picture 331, or deselected with picture 330, both announced: the row's
// observer attaches only after the fill, so the fill processes no command). Set rows, and
// every row while editing is off, hide the box.
class VLFmtFldLstViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit VLFmtFldLstViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLFmtFldRowStyle, kVLFmtFldRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<VLFmtFldNodeIDClass> row(node);
        if (!row || rowWidgets == nullptr) {
            return kTrue;
        }
        PMString text(" ");
        text.Append(row->GetLabel());
        text.SetTranslatable(kFalse);
        SetNodeName(rowWidgets, text);

        IControlView* box = rowWidgets->FindWidget(kVLFmtFldRowBoxWidgetID);
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        InterfacePtr<IFormatDefData> formats(workspace, UseDefaultIID());
        if (box == nullptr) {
            return kTrue;
        }
        if (!formats || !formats->GetIgnFmtFldEdtFlag()) {
            box->Hide();
            return kTrue;
        }
        box->Show();
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        const TF::FormatBase* entry = model ? model->FindEntry(row->GetPath()) : nullptr;
        if (dynamic_cast<const TF::FormatSet*>(entry) != nullptr) {
            box->Hide();
            return kTrue;
        }
        InterfacePtr<IVLIgnoreFieldMapData> marks(workspace, UseDefaultIID());
        InterfacePtr<IBooleanControlData> state(box, UseDefaultIID());
        if (entry == nullptr || !marks || !state) {
            return kTrue;
        }
        if (marks->GetNotDiffFlag(entry->getId())) {
            state->Select(/*invalidate=*/kTrue, /*notify=*/kTrue);
            box->SetRsrcID(kVLCheckBoxOnPictureRsrcID);
        } else {
            state->Deselect(/*invalidate=*/kTrue, /*notify=*/kTrue);
            box->SetRsrcID(kVLCheckBoxOffPictureRsrcID);
        }
        return kTrue;
    }
};

CREATE_PMINTERFACE(VLFmtFldLstViewWidgetMgr, kVLFmtFldLstViewWidgetMgrImpl);
