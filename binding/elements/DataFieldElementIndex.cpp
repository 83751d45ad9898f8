#include "binding/elements/DataFieldElementIndex.h"

#include "common/VLDocumentHelpers.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/strings/StringUtils.h"

namespace VL {

namespace {

uint64 gFieldMapChanges = 0;

// The one index the process keeps: the front document's, read again when it changed.
DataFieldElementIndex& KeptIndex()
{
    static DataFieldElementIndex index;
    return index;
}

}  // namespace

uint64 GetFieldMapChangeCount()
{
    return gFieldMapChanges;
}

void CountFieldMapChange()
{
    ++gFieldMapChanges;
}

bool DataFieldElementIndex::Source::Matches(const Source& other) const
{
    return mDataBase == other.mDataBase && mElementChanges == other.mElementChanges &&
           mFieldMapChanges == other.mFieldMapChanges;
}

DataFieldElementIndex::Source DataFieldElementIndex::SourceOfFrontDocument()
{
    Source source;
    IDataBase* db = GetFrontDocumentRef().GetDataBase();
    if (db != nullptr) {
        source.mDataBase = db->GetHandle();
        source.mElementChanges = db->GetClassChangeCount(kXMLElementBoss);
        source.mFieldMapChanges = GetFieldMapChangeCount();
    }
    return source;
}

const DataFieldElementIndex& DataFieldElementIndex::OfFrontDocument()
{
    DataFieldElementIndex& index = KeptIndex();
    Source source = SourceOfFrontDocument();
    if (!index.mSource.Matches(source)) {
        index.Read(std::move(source));
    }
    return index;
}

void DataFieldElementIndex::Forget()
{
    DataFieldElementIndex& index = KeptIndex();
    const uint64 generation = index.mGeneration;
    index = DataFieldElementIndex();
    index.mGeneration = generation + 1;
}

void DataFieldElementIndex::Read(Source source)
{
    mSource = std::move(source);
    mElements.clear();
    mByRecordKey.clear();
    mByDataPath.clear();
    ++mGeneration;
    if (mSource.mDataBase == nullptr) {
        return;
    }
    CollectDocumentElements(mElements, nullptr);
    for (std::size_t i = 0; i < mElements.size(); ++i) {
        const DataFieldElement element(mElements[i]);
        const std::string key = StringUtils::ConvertWideStringToUTF8(element.GetRecordKey());
        if (!key.empty()) {
            mByRecordKey[key].push_back(i);
        }
        const std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        if (!path.empty()) {
            mByDataPath[path].push_back(i);
        }
    }
}

std::vector<DataFieldElement> DataFieldElementIndex::Find(const Positions& index,
                                                          const WideString& key) const
{
    std::vector<DataFieldElement> found;
    const auto entry = index.find(StringUtils::ConvertWideStringToUTF8(key));
    if (entry != index.end()) {
        found.reserve(entry->second.size());
        for (const std::size_t position : entry->second) {
            found.emplace_back(mElements[position]);
        }
    }
    return found;
}

std::vector<DataFieldElement> DataFieldElementIndex::FindByRecordKey(const WideString& key) const
{
    return Find(mByRecordKey, key);
}

std::vector<DataFieldElement> DataFieldElementIndex::FindByDataPath(const WideString& path) const
{
    return Find(mByDataPath, path);
}

bool DataFieldElementIndex::HasRecordKey(const WideString& key) const
{
    return mByRecordKey.count(StringUtils::ConvertWideStringToUTF8(key)) != 0;
}

}  // namespace VL
