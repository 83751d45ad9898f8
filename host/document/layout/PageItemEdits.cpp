/*
 * Deletes and copies page item subtrees. Deletion gathers the listed items' subtrees, adds the
 * groups that would be left without children, lets the hooks veto, detaches each root from its
 * surviving parent, and deletes the UIDs children first. Copying serializes each boss's persistent
 * data through a memory stream into a new boss of the same class, clears its name and links,
 * attaches it under the target, and recurses into its children. It then restores the copy's
 * pasteboard place under a new parent, shifts it by the offset, and reports each original and copy
 * pair to the hooks.
 */
#include "host/document/layout/PageItemEdits.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/core/streams/MemoryStream.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/layout/IPageItemName.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

#include <set>

namespace host {

// The item and its descendants, parents first.
static void AppendWithDescendants(IDataBase* db, UID item, UIDList& list)
{
    // The item goes in first and GetDescendents appends the rest, so an item without IHierarchy
    // adds only itself.
    list.Insert(item);
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    if (hierarchy) {
        hierarchy->GetDescendents(&list, IID_IPMUNKNOWN);
    }
}

// The groups that the deletion of `doomed` leaves empty, and theirs in turn.
static void AddEmptiedGroups(IDataBase* db, std::set<UID>& doomed, std::vector<UID>& roots)
{
    // Uses an index loop because the loop appends to roots; appended groups are checked in turn,
    // so emptying climbs nested groups. Example: deleting the only child of G, where G is the only
    // child of H, adds G and then H.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        InterfacePtr<IHierarchy> item(db, roots[i], UseDefaultIID());
        InterfacePtr<IHierarchy> parent(item ? item->QueryParent() : nullptr);
        // Skips parents that are not groups, and groups that are already doomed, so no group is
        // added twice.
        if (!parent || !IsKindOf(parent, kGroupItemBoss) || doomed.count(::GetUID(parent.get()))) {
            continue;
        }
        bool allGo = true;
        // Every child of the group must be doomed, not only the listed ones.
        for (int32 c = 0; c < parent->GetChildCount(); ++c) {
            allGo = allGo && doomed.count(parent->GetChildUID(c)) > 0;
        }
        if (allGo) {
            // The group goes instead of its children: it replaces them as a root.
            const UID group = ::GetUID(parent.get());
            doomed.insert(group);
            roots.push_back(group);
        }
    }
}

