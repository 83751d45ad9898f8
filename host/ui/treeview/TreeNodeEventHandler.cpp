#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/events/CEventHandler.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IWidgetParent.h"

namespace host {

// The ordinary event handler of a row (kTreeNodeEventHandlerImpl), on the row's root widget. A
// press selects the row's node in the tree that holds the row, with notification: only that
// node, or, with shift held, added to the selection (removed when it was selected). A double
// click expands a collapsed node that has children and collapses an expanded one. Both answer
// true; a row that no tree holds, or that has no node, handles nothing.
class TreeNodeEventHandler final : public CEventHandler {
public:
    explicit TreeNodeEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 LButtonDn(IEvent* e) override
    {
        InterfacePtr<ITreeViewController> controller(QueryTree<ITreeViewController>());
        InterfacePtr<ITreeNodeIDData> data(this, UseDefaultIID());
        if (!controller || !data || !data->Get().IsValid()) {
            return kFalse;
        }
        // Held: observers of the change may rebuild the tree and drop this row.
        const NodeID node = data->Get();
        if (!e->ShiftKeyDown()) {
            controller->SelectOnly(node);
        } else if (controller->IsSelected(node)) {
            controller->Deselect(node);
        } else {
            controller->Select(node);
        }
        return kTrue;
    }

    bool16 ButtonDblClk(IEvent*) override
    {
        InterfacePtr<ITreeViewMgr> manager(QueryTree<ITreeViewMgr>());
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(manager, UseDefaultIID());
        InterfacePtr<ITreeNodeIDData> data(this, UseDefaultIID());
        if (!manager || !data || !data->Get().IsValid()) {
            return kFalse;
        }
        const NodeID node = data->Get();
        if (manager->IsExpanded(node)) {
            manager->CollapseNode(node);
        } else if (adapter && adapter->GetNumChildren(node) > 0) {
            manager->ExpandNode(node);
        }
        return kTrue;
    }

private:
    // The tree's interface, with a reference for the caller; null when no tree holds the row.
    template <class T>
    T* QueryTree() const
    {
        InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
        return parent ? static_cast<T*>(parent->QueryParentFor(T::kDefaultIID)) : nullptr;
    }
};

HOST_REGISTER_IMPLEMENTATION(TreeNodeEventHandler, kTreeNodeEventHandlerImpl);

}  // namespace host
