#include "binding/elements/ManagedDataFieldsUtils.h"

#include "binding/elements/IDManagedDataField.h"
#include "common/HostStringConversion.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/strings/StringUtils.h"

namespace VL {

namespace {

std::vector<XMLReference> FrontDocumentElements()
{
    std::vector<XMLReference> list;
    CollectDocumentElements(list, nullptr);
    return list;
}

WideString Wide(const std::string& utf8)
{
    return WideString(ConvertToPMString(utf8));
}

}  // namespace

ManagedDataFieldsUtils::ManagedDataFieldsUtils() = default;

ManagedDataFieldsUtils::~ManagedDataFieldsUtils()
{
    ClearManagedDataFields();
}

void ManagedDataFieldsUtils::ClearManagedDataFields()
{
    mManagedFields.clear();
}

void ManagedDataFieldsUtils::Fill(Index& index, KeyOf key)
{
    for (const XMLReference& reference : FrontDocumentElements()) {
        const WideString text = (DataFieldElement(reference).*key)();
        if (!text.IsEmpty()) {
            index.emplace(text, reference);  // equal keys keep document order
        }
    }
}

std::vector<DataFieldElement> ManagedDataFieldsUtils::Find(const Index& index,
                                                           const WideString& key)
{
    std::vector<DataFieldElement> found;
    const auto [first, last] = index.equal_range(key);
    for (auto entry = first; entry != last; ++entry) {
        found.emplace_back(entry->second);
    }
    return found;
}

std::vector<DataFieldElement> ManagedDataFieldsUtils::FindElementsByDataPath(const TF::TXPATH& path)
{
    if (mDataPathIndex.empty()) {
        Fill(mDataPathIndex, &DataFieldElement::GetDataPath);
    }
    return Find(mDataPathIndex, Wide(path.getText()));
}

std::vector<DataFieldElement>
ManagedDataFieldsUtils::FindElementsByDataObject(const TF::FieldBase& object)
{
    return FindElementsByDataPath(object.getPath());
}

std::vector<DataFieldElement>
ManagedDataFieldsUtils::FindElementsByRecordKey(const TF::FieldBase& record)
{
    if (mRecordKeyIndex.empty()) {
        Fill(mRecordKeyIndex, &DataFieldElement::GetRecordKey);
    }
    return Find(mRecordKeyIndex, Wide(record.getName()));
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
    ClearManagedDataFields();
    for (const XMLReference& reference : FrontDocumentElements()) {
        const DataFieldElement element(reference);
        const std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        if (path.empty()) {
            continue;
        }
        auto found = mManagedFields.find(path);
        if (found == mManagedFields.end()) {
            mManagedFields.emplace(path, std::make_unique<TF::IDManagedDataField>(element));
        } else {
            found->second->addElement(element);
        }
    }
    std::vector<TF::IDManagedDataField*> fields;
    fields.reserve(mManagedFields.size());
    for (const auto& entry : mManagedFields) {
        fields.push_back(entry.second.get());
    }
    return fields;
}

}  // namespace VL
