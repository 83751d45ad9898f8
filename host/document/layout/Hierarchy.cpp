/*
 * Keeps each object's parent UID and its ordered child list, with the link stored on both sides:
 * AddChild sets the child's parent and inserts it into this list, and Remove takes the object out
 * of its parent's list and clears its parent. Queries resolve UIDs through the object's own
 * database, and the spread and layer lookups walk up the parent chain. A hierarchy that is not of
 * this class is updated through SetLinks with a rebuilt full child list instead of a single
 * recorded edit.
 */
#include "host/document/layout/IHierarchy.h"

#include "host/core/base/ChildList.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/LayoutStreams.h"

#include "host/core/strings/PMString.h"
#include <algorithm>

namespace host {

// The host's IHierarchy (kHierarchyImpl), on spreads, spread layers, pages and page items.
// Adding or removing one child records that one edit for undo, not the whole child list, so
// that pasting thousands of items into one layer costs the same per item.
class Hierarchy final : public CPMUnknown<IHierarchy>, public ChildListHolder {
public:
    explicit Hierarchy(IPMUnknown* boss) : CPMUnknown<IHierarchy>(boss) {}

    int32 GetChildCount() const override { return mChildren.Count(); }
    UID GetChildUID(int32 index) const override { return mChildren.At(index); }
    int32 GetChildIndex(UID child) const override { return mChildren.IndexOf(child); }
    IHierarchy* QueryChild(int32 index) const override
    {
        // forget() passes the acquired reference to the caller, so the returned pointer must be
        // released, for example by wrapping it in an InterfacePtr as the callers here do.
        return InterfacePtr<IHierarchy>(::GetDataBase(this), GetChildUID(index), UseDefaultIID())
            .forget();
    }
    UID GetParentUID() const override { return mParent; }
    IHierarchy* QueryParent() const override
    {
        return InterfacePtr<IHierarchy>(::GetDataBase(this), mParent, UseDefaultIID()).forget();
    }
    // Returns this object's own UID when it has ISpread itself; otherwise it returns the nearest
    // ancestor that has it, or kInvalidUID.
    UID GetSpreadUID() const override { return FindSelfOrAncestorWith(IID_ISPREAD); }
    UID GetLayerUID() const override { return FindSelfOrAncestorWith(IID_ISPREADLAYER); }
    void GetDescendents(UIDList* list, PMIID interfaceID) const override;
    void GetAncestors(UIDList* list, PMIID interfaceID) const override;

    void AddChild(IHierarchy* child, int32 index) override;
    void Remove() override;
    void SetLinks(UID parent, const std::vector<UID>& children) override
    {
        PreDirty();
        mParent = parent;
        mChildren.Assign(children);
    }

    ChildList& GetUndoableChildList() override { return mChildren; }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferID(mParent);
        // When writing, the list is copied out to be streamed; when reading, the vector starts
        // empty, is filled by XferUIDs and is then assigned whole, not through recorded edits.
        std::vector<UID> children = stream.IsWriting() ? mChildren.ToVector() : std::vector<UID>();
        XferUIDs(stream, children);
        if (stream.IsReading()) {
            mChildren.Assign(children);
        }
    }

private:
    UID FindSelfOrAncestorWith(PMIID interfaceID) const;
    static std::vector<UID> ChildrenOf(const IHierarchy& hierarchy);
    // The implementation behind a hierarchy (every hierarchy is one of ours), or null.
    static Hierarchy* ImplementationOf(IHierarchy* hierarchy)
    {
        return dynamic_cast<Hierarchy*>(hierarchy);
    }
    void SetParent(UID parent)
    {
        PreDirty();
        mParent = parent;
    }
    // Records the edit for undo, then applies it.
    void EditChildren(const ChildListEdit& edit)
    {
        PreDirtyChildList(GetBoss(), this, edit);
        mChildren.Apply(edit);
    }

    UID mParent;
    ChildList mChildren;
};

