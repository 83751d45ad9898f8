#include "binding/elements/DataFieldElementIndex.h"

#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "common/VLDocumentHelpers.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"

namespace VL {

namespace {

// Where the running session keeps its index and count; null without a session.
InterfacePtr<IVLDataFieldElementIndexKeeper> QueryKeeper()
{
    return InterfacePtr<IVLDataFieldElementIndexKeeper>(
        UtilsBoss::QueryUtils<IVLDataFieldElementIndexKeeper>());
}

}  // namespace

uint64 GetFieldMapChangeCount()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    return keeper != nullptr ? keeper->GetFieldMapChangeCount() : 0;
}

void CountFieldMapChange()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    if (keeper != nullptr) {
        keeper->CountFieldMapChange();
    }
}

bool DataFieldElementIndex::Source::Matches(const Source& other) const
{
    return mDataBase == other.mDataBase && mElementChanges == other.mElementChanges &&
           mFieldMapChanges == other.mFieldMapChanges;
}

DataFieldElementIndex::Source
DataFieldElementIndex::SourceOfFrontDocument(const IVLDataFieldElementIndexKeeper& keeper)
{
    Source source;
    IDataBase* db = GetFrontDocumentRef().GetDataBase();
    if (db != nullptr) {
        source.mDataBase = db->GetHandle();
        source.mElementChanges = db->GetClassChangeCount(kXMLElementBoss);
        source.mFieldMapChanges = keeper.GetFieldMapChangeCount();
    }
    return source;
}

const DataFieldElementIndex& DataFieldElementIndex::OfFrontDocument()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    if (keeper == nullptr) {
        // No session, so no document: an index that stays empty.
        static const DataFieldElementIndex kEmpty;
        return kEmpty;
    }
    DataFieldElementIndex& index = keeper->GetIndex();
    Source source = SourceOfFrontDocument(*keeper);
    if (!index.mSource.Matches(source)) {
        index.Read(std::move(source));
    }
    return index;
}

void DataFieldElementIndex::Forget()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    if (keeper != nullptr) {
        DataFieldElementIndex& index = keeper->GetIndex();
        const uint64 generation = index.mGeneration;
        index = DataFieldElementIndex();
        index.mGeneration = generation + 1;
    }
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
