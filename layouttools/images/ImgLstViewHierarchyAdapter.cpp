/*
 * Turns the data model on the adapter's boss into tree nodes for the host's tree view. GetRootNode
 * wraps the model's root name in a node with no field, and GetNthChild wraps the n-th row's path,
 * name and field. Child counts and children are asked of the model by the node's path, so only the
 * root's path yields any.
 */
#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "layouttools/images/IImgLstViewDataModel.h"
#include "layouttools/images/ImgNodeIDClass.h"

// The image list as a tree for the host: the image record as the root, its listed images as
// the root's children, read from the model on the adapter's own boss. Nodes of another type
// count as none; drops are refused and child indexes are not looked up.
class ImgLstViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit ImgLstViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<IImgLstViewDataModel> model(this, UseDefaultIID());
        const PMString root = model ? model->GetRootName() : PMString();
        // Without a record or a root name there is no root, so the tree stays empty until
        // BuildImageList has been given a record.
        if (!model || model->GetRootObject() == nullptr || root.IsEmpty()) {
            return kInvalidNodeID;
        }
        // Each call builds a new node. The root is told apart from rows only by its null field.
        return NodeID(new ImgNodeIDClass(root, PMString(), nullptr));
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<ImgNodeIDClass> image(node);
        // The root and the generic node carry no field, so they get no parent. Every row gets a
        // newly built root.
        if (!image || image->GetField() == nullptr) {
            return kInvalidNodeID;
        }
        return GetRootNode();
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<ImgNodeIDClass> image(node);
        InterfacePtr<IImgLstViewDataModel> model(this, UseDefaultIID());
        return image && model ? model->GetChildCount(image->GetPath()) : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<ImgNodeIDClass> root(parent);
        InterfacePtr<IImgLstViewDataModel> model(this, UseDefaultIID());
        TF::ImageFileField* field = root && model ? model->GetChildAt(root->GetPath(), n) : nullptr;
        if (field == nullptr) {
            return kInvalidNodeID;
        }
        PMString path = ConvertToPMString(field->getFilePath());
        PMString name = ConvertToPMString(field->getImageName());
        // The path and name are file data, so they are marked not translatable.
        path.SetTranslatable(kFalse);
        name.SetTranslatable(kFalse);
        return NodeID(new ImgNodeIDClass(path, name, field));
    }

    int32 GetChildIndex(const NodeID&, const NodeID&) const override { return -1; }

    NodeID GetGenericNodeID() const override { return NodeID(new ImgNodeIDClass()); }
};

CREATE_PMINTERFACE(ImgLstViewHierarchyAdapter, kImgLstViewHierarchyAdapterImpl);