void Hierarchy::GetDescendents(UIDList* list, PMIID interfaceID) const
{
    IDataBase* db = ::GetDataBase(this);
    if (!list || !db) {
        return;
    }
    // The walk is depth-first and pre-order: a child is inserted before its own descendants, so
    // children A (with child A1) and B give A, A1, B. Children lacking interfaceID are not listed,
    // but their descendants are still searched.
    for (UID child : mChildren.ToVector()) {
        InterfacePtr<IHierarchy> hierarchy(db, child, UseDefaultIID());
        if (InterfacePtr<IPMUnknown>(db, child, interfaceID)) {
            list->Insert(child);
        }
        if (hierarchy) {
            hierarchy->GetDescendents(list, interfaceID);
        }
    }
}

void Hierarchy::GetAncestors(UIDList* list, PMIID interfaceID) const
{
    IDataBase* db = ::GetDataBase(this);
    if (!list || !db) {
        return;
    }
    // The walk starts at the parent, so this object is never added; the list runs from the nearest
    // ancestor up to the root.
    InterfacePtr<IHierarchy> ancestor(QueryParent());
    while (ancestor) {
        const UID uid = ::GetUID(ancestor.get());
        if (InterfacePtr<IPMUnknown>(db, uid, interfaceID)) {
            list->Insert(uid);
        }
        ancestor.reset(ancestor->QueryParent());
    }
}

void Hierarchy::AddChild(IHierarchy* child, int32 index)
{
    // A null child or a child from another database is ignored, and both hierarchies stay
    // unchanged.
    if (!child || ::GetDataBase(child) != ::GetDataBase(this)) {
        return;
    }
    // The child's parent link is set before the insertion, but the child is not taken out of an
    // old parent here, so callers call Remove first, as GroupCmd does.
    if (Hierarchy* added = ImplementationOf(child)) {
        added->SetParent(::GetUID(this));
    } else {
        child->SetLinks(::GetUID(this), ChildrenOf(*child));
    }
    // Any negative or too-large index appends: with 3 children, index -1 or 5 inserts at 3.
    const bool append = index < 0 || index >= GetChildCount();
    EditChildren({ChildListEdit::Kind::kInsert, append ? GetChildCount() : index, ::GetUID(child)});
}

void Hierarchy::Remove()
{
    InterfacePtr<IHierarchy> parent(QueryParent());
    Hierarchy* parentImplementation = ImplementationOf(parent.get());
    const UID self = ::GetUID(this);
    if (parentImplementation) {
        const int32 index = parentImplementation->GetChildIndex(self);
        if (index >= 0) {
            // The removal is recorded as one edit at its index, which lets undo put the item back
            // at the same position.
            parentImplementation->EditChildren({ChildListEdit::Kind::kRemove, index, self});
        }
    } else if (parent) {
        // A parent of another implementation gets a rebuilt sibling list without any occurrence of
        // this object, and it keeps its own parent.
        std::vector<UID> siblings = ChildrenOf(*parent);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
        parent->SetLinks(parent->GetParentUID(), siblings);
    }
    // PreDirty runs only when there was a parent, so removing an unattached item records no
    // change.
    if (mParent.IsValid()) {
        PreDirty();
        mParent = kInvalidUID;
    }
}

UID Hierarchy::FindSelfOrAncestorWith(PMIID interfaceID) const
{
    IDataBase* db = ::GetDataBase(this);
    UID current = ::GetUID(this);
    // The loop stops at the first object with the interface, at an object without IHierarchy, or
    // past the root, where the parent UID is invalid.
    while (db && current.IsValid()) {
        if (InterfacePtr<IPMUnknown>(db, current, interfaceID)) {
            return current;
        }
        InterfacePtr<IHierarchy> hierarchy(db, current, UseDefaultIID());
        current = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return kInvalidUID;
}

std::vector<UID> Hierarchy::ChildrenOf(const IHierarchy& hierarchy)
{
    std::vector<UID> children;
    for (int32 i = 0; i < hierarchy.GetChildCount(); ++i) {
        children.push_back(hierarchy.GetChildUID(i));
    }
    return children;
}

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Hierarchy, kHierarchyImpl);

}  // namespace host
