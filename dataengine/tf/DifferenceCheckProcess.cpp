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

bool DifferenceCheckProcess::buildManagedRecords(DocumentRoot* root, const std::string& prefix)
{
    DataEntry* entry = root != nullptr ? root->getDataEntry() : nullptr;
    if (entry == nullptr) {
        return false;
    }
    for (const ManagedDataField* field : getManagedFields(prefix)) {
        if (field == nullptr) {
            continue;
        }
        RecordSet* set = entry->getOrCreateRecordSet(prefix + field->getRecordSetName());
        if (set == nullptr) {
            return false;
        }
        const std::string key = field->getRecordKey();
        Record* record = set->findRecord(key);
        if (record == nullptr) {
            std::unique_ptr<ManagedRecord> made =
                createManagedRecord(key, field->getFormatRef(), field->getRecordLabel());
            (void)made->setAttribute("sort-index", field->getSortIndex());
            record = made.get();
            std::unique_ptr<XF::DataObject> child = std::move(made);
            if (set->addChild(child) != XF::kChildAdopted) {
                continue;
            }
        }
        addManagedField(record, *field);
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
        for (const FieldBase* managed : managedRecord->getDescendants()) {
            const TXPATH managedPath = managed->getPath();
            TXPATH dataPath(managedPath);
            dataPath.setRoot(name);
            FieldBase* data = root->findNode(dataPath);
            const std::int32_t state = compareItem(*root, name, *managedRecord, *managed, data);
            entry->setState(managedPath, state);
            // A difference of an ignored data item is kept on the item and not shown above it.
            if (data != nullptr && data->isIgnoreInherited() && (state & kDiffEqual) == 0) {
                continue;
            }
            for (const FieldBase* above = managed->getParentField(); above != nullptr;
                 above = above->getParentField()) {
                if (dynamic_cast<const FieldSet*>(above) == nullptr) {
                    break;
                }
                entry->mergeState(above->getPath(), state);
                if (above == managedRecord) {
                    break;
                }
            }
        }
    }
    return true;
}

std::int32_t DifferenceCheckProcess::compareItem(DocumentRoot& root, const std::string& name,
                                                 const Record& managedRecord,
                                                 const FieldBase& managed, FieldBase* data)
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
    if (isSameFieldValue(managedField, dataField, root.loadOption())) {
        if (mayReset && resetIgnoreWhenEqual() && dataField->isIgnoreInherited()) {
            dataField->setIgnoreRecursive(false, kMarkAncestors);
        }
        return kDiffEqual;
    }
    if (mayReset && resetIgnoreWhenChanged() && dataField->isIgnoreInherited()) {
        // The data changed after the document took its value, and to another value than the
        // one the document took: the user's decision to ignore the old difference is void.
        const Record* dataRecord =
            root.findRecord(name, managedRecord.getName(), /*includeManaged=*/false);
        const std::string recordDate = dataRecord != nullptr ? dataRecord->getLastDate() : "";
        if (managed.getAttribute("update-date") < recordDate &&
            managed.getAttribute("prev-value") != dataField->getValue()) {
            dataField->setIgnoreRecursive(false, kMarkAncestors);
        }
    }
    return kDiffDifferent;
}

}  // namespace TF
