#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "panels/saleinfo/ISaleInfoListViewDataModel.h"
#include "panels/saleinfo/SaleInfoNodeIDClass.h"

// The sale information list as a tree for the host: the root form's node, the format sets as
// inner nodes and their formats as children, in sequence order. Every answer is read from the
// model of the adapter's own boss; nodes of another type count as foreign.
class SaleInfoListViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit SaleInfoListViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<ISaleInfoListViewDataModel> model(this, UseDefaultIID());
        return NodeID(new SaleInfoNodeIDClass(model ? model->GetRootPath() : TF::TXPATH(),
                                              PMString(), PMString()));
    }

    // The node whose path is the node's without its last step. A node kept from earlier data
    // (its path under another root) and the generic node (an empty path) have no parent here:
    // a host that climbs parents from them must come to an end.
    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<SaleInfoNodeIDClass> child(node);
        InterfacePtr<ISaleInfoListViewDataModel> model(this, UseDefaultIID());
        if (!child || !model) {
            return kInvalidNodeID;
        }
        const TF::TXPATH& path = child->GetPath();
        const TF::TXPATH& root = model->GetRootPath();
        if (path.getText() == root.getText() || path.getNodes().empty() ||
            path.getRoot() != root.getRoot()) {
            return kInvalidNodeID;
        }
        return NodeID(new SaleInfoNodeIDClass(path.getParentPath(), PMString(), PMString()));
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<SaleInfoNodeIDClass> parent(node);
        InterfacePtr<ISaleInfoListViewDataModel> model(this, UseDefaultIID());
        return parent && model ? model->GetChildCount(parent->GetPath()) : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& node, int32 n) const override
    {
        TreeNodePtr<SaleInfoNodeIDClass> parent(node);
        InterfacePtr<ISaleInfoListViewDataModel> model(this, UseDefaultIID());
        const TF::FormatBase* format =
            parent && model ? model->GetChildAt(parent->GetPath(), n) : nullptr;
        if (format == nullptr) {
            return kInvalidNodeID;
        }
        const TF::TXPATH path(format->getPathString());
        const PMString name = ConvertToPMString(format->getName() + " : ");
        const auto* field = dynamic_cast<const TF::Field*>(model->FindSaleInfoField(path));
        const PMString value = field != nullptr ? ConvertToPMString(field->getValue()) : PMString();
        return NodeID(new SaleInfoNodeIDClass(path, name, value));
    }

    int32 GetChildIndex(const NodeID& parentNode, const NodeID& childNode) const override
    {
        TreeNodePtr<SaleInfoNodeIDClass> parent(parentNode);
        TreeNodePtr<SaleInfoNodeIDClass> child(childNode);
        InterfacePtr<ISaleInfoListViewDataModel> model(this, UseDefaultIID());
        if (!parent || !child || !model) {
            return -1;
        }
        return model->GetChildIndex(parent->GetPath(), child->GetPath());
    }

    NodeID GetGenericNodeID() const override { return NodeID(new SaleInfoNodeIDClass()); }
};

CREATE_PMINTERFACE(SaleInfoListViewHierarchyAdapter, kSaleInfoListViewHierarchyAdapterImpl);
