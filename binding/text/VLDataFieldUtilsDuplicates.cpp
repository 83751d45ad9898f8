/*
 * Caches, per record key, the front document's data-field elements grouped by code, and whether a
 * data path repeats among them. FindRecordGroup rebuilds a group when the index's stamp for the
 * key differs from the stored one, which also resets the cached answer. CollectManagedRecordFields
 * keeps that answer until the next rebuild, while CollectManagedFields asks the group afresh for
 * one field. ClearDataFieldsSet drops every group and the index.
 */
#include "binding/elements/DataFieldElementIndex.h"
#include "binding/text/VLDataFieldUtils.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"

VLDataFieldUtils::RecordGroup* VLDataFieldUtils::FindRecordGroup(const std::string& key)
{
    const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
    const uint64 stamp = index.GetRecordKeyStamp(key);
    // A new key adds an entry whose null group forces the first build.
    RecordGroup& group = mGroups[key];
    if (!group.mGroup || group.mStamp != stamp) {
        group.mGroup = std::make_unique<vlDataFieldsRC>(key);
        group.mStamp = stamp;
        group.mRepeats = -1;
        for (const VL::DataFieldElement& element : index.FindByRecordKey(key)) {
            group.mGroup->AddElement(element);
        }
    }
    // An empty group stays cached, but callers get null for it.
    return group.mGroup->IsEmpty() ? nullptr : &group;
}

bool16 VLDataFieldUtils::CollectManagedRecordFields(const TF::FieldBase* record)
{
    if (record == nullptr) {
        return false;
    }
    // Asked for every row the record list fills: answered once per change of the record.
    RecordGroup* group = FindRecordGroup(record->getName());
    if (group == nullptr) {
        return false;
    }
    if (group->mRepeats < 0) {
        group->mRepeats = group->mGroup->HasDuplicateDataPath(nullptr) ? 1 : 0;
    }
    return group->mRepeats != 0;
}

bool16 VLDataFieldUtils::CollectManagedFields(const TF::Field* field)
{
    const TF::Record* record = field != nullptr ? field->getRecord() : nullptr;
    if (record == nullptr) {
        return false;
    }
    const RecordGroup* group = FindRecordGroup(record->getName());
    return group != nullptr && group->mGroup->HasDuplicateDataPath(field);
}

void VLDataFieldUtils::ClearDataFieldsSet()
{
    mGroups.clear();
    VL::DataFieldElementIndex::Forget();
}
