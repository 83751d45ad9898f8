/*
 * Presents the item-list model to the host's tree view as a flat tree: a root node numbered "0"
 * that carries the model's format name, and one child per model row. Each query fetches the model
 * from the same boss and builds nodes afresh, so a child node holds the row's frame number, its
 * record's name and a label made by rowLabel when it was asked for. Parents and indexes are
 * answered by matching against the root and by the model's row look-up; without a model the root
 * has no children.
 */
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "panels/dialogs/ItemListNodeIDClass.h"
#include "panels/layout/ILayoutFrame.h"

#include <string>

// The row's label: "[number] " ("[X] " without a frame), "(layout index) " when the record has
// one, then the record's key, a space and its item name (both empty without a record).
static PMString rowLabel(const VLItemListRow& row, const std::string& frameNumber)
{
    // For frame number text "3", layout index "2", name "A01" and item name "Bag" the label is
    // "[3] (2) A01 Bag"; a row with neither frame nor record gives "[X]  ", with two trailing
    // spaces.
    std::string label = "[";
    label += row.frame != nullptr ? frameNumber : std::string("X");
    label += "] ";
    if (row.record != nullptr) {
        const std::string layoutIndex = row.record->getLayoutIndex();
        if (!layoutIndex.empty()) {
            label += "(" + layoutIndex + ") ";
        }
        label += row.record->getName() + " " + row.record->getItemName();
    } else {
        label += " ";
    }
    PMString text = ConvertToPMString(label);
    text.SetTranslatable(kFalse);
    return text;
}

// The item list as a flat tree for the host: a hidden root (number "0") whose children are the
// model's rows, built afresh from each row's current frame and record.
class VLItemLstViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit VLItemLstViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<IVLItemLstViewDataModel> model = QueryModel();
        return NodeID(new ItemListNodeIDClass(PMString("0"), PMString(),
                                              model ? model->GetFormatName() : PMString()));
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<ItemListNodeIDClass> row(node);
        // Every row's parent is the root; the root itself, or a node that is not of this node
        // class, has none.
        return row && !row->IsRoot() ? GetRootNode() : kInvalidNodeID;
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<ItemListNodeIDClass> root(node);
        InterfacePtr<IVLItemLstViewDataModel> model = QueryModel();
        // Only the root has children; any row node reports zero, which keeps the tree one level
        // deep.
        return root && root->IsRoot() && model ? model->GetRowCount() : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kTrue; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<ItemListNodeIDClass> root(parent);
        InterfacePtr<IVLItemLstViewDataModel> model = QueryModel();
        // The range check keeps GetRowAt from being asked for a row the model does not have.
        if (!root || !root->IsRoot() || !model || n < 0 || n >= model->GetRowCount()) {
            return kInvalidNodeID;
        }
        const VLItemListRow& row = *model->GetRowAt(n);
        // The record's name is the node's second value, read back as its item id by GetChildIndex
        // and the widget manager; it is empty for a row without a record.
        PMString key =
            row.record != nullptr ? ConvertToPMString(row.record->getName()) : PMString();
        return NodeID(new ItemListNodeIDClass(model->GetRowFrameNumber(n), key,
                                              rowLabel(row, model->GetRowFrameNumberText(n))));
    }

    int32 GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        TreeNodePtr<ItemListNodeIDClass> row(child);
        InterfacePtr<IVLItemLstViewDataModel> model = QueryModel();
        if (!row || row->IsRoot() || !model) {
            return -1;
        }
        // The parent is ignored because every row sits under the root; the position comes from the
        // model's look-up of the node's frame number and item id, so it reflects the model's
        // current order.
        return model->FindRowIndex(row->GetFrameNumber(), row->GetItemId());
    }

    NodeID GetGenericNodeID() const override { return NodeID(new ItemListNodeIDClass()); }

private:
    InterfacePtr<IVLItemLstViewDataModel> QueryModel() const
    {
        return InterfacePtr<IVLItemLstViewDataModel>(this, UseDefaultIID());
    }
};

CREATE_PMINTERFACE(VLItemLstViewHierarchyAdapter, kVLItemLstViewHierarchyAdapterImpl);
