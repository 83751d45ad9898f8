#include "panels/records/DataRcLstPanel.h"

#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/DataFieldElement.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/graphics/GraphicAttributeValue.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributes.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutQueries.h"

#include <unordered_set>

static ErrorCode SetAttribute(IGraphicAttributeUtils& attributes, bool16 value,
                              const UIDList& items)
{
    if (items.IsEmpty()) {
        return kSuccess;
    }
    InterfacePtr<ICommand> command(
        attributes.CreateNonprintingCommand(value, &items, kTrue, kTrue));
    return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

// Whether the page item (for a group: each page item in it, at any depth, as the attribute
// command reaches them) already does or does not print as `nonprinting` says; an item without
// the attribute prints.
static bool HasNonprinting(IHierarchy* item, bool nonprinting)
{
    if (item == nullptr) {
        return false;
    }
    if (IsKindOf(item, kGroupItemBoss)) {
        for (int32 i = 0; i < item->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> child(item->QueryChild(i));
            if (child && IsPageItem(child) && !HasNonprinting(child, nonprinting)) {
                return false;
            }
        }
        return true;
    }
    InterfacePtr<IGraphicAttributes> attributes(item, UseDefaultIID());
    GraphicAttributeValue value;
    const bool has = attributes && attributes->GetAttribute(kNonprintingAttrBoss, value);
    return (has && value.mBoolean) == nonprinting;
}

void DataRcLstPanel::MarkUnlistedRecordItems()
{
    const bool mark = IsChecked(kVLRcLstMarkUnlistedBoxWidgetID);
    InterfacePtr<IGraphicAttributeUtils> attributes(
        UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!attributes) {
        return;
    }
    VL::ManagedDataFieldsUtils document;
    vlDataFieldsRcSet byRecord;
    for (const VL::DataFieldElement& element : document.GetAllElements()) {
        byRecord.Add(element);
    }
    UIDList items;
    byRecord.GetItemUIDs(items);
    // The page items of listed records print; with the box checked, the others do not.
    std::unordered_set<UID> listedItems;
    if (mark) {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        for (const TF::Record* record : data ? data->GetRecords() : std::vector<TF::Record*>()) {
            const vlDataFieldsRC* group = byRecord.Find(record->getName());
            if (group == nullptr) {
                continue;
            }
            UIDList recordItems;
            group->GetItemUIDs(recordItems);
            listedItems.insert(recordItems.GetUIDs().begin(), recordItems.GetUIDs().end());
        }
    }
    // Only the items whose mark changes are written: nothing when nothing changes.
    UIDList marked(items.GetDataBase());
    UIDList unmarked(items.GetDataBase());
    for (int32 i = 0; i < items.Length(); ++i) {
        const bool nonprinting = mark && listedItems.count(items[i]) == 0;
        InterfacePtr<IHierarchy> item(items.GetRef(i), UseDefaultIID());
        if (!HasNonprinting(item, nonprinting)) {
            (nonprinting ? marked : unmarked).Insert(items[i]);
        }
    }
    if (SetAttribute(*attributes, kTrue, marked) != kSuccess) {
        return;
    }
    (void)SetAttribute(*attributes, kFalse, unmarked);
}
