#include "binding/elements/DataFieldElementIndex.h"
#include "binding/text/VLDataFieldUtils.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"

void VLDataFieldUtils::GroupFrontDocument()
{
    const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
    if (!mGrouped || mGroupedGeneration != index.GetGeneration()) {
        mRecords.Clear();
        mRecordRepeats.clear();
        for (const XMLReference& element : index.GetAllElements()) {
            mRecords.Add(VL::DataFieldElement(element));
        }
        mGrouped = true;
        mGroupedGeneration = index.GetGeneration();
    }
}

const vlDataFieldsRC* VLDataFieldUtils::FindRecordGroup(const std::string& key)
{
    GroupFrontDocument();
    return mRecords.Find(key);
}

bool16 VLDataFieldUtils::CollectManagedRecordFields(const TF::FieldBase* record)
{
    if (record == nullptr) {
        return false;
    }
    const std::string& key = record->getName();
    // Asked for every row the record list fills: answered once per grouping.
    GroupFrontDocument();
    const auto known = mRecordRepeats.find(key);
    if (known != mRecordRepeats.end()) {
        return known->second;
    }
    const vlDataFieldsRC* group = mRecords.Find(key);
    return mRecordRepeats.emplace(key, group != nullptr && group->HasDuplicateDataPath(nullptr))
        .first->second;
}

bool16 VLDataFieldUtils::CollectManagedFields(const TF::Field* field)
{
    const TF::Record* record = field != nullptr ? field->getRecord() : nullptr;
    if (record == nullptr) {
        return false;
    }
    const vlDataFieldsRC* group = FindRecordGroup(record->getName());
    return group != nullptr && group->HasDuplicateDataPath(field);
}

void VLDataFieldUtils::ClearDataFieldsSet()
{
    mRecords.Clear();
    mRecordRepeats.clear();
    mGrouped = false;
    VL::DataFieldElementIndex::Forget();
}
