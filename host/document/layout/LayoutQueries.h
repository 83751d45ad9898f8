#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

class IDocumentLayer;
class IPMUnknown;
class UIDList;

// Questions the layout's implementations and commands ask of layout objects. Each answers
// false or null for a null object or one outside a document's layout.
namespace host {

// Whether the object's boss is of class `base` or one derived from it.
bool IsKindOf(const IPMUnknown* object, ClassID base);
// Whether the object is a page item (kPageItemBoss or derived): what the layout commands act on.
bool IsPageItem(const IPMUnknown* object);
// The document layer the object lies on (through its spread layer).
InterfacePtr<IDocumentLayer> QueryDocumentLayerOf(const IPMUnknown* object);
bool IsOnLockedLayer(const IPMUnknown* object);
// Whether any item of the list lies on a locked layer.
bool AnyOnLockedLayer(const UIDList& items);
// The items of the list without those that have an ancestor in the list, in list order (so a
// command does not act twice on an item inside a group it also acts on).
UIDList WithoutDescendantsOfListed(const UIDList& items);

}  // namespace host
