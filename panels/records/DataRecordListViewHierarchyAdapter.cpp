/*
 * Presents the record list to the host's tree view as two levels: one root node, carrying the
 * format name with an empty key and item name, and beneath it one child per record of the model,
 * in the model's order. Nodes are built anew on each request as DataRecordNodeIDClass objects, and
 * every answer reads the model as it is at that moment, so a refilled model changes the tree with
 * no state kept here.
 */
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "panels/records/DataRecordNodeIDClass.h"
#include "panels/records/IDataRecordListViewDataModel.h"

// The record list as a tree for the host: a root whose children are the model's records, in
// the model's order. Every answer is read from the model of the adapter's own boss.
class DataRecordListViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit DataRecordListViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<IDataRecordListViewDataModel> model(this, UseDefaultIID());
        return NodeID(new DataRecordNodeIDClass(model ? model->GetFormatName() : PMString(),
                                                PMString(), PMString()));
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        // Every non-root node's parent is the root; the root itself, or a node of another class,
        // has no parent.
        TreeNodePtr<DataRecordNodeIDClass> record(node);
        if (record && !record->IsRoot()) {
            return GetRootNode();
        }
        return kInvalidNodeID;
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        // Only the root has children; asking about any record node gives 0.
        TreeNodePtr<DataRecordNodeIDClass> root(node);
        InterfacePtr<IDataRecordListViewDataModel> model(this, UseDefaultIID());
        return root && root->IsRoot() && model ? model->GetRecordCount() : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<DataRecordNodeIDClass> root(parent);
        InterfacePtr<IDataRecordListViewDataModel> model(this, UseDefaultIID());
        // An n outside the model's range gets a null record from GetRecordAt and so an invalid
        // node.
        const TF::Record* record =
            root && root->IsRoot() && model ? model->GetRecordAt(n) : nullptr;
        if (record == nullptr) {
            return kInvalidNodeID;
        }
        return NodeID(new DataRecordNodeIDClass(model->GetFormatName(),
                                                ConvertToPMString(record->getName()),
                                                ConvertToPMString(record->getItemName())));
    }

    int32 GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        TreeNodePtr<DataRecordNodeIDClass> node(child);
        InterfacePtr<IDataRecordListViewDataModel> model(this, UseDefaultIID());
        if (!node || !model) {
            return 0;
        }
        // The position is found by key, not by walking the rows: with duplicate keys every such
        // node reports the first record's position, and a key no longer in the model gives -1.
        return model->IndexOfKey(node->GetRecordKey());
    }

    NodeID GetGenericNodeID() const override { return NodeID(new DataRecordNodeIDClass()); }
};

CREATE_PMINTERFACE(DataRecordListViewHierarchyAdapter, kDataRecordListViewHierarchyAdapterImpl);
