#include "panels/records/DataRcLstPanel.h"

#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/DataFieldElement.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"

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

void DataRcLstPanel::MarkUnlistedRecordItems()
{
    const bool16 mark = IsChecked(kVLRcLstMarkUnlistedBoxWidgetID) ? kTrue : kFalse;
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
    if (SetAttribute(*attributes, mark, items) != kSuccess || !mark) {
        return;
    }
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    for (const TF::Record* record : data->GetRecords()) {
        const vlDataFieldsRC* group = byRecord.Find(record->getName());
        if (group == nullptr) {
            continue;
        }
        UIDList recordItems;
        group->GetItemUIDs(recordItems);
        if (SetAttribute(*attributes, kFalse, recordItems) != kSuccess) {
            return;
        }
    }
}
