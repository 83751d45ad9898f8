#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/ImageRecordMgr.h"
#include "dataengine/tf/LoadProcessor.h"
#include "dataengine/tf/SaveProcessor.h"

#include <iterator>
#include <utility>

namespace TF {

// The entries: construction and release of the trees, the current one, the processors, and
// the names the trees are stored under. Loading is in DataManagerLoading.cpp, the look-ups
// into the current tree in DataManagerLookups.cpp.

DataManager::DataManager() = default;

DataManager::~DataManager()
{
    runSaveChain();
    mCurrentData = nullptr;
    mEntries.clear();
    mSaveProcessors.clear();
    mLoadProcessors.clear();
    mImageRecordMgr.reset();
}

DataEntry* DataManager::getDataEntry() const
{
    return mCurrentData != nullptr ? mCurrentData->getDataEntry() : nullptr;
}

void DataManager::runSaveChain()
{
    for (const auto& processor : mSaveProcessors) {
        if (processor->save(mCurrentData, nullptr) != kProcessOk) {
            return;
        }
    }
}

DataManager::EntryMap::iterator DataManager::findCurrentEntry()
{
    if (mCurrentData == nullptr) {
        return mEntries.end();  // not the entry whose tree was handed on
    }
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        if (entry->second.get() == mCurrentData) {
            return entry;
        }
    }
    return mEntries.end();
}

void DataManager::dropCurrentTree()
{
    const auto entry = findCurrentEntry();
    if (entry != mEntries.end()) {
        mEntries.erase(entry);
    }
    mCurrentData = nullptr;
}

void DataManager::clear()
{
    runSaveChain();
    mCurrentData = nullptr;
    mEntries.clear();
}

std::string DataManager::getDataName() const
{
    return mCurrentData != nullptr ? mCurrentData->getDataFilePath() : std::string();
}

std::string DataManager::getEntryText() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getAttribute("update-date") : std::string();
}

std::string DataManager::getDataPath() const
{
    return mCurrentData != nullptr ? mCurrentData->loadOption() : std::string();
}

void DataManager::addLoadProcessor(std::unique_ptr<LoadProcessor> processor)
{
    if (processor != nullptr) {
        mLoadProcessors.push_back(std::move(processor));
    }
}

void DataManager::addSaveProcessor(std::unique_ptr<SaveProcessor> processor)
{
    if (processor != nullptr) {
        mSaveProcessors.push_back(std::move(processor));
    }
}

void DataManager::setImageRecordMgr(std::unique_ptr<ImageRecordMgr> manager)
{
    mImageRecordMgr = std::move(manager);
}

std::string DataManager::getCurrentEntryName() const
{
    for (const auto& [name, tree] : mEntries) {
        if (mCurrentData != nullptr && tree.get() == mCurrentData) {
            return name;
        }
    }
    return std::string();
}

void DataManager::dropEntriesExcept(const std::set<std::string>& keptNames)
{
    for (auto entry = mEntries.begin(); entry != mEntries.end();) {
        const bool kept = keptNames.count(entry->first) != 0 ||
                          (mCurrentData != nullptr && entry->second.get() == mCurrentData);
        entry = kept ? std::next(entry) : mEntries.erase(entry);
    }
}

std::vector<std::string> DataManager::getEntryNames() const
{
    std::vector<std::string> names;
    names.reserve(mEntries.size());
    for (const auto& entry : mEntries) {
        names.push_back(entry.first);
    }
    return names;
}

DocumentRoot* DataManager::findEntry(const std::string& entryName) const
{
    const auto found = mEntries.find(entryName);
    return found != mEntries.end() ? found->second.get() : nullptr;
}

}  // namespace TF
