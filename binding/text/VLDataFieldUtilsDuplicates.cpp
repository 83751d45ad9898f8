#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/text/VLDataFieldUtils.h"
#include "common/VLDocumentHelpers.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"

const vlDataFieldsRC* VLDataFieldUtils::FindRecordGroup(const std::string& key)
{
    const UIDRef front = GetFrontDocumentRef();
    if (mGroupedDocument != front || mGroupedDocument.GetDataBase() == nullptr) {
        ClearDataFieldsSet();
    }
    if (mRecords.IsEmpty() && front.GetDataBase() != nullptr) {
        for (const VL::DataFieldElement& element : VL::ManagedDataFieldsUtils().GetAllElements()) {
            mRecords.Add(element);
        }
        mGroupedDocument = front;
    }
    return mRecords.Find(key);
}

bool16 VLDataFieldUtils::CollectManagedRecordFields(const TF::FieldBase* record)
{
    if (record == nullptr) {
        return false;
    }
    const vlDataFieldsRC* group = FindRecordGroup(record->getName());
    return group != nullptr && group->HasDuplicateDataPath(nullptr);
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
    mGroupedDocument = UIDRef::gNull;
}
