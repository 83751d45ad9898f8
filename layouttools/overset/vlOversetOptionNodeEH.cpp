#include "bases/CvlBaseEventHandlerWrap.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "binding/selection/SelectionHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/events/IEventHandler.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "layouttools/overset/IvlOversetOptionListViewDataModel.h"
#include "layouttools/overset/OversetOptionActions.h"
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"

// The event handler of an overset option row: a double click edits the row's option in the
// overset option dialog (a confirmed change is one modify command) and then goes on to the
// row's ordinary handler, as every other event does. The list is rebuilt after the dialog,
// which may drop this row; the row is held until the handler returns.
class vlOversetOptionNodeEH : public CvlBaseEventHandlerWrap {
public:
    explicit vlOversetOptionNodeEH(IPMUnknown* boss)
        : CvlBaseEventHandlerWrap(boss, IID_IVLOVERSETOPTIONNODEORDINARYEH)
    {}

    bool16 LButtonDn(IEvent* e) override { return Forward(&IEventHandler::LButtonDn, e); }

    bool16 ButtonDblClk(IEvent* e) override
    {
        InterfacePtr<IEventHandler> self(this, IID_IEVENTHANDLER);
        EditRow();
        return Forward(&IEventHandler::ButtonDblClk, e);
    }

private:
    void EditRow()
    {
        InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
        if (!nodeData) {
            return;
        }
        const NodeID node = nodeData->Get();
        TreeNodePtr<vlOversetOptionNodeIDClass> row(node);
        if (!row || row->IsRoot()) {
            return;
        }
        InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> rows(
            parent ? static_cast<ITreeViewMgr*>(parent->QueryParentFor(IID_ITREEVIEWMGR))
                   : nullptr);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(rows, UseDefaultIID());
        InterfacePtr<IvlOversetOptionListViewDataModel> model(rows, UseDefaultIID());
        InterfacePtr<IControlView> tree(rows, UseDefaultIID());
        if (!adapter || !model) {
            return;
        }
        const int32 index = adapter->GetChildIndex(adapter->GetRootNode(), node);
        VLOversetOptionItem changed;
        if (!RunOversetOptionDialog(row->GetItem(), changed)) {
            return;
        }
        InterfacePtr<IvlTmplFmtDefSuite> suite(GetSelectionManager(), UseDefaultIID());
        if (suite) {
            // A failed command is the host's to report; the list shows what the frame holds.
            (void)suite->ModifyOversetOptionItem(index, changed);
        }
        const XMLReference element = model->GetXMLReference();
        ShowOversetOptionsOf(tree.get(), XMLReference());
        ShowOversetOptionsOf(tree.get(), element);
    }
};

CREATE_PMINTERFACE(vlOversetOptionNodeEH, kvlOversetOptionNodeEHImpl);
