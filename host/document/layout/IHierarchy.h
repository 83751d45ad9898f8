#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class UIDList;

// Where a layout object sits: its parent and its ordered children, all in one database. The
// tree is spread -> spread layers (one per document layer, in layer-list order; the first holds
// the pages) -> page items -> their children (a group's items, a graphic frame's placed content,
// a text frame's multi-column item and its columns). Children are in z-order, the front-most
// last. Persistent; the database is the object's own (::GetDataBase).
//
// Look-ups answer kInvalidUID, null or -1 for what is not there (an index out of range, the
// parent of a spread, the spread of an object outside any spread). Only the host's layout
// commands change the tree (AddChild, Remove), each change recorded for undo.
class IHierarchy : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IHIERARCHY;

    virtual int32 GetChildCount() const = 0;
    virtual UID GetChildUID(int32 index) const = 0;
    virtual int32 GetChildIndex(UID child) const = 0;
    // The child with one reference added for the caller, or null.
    virtual IHierarchy* QueryChild(int32 index) const = 0;
    virtual UID GetParentUID() const = 0;
    virtual IHierarchy* QueryParent() const = 0;
    // The spread the object is in (the spread itself for a spread).
    virtual UID GetSpreadUID() const = 0;
    // The spread layer the object is in (the layer itself for a spread layer).
    virtual UID GetLayerUID() const = 0;
    // Appends every descendant (depth first, parents before their children, in child order)
    // whose boss has `interfaceID` to `list`; IID_IPMUNKNOWN takes them all. The walk goes
    // through descendants that lack the interface too.
    virtual void GetDescendents(UIDList* list, PMIID interfaceID) const = 0;
    // Appends the ancestors that have `interfaceID`, nearest first, to `list`.
    virtual void GetAncestors(UIDList* list, PMIID interfaceID) const = 0;

    // Host only. Makes `child` (an object without a parent, in this database) the child at
    // `index` (appended for an index out of range or negative), setting both sides.
    virtual void AddChild(IHierarchy* child, int32 index = -1) = 0;
    // Detaches the object from its parent (both sides); nothing for an object without one.
    virtual void Remove() = 0;
    // Sets this side only, for copies whose data came from another object.
    virtual void SetLinks(UID parent, const std::vector<UID>& children) = 0;
};
