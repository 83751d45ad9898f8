#include "common/VLFactoryList.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "layouttools/templates/ITmplFileLstViewDataModel.h"
#include "layouttools/templates/TmplFileNodeIDClass.h"

namespace {

// The name a row shows: the file's (or folder's) name when it exists, else nothing.
PMString displayNameOf(const PMString& path)
{
    const IDFile file(path);
    PMString name(file.Exists() ? file.GetFileNameUTF8() : std::string());
    name.SetTranslatable(kFalse);
    return name;
}

NodeID makeNode(const PMString& path)
{
    return NodeID(new TmplFileNodeIDClass(path, displayNameOf(path)));
}

}  // namespace

// The template list as a tree for the host: the folder as the root, its template files as the
// root's children in the model's order. Every answer is read from the model on the adapter's
// own boss; nodes of another type count as none.
class TmplFileLstViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit TmplFileLstViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override
    {
        InterfacePtr<ITmplFileLstViewDataModel> model(this, UseDefaultIID());
        return makeNode(model ? model->GetRootPath() : PMString());
    }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<TmplFileNodeIDClass> file(node);
        InterfacePtr<ITmplFileLstViewDataModel> model(this, UseDefaultIID());
        const PMString parent = file && model ? model->GetParentPath(file->GetPath()) : PMString();
        return parent.empty() ? kInvalidNodeID : makeNode(parent);
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        TreeNodePtr<TmplFileNodeIDClass> file(node);
        InterfacePtr<ITmplFileLstViewDataModel> model(this, UseDefaultIID());
        return file && model ? model->GetChildCount(file->GetPath()) : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        TreeNodePtr<TmplFileNodeIDClass> file(parent);
        InterfacePtr<ITmplFileLstViewDataModel> model(this, UseDefaultIID());
        if (!file || !model) {
            return kInvalidNodeID;
        }
        return makeNode(model->GetNthChildPath(file->GetPath(), n));
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        TreeNodePtr<TmplFileNodeIDClass> folder(parent);
        TreeNodePtr<TmplFileNodeIDClass> file(child);
        InterfacePtr<ITmplFileLstViewDataModel> model(this, UseDefaultIID());
        if (!folder || !file || !model) {
            return 0;
        }
        return model->GetIndexOfChild(folder->GetPath(), file->GetPath());
    }

    NodeID GetGenericNodeID() const override { return NodeID(new TmplFileNodeIDClass()); }
};

CREATE_PMINTERFACE(TmplFileLstViewHierarchyAdapter, kTmplFileLstViewHierarchyAdapterImpl);
