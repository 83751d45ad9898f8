#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IGraphicAttributeValue.h"
#include "host/document/graphics/IGraphicAttributes.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"

#include <cmath>

// kApplyAttributesCmdBoss (data IAttributeListData): sets the graphic attributes of the list on
// the page items of the item list (on the members of groups instead, at any depth, when the
// data says so). One undo step (or part of the running sequence); an empty attribute list
// changes nothing. Fails with 1 and changes nothing when an item is no page item or lies on a
// locked layer, or a value does not fit its attribute: a swatch UID that is neither kInvalidUID
// nor a colour of the items' database, a negative stroke weight, an opacity outside 0..100.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do and when the data's `notify`
// is set, the command's class on protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// Whether the attribute's value fits it, for items of `items`' database.
static bool IsValidAttribute(ClassID attribute, const GraphicAttributeValue& value,
                             const UIDList& items)
{
    switch (GetGraphicAttributeKind(attribute)) {
    case GraphicAttributeKind::kSwatch:
        return !value.mSwatch.IsValid() ||
               InterfacePtr<ISwatch>(UIDRef(items.GetDataBase(), value.mSwatch), UseDefaultIID());
    case GraphicAttributeKind::kReal:
        return std::isfinite(value.mReal) && value.mReal >= 0.0 &&
               (attribute != kOpacityAttrBoss || value.mReal <= 100.0);
    case GraphicAttributeKind::kBoolean:
        return true;
    case GraphicAttributeKind::kUnknown:
        return false;
    }
    return false;
}

// The item, or with `intoGroups` the members of a group (at any depth), added to `targets`.
static void CollectTargets(IHierarchy* item, bool intoGroups, std::vector<UIDRef>& targets)
{
    if (!intoGroups || !IsKindOf(item, kGroupItemBoss)) {
        targets.push_back(::GetUIDRef(item));
        return;
    }
    for (int32 i = 0; i < item->GetChildCount(); ++i) {
        InterfacePtr<IHierarchy> child(item->QueryChild(i));
        if (child && IsPageItem(child)) {
            CollectTargets(child, intoGroups, targets);
        }
    }
}

class ApplyAttributesCmd final : public Command {
public:
    explicit ApplyAttributesCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IAttributeListData> data(this, UseDefaultIID());
        const UIDList& items = *GetItemList();
        if (!data || !CheckChangeablePageItems(items)) {
            FailCommand();
            return;
        }
        const GraphicAttributeList& attributes = *data->GetAttributeList();
        for (int32 a = 0; a < attributes.CountBossAttributes(); ++a) {
            InterfacePtr<IGraphicAttributeValue> value(attributes.GetAttribute(a), UseDefaultIID());
            if (!value || !IsValidAttribute(value->GetAttributeClass(), value->GetValue(), items)) {
                FailCommand("a graphic attribute's value is not one it takes (a swatch of the "
                            "document or none, a weight of 0 or more, an opacity from 0 to 100)");
                return;
            }
        }
        std::vector<UIDRef> targets;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
            CollectTargets(item, data->GetIntoGroups(), targets);
        }
        for (const UIDRef& target : targets) {
            InterfacePtr<IGraphicAttributes> itemAttributes(target, UseDefaultIID());
            for (int32 a = 0; itemAttributes && a < attributes.CountBossAttributes(); ++a) {
                InterfacePtr<IGraphicAttributeValue> value(attributes.GetAttribute(a),
                                                           UseDefaultIID());
                itemAttributes->SetAttribute(value->GetAttributeClass(), value->GetValue());
            }
        }
    }
    void DoNotify() override
    {
        InterfacePtr<IAttributeListData> data(this, UseDefaultIID());
        if (data && data->GetNotify()) {
            NotifyLayoutChange(this, *GetItemList());
        }
    }
    PMString* CreateName() override { return new PMString("Apply Attributes"); }
};

HOST_REGISTER_IMPLEMENTATION(ApplyAttributesCmd, kApplyAttributesCmdImpl);

}  // namespace host
