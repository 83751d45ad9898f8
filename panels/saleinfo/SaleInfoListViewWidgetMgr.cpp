/*
 * Supplies the sale information tree's row widgets. It registers one row style, and for each node
 * it writes the node's name into the row's name text and the node's value into the value widget.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/saleinfo/SaleInfoNodeIDClass.h"

// Fills the rows of the sale information list: the format's name and " : " in the row's name
// text, the value in its second text.
class SaleInfoListViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit SaleInfoListViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLSaleInfoRowStyle, kVLSaleInfoRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<SaleInfoNodeIDClass> row(node);
        if (!row) {
            // A node of another type leaves the row as it is but still reports success.
            return kTrue;
        }
        SetNodeName(rowWidgets, row->GetName());
        IControlView* valueWidget =
            rowWidgets
                ? rowWidgets->FindWidget(kVLSaleInfoRowValueWidgetID, IPanelControlData::kWholeTree)
                : nullptr;
        InterfacePtr<ITextControlData> value(valueWidget, UseDefaultIID());
        if (value) {
            value->SetString(row->GetValue(), kTrue, kFalse);
        }
        return kTrue;
    }
};

CREATE_PMINTERFACE(SaleInfoListViewWidgetMgr, kSaleInfoListViewWidgetMgrImpl);
