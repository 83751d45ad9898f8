#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"
#include "panels/formats/VLFmtFldNodeIDClass.h"

// Whether the rows show their entry's code before the name (the workspace's code flag).
static bool showsCodes()
{
    InterfacePtr<IFormatDefData> formats(QuerySessionWorkspace(), UseDefaultIID());
    return formats && formats->GetFldCdFlag();
}

// The format field list as a tree for the host: the form's node at the root, its sets and
// fields below it in "seq" order. Every answer comes from the model on the adapter's own boss.
// A parent reached through GetParentNode gets the label its parent's children list gives it
// (the code before the name when the flag is on, the root's plain name), so the node found up
// is the node found down. Nodes of other types have no children, parent or place.
class VLFmtFldLstViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit VLFmtFldLstViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        TF::FormatBase* root = model ? model->GetRootFormat() : nullptr;
        return root != nullptr ? VLFmtFldNodeIDClass::Make(*root, false) : kInvalidNodeID;
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<VLFmtFldNodeIDClass> row(node);
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        if (!row || !model) {
            return kInvalidNodeID;
        }
        TF::FormatBase* parent = model->GetParentEntry(row->GetPath());
        if (parent == nullptr) {
            return kInvalidNodeID;
        }
        return VLFmtFldNodeIDClass::Make(*parent, parent != model->GetRootFormat() && showsCodes());
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<VLFmtFldNodeIDClass> row(node);
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        return row && model ? model->GetEntryChildCount(row->GetPath()) : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<VLFmtFldNodeIDClass> row(parent);
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        TF::FormatBase* child = row && model ? model->GetEntryChild(row->GetPath(), n) : nullptr;
        return child != nullptr ? VLFmtFldNodeIDClass::Make(*child, showsCodes()) : kInvalidNodeID;
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        TreeNodePtr<VLFmtFldNodeIDClass> parentRow(parent);
        TreeNodePtr<VLFmtFldNodeIDClass> childRow(child);
        InterfacePtr<IFmtFldLstViewDataModel> model(this, UseDefaultIID());
        if (!parentRow || !childRow || !model) {
            return -1;
        }
        return model->GetEntryChildIndex(parentRow->GetPath(), childRow->GetPath());
    }

    NodeID GetGenericNodeID() const override { return NodeID(new VLFmtFldNodeIDClass()); }
};

CREATE_PMINTERFACE(VLFmtFldLstViewHierarchyAdapter, kVLFmtFldLstViewHierarchyAdapterImpl);
