#include "dataengine/tf/DifferenceCheckProcess.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"

#include <utility>

namespace TF {

// A new managed record for the field's record, added to the set; null when the set refuses it.
static Record* addManagedRecord(RecordSet& set, const ManagedDataField& field)
{
    std::unique_ptr<ManagedRecord> made =
        createManagedRecord(field.getRecordKey(), field.getFormatRef(), field.getRecordLabel());
    (void)made->setAttribute("sort-index", field.getSortIndex());
    Record* const record = made.get();
    std::unique_ptr<XF::DataObject> child = std::move(made);
    return set.addChild(child) == XF::kChildAdopted ? record : nullptr;
}

bool DifferenceCheckProcess::exec(DocumentRoot* root)
{
    if (root == nullptr) {
        return false;
    }
    DataEntry* entry = root->getDataEntry();
    if (entry != nullptr) {
        entry->clearStates();
        entry->clearRecordSets(kManagedRecordSetPrefix);
    }
    const bool built = buildManagedRecords(root, kManagedRecordSetPrefix);
    if (entry != nullptr) {
        for (const RecordSet* set : entry->getRecordSets(/*includeCustom=*/false)) {
            const std::string name = set->getName();
            (void)compareRecordSet(root, name, kManagedRecordSetPrefix + name);
        }
    }
    return built;
}

// What the comparison of one managed record works with.
struct DifferenceCheckProcess::RecordWalk {
    DocumentRoot& root;
    DataEntry& entry;
    const std::string& name;  // the data record set's name
    const Record& managedRecord;
};

bool DifferenceCheckProcess::buildManagedRecords(DocumentRoot* root, const std::string& prefix)
{
    DataEntry* entry = root != nullptr ? root->getDataEntry() : nullptr;
    if (entry == nullptr) {
        return false;
    }
    // The fields of one record usually come one after the other: the last set and record found
    // are tried first.
    std::string setName;
    RecordSet* set = nullptr;
    std::string key;
    Record* record = nullptr;
    for (const ManagedDataField* field : getManagedFields(prefix)) {
        if (field == nullptr) {
            continue;
        }
        std::string fieldSetName = prefix + field->getRecordSetName();
        if (set == nullptr || fieldSetName != setName) {
            set = entry->getOrCreateRecordSet(fieldSetName);
            if (set == nullptr) {
                return false;
            }
            setName = std::move(fieldSetName);
            record = nullptr;
        }
        std::string fieldKey = field->getRecordKey();
        if (record == nullptr || fieldKey != key) {
            record = set->findRecord(fieldKey);
            if (record == nullptr) {
                record = addManagedRecord(*set, *field);
            }
            key = std::move(fieldKey);
        }
        if (record != nullptr) {
            addManagedField(record, *field);
        }
    }
    return true;
}

bool DifferenceCheckProcess::compareRecordSet(DocumentRoot* root, const std::string& name,
                                              const std::string& managedName)
{
    DataEntry* entry = root != nullptr ? root->getDataEntry() : nullptr;
    if (entry == nullptr) {
        return true;
    }
    const auto managedRecords =
        root->getRecords(managedName, /*includeManaged=*/false, kSortUnchanged, "");
    for (const Record* managedRecord : managedRecords) {
        TXPATH recordPath = managedRecord->getPath();
        const std::string recordText = recordPath.getText();
        recordPath.setRoot(name);
        RecordWalk walk{*root, *entry, name, *managedRecord};
        const auto climbed =
            compareChildren(walk, *managedRecord, recordText, root->findNode(recordPath));
        if (climbed) {
            entry->mergeState(recordText, *climbed);
        }
    }
    return true;
}

std::optional<std::int32_t> DifferenceCheckProcess::compareChildren(RecordWalk& walk,
                                                                    const FieldSet& managedSet,
                                                                    const std::string& setText,
                                                                    FieldBase* dataNode)
{
    // The data node at a child's path: a step below a data field ends at that field.
    auto* dataSet = dynamic_cast<FieldSet*>(dataNode);
    std::optional<std::int32_t> climbing;
    for (const FieldBase* managed : managedSet.getChildren()) {
        const TXNODE step = managed->getNode();
        FieldBase* data =
            dataSet != nullptr ? dataSet->getChild(step.getName(), managed->getIndex()) : dataNode;
        const std::string text = setText + "/" + step.getText();
        const std::int32_t state = compareItem(walk, *managed, data);
        walk.entry.setState(text, state);
        // A difference of an ignored data item is kept on the item and not shown above it.
        const bool climbs =
            data == nullptr || (state & kDiffEqual) != 0 || !data->isIgnoreInherited();
        std::optional<std::int32_t> below;
        if (const auto* managedChildren = dynamic_cast<const FieldSet*>(managed)) {
            below = compareChildren(walk, *managedChildren, text, data);
            if (below) {
                walk.entry.mergeState(text, *below);
            }
        }
        if (climbs) {
            climbing = climbing.value_or(0) | state;
        }
        if (below) {
            climbing = climbing.value_or(0) | *below;
        }
    }
    return climbing;
}

std::int32_t DifferenceCheckProcess::compareItem(RecordWalk& walk, const FieldBase& managed,
                                                 FieldBase* data)
{
    if (data == nullptr) {
        return kDiffDocumentOnly;
    }
    const auto* managedField = dynamic_cast<const Field*>(&managed);
    auto* dataField = dynamic_cast<Field*>(data);
    if (managedField == nullptr && dataField == nullptr) {
        return kDiffBothFieldSets;
    }
    if (managedField == nullptr || dataField == nullptr) {
        return kDiffDifferent;
    }
    const bool mayReset = canResetIgnore();
    if (isSameFieldValue(managedField, dataField, walk.root.loadOption())) {
        if (mayReset && resetIgnoreWhenEqual() && dataField->isIgnoreInherited()) {
            dataField->setIgnoreRecursive(false, kMarkAncestors);
        }
        return kDiffEqual;
    }
    if (mayReset && resetIgnoreWhenChanged() && dataField->isIgnoreInherited()) {
        // The data changed after the document took its value, and to another value than the
        // one the document took: the user's decision to ignore the old difference is void.
        const Record* dataRecord = walk.root.findRecord(
            walk.name, walk.managedRecord.getName(), /*includeManaged=*/false);
        const std::string recordDate = dataRecord != nullptr ? dataRecord->getLastDate() : "";
        if (managed.getAttribute("update-date") < recordDate &&
            managed.getAttribute("prev-value") != dataField->getValue()) {
            dataField->setIgnoreRecursive(false, kMarkAncestors);
        }
    }
    return kDiffDifferent;
}

}  // namespace TF
