/*
 * Refreshes the sale information panel from the session. The tree's model is rebuilt from the
 * session's data manager, the rows are cleared and made again from the root, and the first-level
 * nodes that have children are expanded. Then the data file's name is shown in its text widget.
 * The tree step runs before the name, and a missing tree or tree manager skips only the tree step.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "panels/saleinfo/ISaleInfoListPanel.h"
#include "panels/saleinfo/ISaleInfoListViewDataModel.h"

class SaleInfoListPanel : public CPMUnknown<ISaleInfoListPanel> {
public:
    explicit SaleInfoListPanel(IPMUnknown* boss) : CPMUnknown<ISaleInfoListPanel>(boss) {}

    void Reload() override
    {
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (!data) {
            return;
        }
        RebuildTree(*data);
        PMString name = data->GetDataFileName();
        // The file name is shown as it is, not looked up for translation.
        name.SetTranslatable(kFalse);
        InterfacePtr<ITextControlData> text(
            CvlBaseWidgetObserver::FindWidget(this, kVLSaleInfoDataFileWidgetID), UseDefaultIID());
        if (text) {
            text->SetString(name, kTrue, kTrue);
        }
    }

private:
    // The model refilled from the session's data manager, every row made again, and each node
    // of the first level that has children expanded.
    void RebuildTree(IvlDataRecordSetContena& data)
    {
        IControlView* tree = CvlBaseWidgetObserver::FindWidget(this, kVLSaleInfoTreeWidgetID);
        InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
        if (!tree || !rows) {
            return;
        }
        InterfacePtr<ISaleInfoListViewDataModel> model(tree, UseDefaultIID());
        if (model) {
            // The model is refilled before ClearTree and ChangeRoot, because the rows are made
            // again by asking the tree's adapter, which reads this model.
            model->Rebuild(data.GetDataManager());
        }
        rows->ClearTree(kFalse);
        rows->ChangeRoot(kTrue);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
        // Without the adapter the rows are still made again, but no node is expanded.
        if (!adapter) {
            return;
        }
        const NodeID root = adapter->GetRootNode();
        const int32 count = adapter->GetNumChildren(root);
        for (int32 i = 0; i < count; ++i) {
            const NodeID child = adapter->GetNthChild(root, i);
            if (adapter->GetNumChildren(child) > 0) {
                rows->ExpandNode(child);
            }
        }
    }
};

CREATE_PMINTERFACE(SaleInfoListPanel, kSaleInfoListPanelImpl);
