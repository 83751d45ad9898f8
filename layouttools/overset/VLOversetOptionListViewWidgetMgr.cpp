/*
 * Gives the host tree view one registered row style for every node of the overset option list,
 * with rows as wide as the tree. Each row is filled from its node's description, which is the
 * option's stored name.
 */
#include "common/VLFactoryList.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"
#include "resources/VLID.h"

// Fills a row of the overset option list with its option's name.
class VLOversetOptionListViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit VLOversetOptionListViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLOversetOptionRowStyle, kVLOversetOptionRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<vlOversetOptionNodeIDClass> row(node);
        if (row) {
            // A node of another class leaves the row unchanged, but the call still reports kTrue.
            SetNodeName(rowWidgets, row->GetDescription());
        }
        return kTrue;
    }
};

CREATE_PMINTERFACE(VLOversetOptionListViewWidgetMgr, kVLOversetOptionListViewWidgetMgrImpl);
