/*
 * Node identities are built afresh on each call, never stored. Every query looks up the list
 * view's data model on the same boss again, and a node matches only when its element reference
 * equals the model's current element. After the model is rebuilt for another element, NodeIDs
 * handed out earlier resolve to no parent, no children and index -1.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "layouttools/overset/IvlOversetOptionListViewDataModel.h"
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"

// The overset option list as a tree for the host: a hidden root whose children are the model's
// rows, in order; rows have no children. A node counts only when it belongs to the element the
// model shows; the root is told by its flag, so no row (whatever its option) is taken for it.
class VLOversetOptionListViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit VLOversetOptionListViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<IvlOversetOptionListViewDataModel> model = QueryModel();
        // Each call makes a new root object. Two such roots compare equal under
        // vlOversetOptionNodeIDClass::Compare, because they have the same flag, the same element
        // and the same default option.
        return NodeID(new vlOversetOptionNodeIDClass(
            model ? model->GetXMLReference() : XMLReference(), VLOversetOptionItem(), true));
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        // The root itself and rows of another element get kInvalidNodeID, which makes the root the
        // top of the tree.
        return IsRowOfModel(node) ? GetRootNode() : kInvalidNodeID;
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        InterfacePtr<IvlOversetOptionListViewDataModel> model = QueryModel();
        // Only the root of the current element has children. Rows, and roots of an older element,
        // report 0.
        return model && IsRootOfModel(node, *model) ? model->GetCount() : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        InterfacePtr<IvlOversetOptionListViewDataModel> model = QueryModel();
        if (!model || !IsRootOfModel(parent, *model) || n < 0 || n >= model->GetCount()) {
            return kInvalidNodeID;
        }
        return NodeID(
            new vlOversetOptionNodeIDClass(model->GetXMLReference(), model->GetItem(n), false));
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        InterfacePtr<IvlOversetOptionListViewDataModel> model = QueryModel();
        if (!model || !IsRootOfModel(parent, *model) || !IsRowOfModel(child)) {
            return -1;
        }
        // The index is found by value through IndexOf. For example, two identical options at rows
        // 1 and 3 both map to index 1.
        return model->IndexOf(TreeNodePtr<vlOversetOptionNodeIDClass>(child)->GetItem());
    }

    NodeID GetGenericNodeID() const override
    {
        // The generic node is a non-root with an empty element and a default option. IsRowOfModel
        // accepts it only while the model's element is empty too.
        return NodeID(new vlOversetOptionNodeIDClass(XMLReference(), VLOversetOptionItem(), false));
    }

private:
    InterfacePtr<IvlOversetOptionListViewDataModel> QueryModel() const
    {
        return InterfacePtr<IvlOversetOptionListViewDataModel>(this, UseDefaultIID());
    }

    static bool IsRootOfModel(const NodeID& node, const IvlOversetOptionListViewDataModel& model)
    {
        // A node that doesn't convert to this node class fails the test.
        TreeNodePtr<vlOversetOptionNodeIDClass> root(node);
        return root && root->IsRoot() && root->GetXMLReference() == model.GetXMLReference();
    }

    bool IsRowOfModel(const NodeID& node) const
    {
        TreeNodePtr<vlOversetOptionNodeIDClass> row(node);
        InterfacePtr<IvlOversetOptionListViewDataModel> model = QueryModel();
        return row && model && !row->IsRoot() && row->GetXMLReference() == model->GetXMLReference();
    }
};

CREATE_PMINTERFACE(VLOversetOptionListViewHierarchyAdapter,
                   kVLOversetOptionListViewHierarchyAdapterImpl);
