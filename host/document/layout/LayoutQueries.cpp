#include "host/document/layout/LayoutQueries.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"

namespace host {

bool IsKindOf(const IPMUnknown* object, ClassID base)
{
    const Boss* boss = Boss::FromInterface(object);
    const ObjectModel* model = ObjectModel::Current();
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
    InterfacePtr<ISpreadLayer> spreadLayer(db, hierarchy->GetLayerUID(), UseDefaultIID());
    if (!spreadLayer) {
        return InterfacePtr<IDocumentLayer>();
    }
    return InterfacePtr<IDocumentLayer>(db, spreadLayer->GetDocumentLayerUID(), UseDefaultIID());
}

bool IsOnLockedLayer(const IPMUnknown* object)
{
    InterfacePtr<IDocumentLayer> layer = QueryDocumentLayerOf(object);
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
    UIDList kept(items.GetDataBase());
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> hierarchy(items.GetRef(i), UseDefaultIID());
        UIDList ancestors(items.GetDataBase());
        if (hierarchy) {
            hierarchy->GetAncestors(&ancestors, IID_IPMUNKNOWN);
        }
        bool listedAncestor = false;
        for (UID ancestor : ancestors.GetUIDs()) {
            listedAncestor = listedAncestor || items.Contains(ancestor);
        }
        if (!listedAncestor && !kept.Contains(items.At(i))) {
            kept.Insert(items.At(i));
        }
    }
    return kept;
}

}  // namespace host
