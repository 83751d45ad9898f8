/*
 * Presents the layout-frame manager to the frame list's tree view as a two-level tree: the layer's
 * UID as the root, and one child per frame label, named by the label's UID. Each method queries
 * the manager anew and copies its sorted list, so child n is the manager's nth frame as the
 * panel's last reload sorted it. With no manager the layer UID is invalid, no node is the root,
 * and the tree has no rows.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/UIDNodeID.h"
#include "panels/layout/ILayoutFrame.h"
#include "panels/layout/ILayoutFrameManager.h"

// The layout frame list as a tree for the host: a root naming the layout-frame layer, whose
// children name the labels of the manager's frames in number order. It reads the manager as
// the last load left it; the panel reloads before it rebuilds the tree.
class LayoutFrmLstViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit LayoutFrmLstViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss)
    {}

    NodeID GetRootNode() const override { return UIDNodeID::Create(LayerUID()); }

    NodeID GetParentNode(const NodeID& node) const override
    {
        TreeNodePtr<UIDNodeID> uidNode(node);
        // Any valid UID other than the layer's is taken for a row and gets the root as its parent,
        // without checking that it is among the frames; the root and invalid nodes get no parent.
        if (uidNode && uidNode->GetUID() != kInvalidUID && uidNode->GetUID() != LayerUID()) {
            return GetRootNode();
        }
        return kInvalidNodeID;
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        return IsRoot(node) ? static_cast<int32>(SortedFrames().size()) : 0;
    }

    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }

    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        if (!IsRoot(parent)) {
            return kInvalidNodeID;
        }
        const std::vector<ILayoutFrame*> frames = SortedFrames();
        // Out-of-range indexes give the invalid node, which callers such as UpdateList test with
        // IsValid.
        if (n < 0 || n >= static_cast<int32>(frames.size())) {
            return kInvalidNodeID;
        }
        return UIDNodeID::Create(frames[static_cast<size_t>(n)]->GetRef().GetUID());
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        TreeNodePtr<UIDNodeID> childNode(child);
        if (!IsRoot(parent) || !childNode) {
            return -1;
        }
        const std::vector<ILayoutFrame*> frames = SortedFrames();
        // A linear search by UID that returns -1 when the label is not among the current frames.
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i]->GetRef().GetUID() == childNode->GetUID()) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

    NodeID GetGenericNodeID() const override { return UIDNodeID::Create(kInvalidUID); }

private:
    static InterfacePtr<ILayoutFrameManager> QueryManager()
    {
        return InterfacePtr<ILayoutFrameManager>(UtilsBoss::QueryUtils<ILayoutFrameManager>());
    }
    static UID LayerUID()
    {
        InterfacePtr<ILayoutFrameManager> manager = QueryManager();
        return manager ? manager->GetLayerRef().GetUID() : kInvalidUID;
    }
    static std::vector<ILayoutFrame*> SortedFrames()
    {
        InterfacePtr<ILayoutFrameManager> manager = QueryManager();
        return manager ? manager->GetSortedLayoutFrames() : std::vector<ILayoutFrame*>();
    }
    static bool IsRoot(const NodeID& node)
    {
        TreeNodePtr<UIDNodeID> uidNode(node);
        // The kInvalidUID check keeps the generic node, and any node at all when the layer UID is
        // invalid, from counting as the root.
        return uidNode && uidNode->GetUID() != kInvalidUID && uidNode->GetUID() == LayerUID();
    }
};

CREATE_PMINTERFACE(LayoutFrmLstViewHierarchyAdapter, kLayoutFrmLstViewHierarchyAdapterImpl);
