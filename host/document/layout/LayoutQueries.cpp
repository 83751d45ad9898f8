/*
 * Answers questions about layout objects from the object model and the layer links. Class
 * membership comes from the current object model's class tree; an object's document layer is found
 * by following its hierarchy's spread layer to the document layer that spread layer names. The
 * lock checks build on that link, and WithoutDescendantsOfListed filters a list by ancestry.
 */
#include "host/document/layout/LayoutQueries.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace host {

bool IsKindOf(const IPMUnknown* object, ClassID base)
{
    const Boss* boss = Boss::FromInterface(object);
    const ObjectModel* model = ObjectModel::Current();
    // False when the object has no boss or no object model is current.
    return boss && model && model->GetClasses().IsA(boss->GetClass(), base);
}

bool IsPageItem(const IPMUnknown* object)
{
    return IsKindOf(object, kPageItemBoss);
}

InterfacePtr<IDocumentLayer> QueryDocumentLayerOf(const IPMUnknown* object)
{
    InterfacePtr<IHierarchy> hierarchy(object, UseDefaultIID());
    IDataBase* db = ::GetDataBase(object);
    if (!hierarchy || !db) {
        return InterfacePtr<IDocumentLayer>();
    }
    // GetLayerUID gives the spread layer, not the document layer, so reaching the document layer
    // takes two lookups.
    InterfacePtr<ISpreadLayer> spreadLayer(db, hierarchy->GetLayerUID(), UseDefaultIID());
    if (!spreadLayer) {
        return InterfacePtr<IDocumentLayer>();
    }
    return InterfacePtr<IDocumentLayer>(db, spreadLayer->GetDocumentLayerUID(), UseDefaultIID());
}

bool IsOnLockedLayer(const IPMUnknown* object)
{
    InterfacePtr<IDocumentLayer> layer = QueryDocumentLayerOf(object);
    // An object on no layer counts as unlocked.
    return layer && layer->IsLocked();
}

bool AnyOnLockedLayer(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        if (IsOnLockedLayer(InterfacePtr<IPMUnknown>(items.GetRef(i), IID_IPMUNKNOWN))) {
            return true;
        }
    }
    return false;
}

UIDList WithoutDescendantsOfListed(const UIDList& items)
{
    // Deleting or moving thousands of items at once asks of each whether an ancestor of it is
    // listed, and whether it was kept already: sets answer both, where a search of the lists
    // would make the request grow with the square of the items.
    const std::vector<UID>& listed = items.GetUIDs();
    const std::unordered_set<UID> listedSet(listed.begin(), listed.end());
    std::unordered_set<UID> keptSet;
    keptSet.reserve(listed.size());
    UIDList kept(items.GetDataBase());
    UIDList ancestors(items.GetDataBase());
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> hierarchy(items.GetRef(i), UseDefaultIID());
        // Cleared for each item so one item's ancestors don't count for the next.
        ancestors.Clear();
        if (hierarchy) {
            hierarchy->GetAncestors(&ancestors, IID_IPMUNKNOWN);
        }
        const std::vector<UID>& above = ancestors.GetUIDs();
        const bool listedAncestor = std::any_of(
            above.begin(), above.end(), [&](UID ancestor) { return listedSet.count(ancestor); });
        // The insert's result drops repeats, and an item whose hierarchy can't be opened has no
        // ancestors and is kept. Example: list C, G, C with C inside group G keeps only G.
        if (!listedAncestor && keptSet.insert(items.At(i)).second) {
            kept.Insert(items.At(i));
        }
    }
    return kept;
}

}  // namespace host
