/*
 * Answers the host tree view's questions about structure by reading each NodeID as a
 * DataFieldNodeIDClass and passing its path to the data field list model found on the same boss.
 * Every method fetches the model afresh. If the node is of another type or the model is missing, a
 * method returns an invalid node, 0 or -1. Child nodes carry display text from DataFieldRowText
 * and the listing the model gave, which the model can later use to find the object again.
 */
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/FieldBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "panels/fields/DataFieldNodeIDClass.h"
#include "panels/fields/DataFieldRowText.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

#include <utility>

// The data field list as a tree for the host: the record's node at the root, its fields and
// field sets below it as the data nests them. Every answer comes from the model on the
// adapter's own boss; nodes of other types have no children and no place.
class DataFieldListViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit DataFieldListViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    // Without a model the root still exists, with an empty path; its text is always empty.
    NodeID GetRootNode() const override
    {
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        return NodeID(
            new DataFieldNodeIDClass(model ? model->GetRootPath() : PMString(), PMString()));
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<DataFieldNodeIDClass> row(node);
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        // The root's path is checked first, so the model is never asked for the parent of the
        // record itself.
        if (!row || !model || row->GetPath() == model->GetRootPath()) {
            return kInvalidNodeID;
        }
        TF::FieldBase* parent = model->GetParent(row->GetPath());
        if (parent == nullptr) {
            return kInvalidNodeID;
        }
        // The parent node is built from the data engine's path string and carries no text.
        return NodeID(
            new DataFieldNodeIDClass(ConvertToPMString(parent->getPathString()), PMString()));
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<DataFieldNodeIDClass> row(node);
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        if (!row || !model) {
            return 0;
        }
        // The root's own path is swapped for the empty path before the model is asked.
        return model->GetChildCount(PathAsParent(*model, *row.get()));
    }

    // No row accepts a drop.
    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<DataFieldNodeIDClass> row(parent);
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        if (!row || !model) {
            return kInvalidNodeID;
        }
        // A child the model cannot give comes back with a null object and yields an invalid node.
        DataFieldRow child = model->GetNthChild(PathAsParent(*model, *row.get()), n);
        if (child.mObject == nullptr) {
            return kInvalidNodeID;
        }
        // The text is computed once and stored in the node, so Compare and Hash depend on it.
        PMString text = DataFieldRowText(*model, *child.mObject);
        return NodeID(
            new DataFieldNodeIDClass(std::move(child.mPath), std::move(text), child.mListing));
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        TreeNodePtr<DataFieldNodeIDClass> parentRow(parent);
        TreeNodePtr<DataFieldNodeIDClass> childRow(child);
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        if (!parentRow || !childRow || !model) {
            return -1;
        }
        // Unlike the other child queries, this passes the parent's path unchanged, without
        // PathAsParent.
        return model->GetChildIndex(parentRow->GetPath(), childRow->GetPath());
    }

    // The generic node has an empty path and empty text.
    NodeID GetGenericNodeID() const override { return NodeID(new DataFieldNodeIDClass()); }

private:
    // The root node asks for the record's children by the empty path.
    static const PMString& PathAsParent(IDataFieldListViewDataModel& model,
                                        const DataFieldNodeIDClass& row)
    {
        // A function-local static is built once, so the returned reference stays valid after the
        // call.
        static const PMString kRecordPath;
        return row.GetPath() == model.GetRootPath() ? kRecordPath : row.GetPath();
    }
};

CREATE_PMINTERFACE(DataFieldListViewHierarchyAdapter, kDataFieldListViewHierarchyAdapterImpl);