ErrorCode DeletePageItems(const UIDList& items)
{
    IDataBase* db = items.GetDataBase();
    // An empty list succeeds before the database is checked.
    if (items.IsEmpty()) {
        return kSuccess;
    }
    if (!db) {
        return kFailure;
    }
    std::set<UID> doomed;
    std::vector<UID> roots;
    // Drops items that lie inside another listed item, so each subtree is collected once.
    const UIDList topmost = WithoutDescendantsOfListed(items);
    for (UID item : topmost.GetUIDs()) {
        UIDList subtree(db);
        AppendWithDescendants(db, item, subtree);
        doomed.insert(subtree.GetUIDs().begin(), subtree.GetUIDs().end());
        roots.push_back(item);
    }
    AddEmptiedGroups(db, doomed, roots);
    UIDList going(db);
    for (UID root : roots) {
        InterfacePtr<IHierarchy> hierarchy(db, root, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(hierarchy ? hierarchy->QueryParent() : nullptr);
        // Skips roots whose parent is also doomed, because that parent's subtree already includes
        // them; this keeps going free of duplicates and ordered parents first.
        if (!parent || !doomed.count(::GetUID(parent.get()))) {
            AppendWithDescendants(db, root, going);
        }
    }
    for (const InterfacePtr<IPageItemHook>& hook :
         QueryServiceInterfaces<IPageItemHook>(kPageItemHookService)) {
        // Hooks see the full list before anything changes; the first one that sets a global error
        // code stops the deletion with that code.
        hook->WillDeletePageItems(going);
        if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) {
            return ErrorUtils::PMGetGlobalErrorCode();
        }
    }
    for (UID root : going.GetUIDs()) {
        InterfacePtr<IHierarchy> hierarchy(db, root, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(hierarchy ? hierarchy->QueryParent() : nullptr);
        // Detaches only the items whose parent survives, which are the roots; descendants stay
        // attached to their doomed parents.
        if (hierarchy && (!parent || !doomed.count(::GetUID(parent.get())))) {
            hierarchy->Remove();
        }
    }
    // Children before their parents.
    for (int32 i = going.Length(); i-- > 0;) {
        // Walking the parents-first list backwards deletes each child before its parent; the first
        // failure sets kFailure globally and stops the walk.
        if (db->DeleteUID(going.At(i)) != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return kFailure;
        }
    }
    return kSuccess;
}

// A new boss of the original's class in `targetDB` holding a copy of all its persistent data
// but the name, detached. A name says which one item a person or a script means, so a copy
// (duplicated, copied to the clipboard or pasted) starts without one, and is saved without one.
static InterfacePtr<IHierarchy> CopyBoss(IDataBase* sourceDB, IDataBase* targetDB, UID original)
{
    const Boss* source = sourceDB->FindBoss(original);
    InterfacePtr<IPMUnknown> created(
        source ? targetDB->CreateObject(source->GetClass(), IID_IPMUNKNOWN) : nullptr);
    const Boss* copy = Boss::FromInterface(created);
    // Answers null when there is no boss for the UID or the target database creates nothing.
    if (!copy) {
        return InterfacePtr<IHierarchy>();
    }
    MemoryStream writer = MemoryStream::Writer();
    // Writing the data to bytes and reading it back sends the copy through the same ReadWrite path
    // as saving, even across two databases.
    WritePersistentData(*source, writer);
    MemoryStream reader = MemoryStream::Reader(writer.TakeBytes());
    if (ReadPersistentData(*copy, reader) != kSuccess) {
        return InterfacePtr<IHierarchy>();
    }
    InterfacePtr<IPageItemName> name(created, UseDefaultIID());
    if (name) {
        name->SetName(std::string());
    }
    InterfacePtr<IHierarchy> hierarchy(created, UseDefaultIID());
    if (hierarchy) {
        // Resets the parent and child links that came with the data, since they name the
        // original's relatives; AddChild in CopySubtree attaches the copy anew.
        hierarchy->SetLinks(kInvalidUID, {});
    }
    return hierarchy;
}

// Copies `original` and its descendants under `parent` (at `index`), recording each pair.
static InterfacePtr<IHierarchy> CopySubtree(IDataBase* db, UID original, IHierarchy* parent,
                                            int32 index, UIDList& originals, UIDList& copies)
{
    InterfacePtr<IHierarchy> copy = CopyBoss(db, copies.GetDataBase(), original);
    InterfacePtr<IHierarchy> source(db, original, UseDefaultIID());
    if (!copy || !source) {
        return InterfacePtr<IHierarchy>();
    }
    parent->AddChild(copy, index);
    // originals and copies grow in step, so entry k of one pairs with entry k of the other.
    originals.Insert(original);
    copies.Insert(::GetUID(copy.get()));
    for (int32 i = 0; i < source->GetChildCount(); ++i) {
        // If any child fails, the whole subtree answers null, which the caller treats as failure.
        if (!CopySubtree(db, source->GetChildUID(i), copy, -1, originals, copies)) {
            return InterfacePtr<IHierarchy>();
        }
    }
    return copy;
}

UIDList CopyPageItems(const UIDList& items, IHierarchy* target, const PMPoint& offset)
{
    IDataBase* db = items.GetDataBase();
    // Without a target, the copies go into the items' own database.
    IDataBase* targetDB = target ? ::GetDataBase(target) : db;
    UIDList result(targetDB);
    UIDList originals(db);
    UIDList copies(targetDB);
    if (!db || !targetDB) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return result;
    }
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> original(items.GetRef(i), UseDefaultIID());
        InterfacePtr<ITransform> placement(original, UseDefaultIID());
        InterfacePtr<IHierarchy> ownParent(original ? original->QueryParent() : nullptr);
        IHierarchy* parent = target ? target : ownParent.get();
        if (!placement || !parent) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            // Answers a fresh empty list rather than result, so copies made so far are not
            // returned.
            return UIDList(targetDB);
        }
        // The original's placement is read before copying, for use when the copy lands under
        // another parent.
        const PMMatrix toPasteboard = placement->InnerToPasteboardMatrix();
        InterfacePtr<IHierarchy> copy = CopySubtree(db, items.At(i), parent, -1, originals, copies);
        InterfacePtr<ITransform> copyPlacement(copy, UseDefaultIID());
        if (!copyPlacement) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return UIDList(targetDB);
        }
        if (parent != ownParent.get()) {
            // Sets the copy's matrix so that, composed with its new parent's matrix, it gives back
            // the original's pasteboard placement. Example: the original is translated by (10, 0)
            // and the new parent group by (100, 0), so the copy gets (-90, 0).
            copyPlacement->SetInnerToParentMatrix(toPasteboard *
                                                  ParentToPasteboardMatrix(copy).Inverse());
        }
        // The offset is applied on the pasteboard after placement, so (0, 0) leaves the copy over
        // its original.
        ApplyPasteboardMap(copy, PMMatrix::Translation(offset.X(), offset.Y()));
        result.Insert(::GetUID(copy.get()));
    }
    for (const InterfacePtr<IPageItemHook>& hook :
         QueryServiceInterfaces<IPageItemHook>(kPageItemHookService)) {
        // The hooks get every copied pair, descendants included, not only the listed items.
        hook->DidDuplicatePageItems(originals, copies);
        if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) {
            return UIDList(targetDB);
        }
    }
    return result;
}

}  // namespace host
