/*
 * Finds the format field list's tree widget below an owner, along with the tree interfaces on that
 * widget. It maps entry paths to tree nodes by climbing through the model's parent paths, and it
 * rebuilds the tree for a new root format.
 */
#include "panels/formats/FormatFieldTree.h"

#include "bases/vlBaseWidgetObserver.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

// Every interface is queried from the same widget, and each method checks the members it uses
// before it touches them.
FormatFieldTree::FormatFieldTree(const IPMUnknown* owner)
    : mTree(CvlBaseWidgetObserver::FindWidget(owner, kVLFmtFldTreeWidgetID)),
      mModel(mTree, UseDefaultIID()),
      mController(mTree, UseDefaultIID()),
      mManager(mTree, UseDefaultIID()),
      mAdapter(mTree, UseDefaultIID())
{}

NodeID FormatFieldTree::FindFieldNode(const PMString& path) const
{
    if (!mModel || !mAdapter) {
        return kInvalidNodeID;
    }
    if (mModel->IsRootPath(path)) {
        return mAdapter->GetRootNode();
    }
    const PMString parentPath = mModel->GetParentPath(path);
    // The root's parent path is empty, which is no node's path unless the root has none.
    if (parentPath == path) {
        return kInvalidNodeID;
    }
    // The recursion climbs one parent per step, so its depth is the depth of the path. An invalid
    // parent or a -1 index anywhere above makes the whole answer invalid.
    const NodeID parent = FindFieldNode(parentPath);
    const int32 index = mModel->GetEntryChildIndex(parentPath, path);
    if (!parent.IsValid() || index < 0) {
        return kInvalidNodeID;
    }
    return mAdapter->GetNthChild(parent, index);
}

void FormatFieldTree::Rebuild(TF::FormatBase* root) const
{
    if (!mModel || !mManager || !mAdapter) {
        return;
    }
    mModel->SetRootFormat(root);
    // ClearTree does not redraw. ChangeRoot with invalidation draws once, after the old nodes are
    // gone.
    mManager->ClearTree(/*invalidate=*/kFalse);
    mManager->ChangeRoot(/*invalidate=*/kTrue);
    const NodeID rootNode = mAdapter->GetRootNode();
    const int32 count = rootNode.IsValid() ? mAdapter->GetNumChildren(rootNode) : 0;
    for (int32 i = 0; i < count; ++i) {
        const NodeID child = mAdapter->GetNthChild(rootNode, i);
        if (child.IsValid() && mAdapter->GetNumChildren(child) > 0) {
            mManager->ExpandNode(child);
        }
    }
}
