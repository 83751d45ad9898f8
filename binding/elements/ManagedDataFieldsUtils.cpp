/*
 * Answers data-to-document questions by forwarding each look-up to the front document's
 * DataFieldElementIndex, turning a field's path or name into the index's key. GetManagedDataFields
 * walks every element the index lists and groups them by UTF-8 data path into IDManagedDataField
 * objects kept in an ordered map. It hands out raw pointers into that map, which stay valid only
 * until the next GetManagedDataFields, ClearManagedDataFields or destruction, since each of these
 * empties the map.
 */
#include "binding/elements/ManagedDataFieldsUtils.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "binding/elements/IDManagedDataField.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/strings/StringUtils.h"

namespace VL {

namespace {

// A copy: the index is read again when anything changes the document meanwhile.
std::vector<XMLReference> FrontDocumentElements()
{
    return DataFieldElementIndex::OfFrontDocument().GetAllElements();
}

}  // namespace

ManagedDataFieldsUtils::ManagedDataFieldsUtils() = default;

ManagedDataFieldsUtils::~ManagedDataFieldsUtils()
{
    // Pointers handed out by GetManagedDataFields become invalid here, together with the object.
    ClearManagedDataFields();
}

void ManagedDataFieldsUtils::ClearManagedDataFields()
{
    mManagedFields.clear();
}

std::vector<DataFieldElement> ManagedDataFieldsUtils::FindElementsByDataPath(const TF::TXPATH& path)
{
    return DataFieldElementIndex::OfFrontDocument().FindByDataPath(path.getText());
}

std::vector<DataFieldElement>
ManagedDataFieldsUtils::FindElementsByDataObject(const TF::FieldBase& object)
{
    return FindElementsByDataPath(object.getPath());
}

std::vector<DataFieldElement>
ManagedDataFieldsUtils::FindElementsByRecordKey(const TF::FieldBase& record)
{
    return DataFieldElementIndex::OfFrontDocument().FindByRecordKey(record.getName());
}

std::vector<std::pair<DataFieldElement, std::string>>
ManagedDataFieldsUtils::FindElementsWithDataPathsByRecordKey(const TF::FieldBase& record)
{
    return DataFieldElementIndex::OfFrontDocument().FindWithDataPathsByRecordKey(record.getName());
}

uint64 ManagedDataFieldsUtils::GetElementsGeneration() const
{
    return DataFieldElementIndex::OfFrontDocument().GetGeneration();
}

bool ManagedDataFieldsUtils::HasElementsOfRecordKey(const TF::FieldBase& record) const
{
    return DataFieldElementIndex::OfFrontDocument().HasRecordKey(record.getName());
}

std::vector<DataFieldElement> ManagedDataFieldsUtils::GetAllElements() const
{
    std::vector<DataFieldElement> all;
    for (const XMLReference& reference : FrontDocumentElements()) {
        all.emplace_back(reference);
    }
    return all;
}

std::vector<TF::IDManagedDataField*> ManagedDataFieldsUtils::GetManagedDataFields()
{
    // Clearing first destroys the fields of the previous call, so pointers from it must not be
    // used once this call starts.
    ClearManagedDataFields();
    for (const XMLReference& reference : FrontDocumentElements()) {
        const DataFieldElement element(reference);
        const std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        // An element without a data path is bound to no path and gets no managed field.
        if (path.empty()) {
            continue;
        }
        // The first element met for a path creates the field and later ones are added to it, so
        // the field answers from the element that comes first in the index's order.
        auto found = mManagedFields.find(path);
        if (found == mManagedFields.end()) {
            mManagedFields.emplace(path, std::make_unique<TF::IDManagedDataField>(element));
        } else {
            found->second->addElement(element);
        }
    }
    std::vector<TF::IDManagedDataField*> fields;
    fields.reserve(mManagedFields.size());
    // The map orders its std::string keys by byte, so fields come out in that order, e.g. "//A"
    // before "//a".
    for (const auto& entry : mManagedFields) {
        fields.push_back(entry.second.get());
    }
    return fields;
}

}  // namespace VL
