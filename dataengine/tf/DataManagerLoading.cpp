#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DiffCheckProc.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FileStamp.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/LoadProcessor.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaveProcessor.h"
#include "dataengine/util/TraceLog.h"

#include <optional>
#include <utility>

namespace TF {

// Building and replacing trees through the processors: loading under an entry name, selecting
// an entry (reading its file again when it has no tree), reloading, saving and the
// difference check.

void DataManager::logLoadFailure(std::int32_t code) const
{
    (void)TraceLog::instance().write(kTraceLevelError, "execLoadProc: error = %d", code);
    (void)TraceLog::instance().write(kTraceLevelInfo, "execLoadProc error.");
}

bool DataManager::execDiffCheckProc(DiffCheckProc* process)
{
    if (process != nullptr) {
        (void)process->exec(mCurrentData);
    }
    return true;
}

bool DataManager::execSaveProc(SaveProcessor* processor)
{
    if (mCurrentData == nullptr) {
        return false;
    }
    mCurrentData->clearIgnoreOverrides();
    if (processor == nullptr) {
        return false;
    }
    return processor->save(mCurrentData, nullptr) == kProcessOk;
}

bool DataManager::execReloadProc(LoadProcessor* processor)
{
    if (processor == nullptr || mCurrentData == nullptr) {
        return false;
    }
    const auto entry = findCurrentEntry();
    if (entry == mEntries.end()) {
        return false;
    }
    const std::string option = mCurrentData->loadOption();
    const std::int32_t code = processor->load(&entry->second, option, nullptr);
    // A processor may have put another tree in the slot: it is stored under the same name.
    mCurrentData = entry->second.get();
    if (mCurrentData == nullptr) {
        mEntries.erase(entry);
    }
    return code == kProcessOk;
}

bool DataManager::execLoadProc(const std::string& entryName, const std::string& filePath,
                               const std::string& option, bool keepOverrides)
{
    return runLoadChain(entryName, filePath, option, keepOverrides, nullptr);
}

bool DataManager::execLoadTree(const std::string& entryName, const std::string& filePath,
                               const std::string& option, bool keepOverrides,
                               const TreeSource& source)
{
    return runLoadChain(entryName, filePath, option, keepOverrides, &source);
}

bool DataManager::runLoadChain(const std::string& entryName, const std::string& filePath,
                               const std::string& option, bool keepOverrides,
                               const TreeSource* source)
{
    runSaveChain();
    std::string name = entryName;
    if (name.empty()) {
        name = kBlankEntryName;
        clear();
    }
    mLoadProblem = XF::ParseProblem();
    std::unique_ptr<DocumentRoot> loaded;
    // Taken before the file is read: a file rewritten during the read then no longer matches it.
    const std::optional<FileStamp> readStamp =
        source == nullptr ? FileStamp::of(filePath) : std::optional<FileStamp>();
    if (source != nullptr) {
        XF::ParseProblem problem;
        loaded = (*source)(problem);
        if (loaded == nullptr) {
            mLoadProblem = std::move(problem);
            logLoadFailure(kProcessFailed);
            return false;
        }
    }
    for (const auto& processor : mLoadProcessors) {
        if (source != nullptr && processor->readsDataFile()) {
            continue;
        }
        const std::int32_t code = processor->load(&loaded, option, filePath.c_str());
        if (code != kProcessOk) {
            mLoadProblem = processor->getProblem();
            logLoadFailure(code);
            return false;
        }
    }
    if (loaded == nullptr) {
        // Every processor succeeded, yet none built a tree: nothing to store, keep what we have.
        logLoadFailure(kProcessFailed);
        return false;
    }
    loaded->setLoadOption(option);
    if (source == nullptr) {
        loaded->setReadFileStamp(readStamp);
    }
    if (mCurrentData != nullptr) {
        if (keepOverrides) {
            for (const auto& [pathText, flag] : mCurrentData->ignoreOverrides()) {
                loaded->setIgnoreOverride(TXPATH(pathText), flag);
            }
            loaded->applyIgnoreOverrides();
        }
        dropCurrentTree();
    }
    // The tree stored under the name before (if it was not the current one) is deleted here.
    std::unique_ptr<DocumentRoot>& slot = mEntries[name];
    slot = std::move(loaded);
    mCurrentData = slot.get();
    return true;
}

void DataManager::selectData(const std::string& entryName, bool keepCurrent)
{
    const std::string name = entryName.empty() ? std::string(kBlankEntryName) : entryName;
    if (DocumentRoot* stored = findEntry(name)) {
        if (!keepCurrent && stored != mCurrentData) {
            dropCurrentTree();
        }
        mCurrentData = stored;
        return;
    }
    if (mCurrentData == nullptr) {
        return;
    }
    const std::string filePath = mCurrentData->getDataFilePath();
    const std::string option = mCurrentData->loadOption();
    const FileReference reference = mCurrentData->fileReference();
    std::unique_ptr<DocumentRoot> asRead = takeTreeAsRead(/*documentGone=*/!keepCurrent);
    if (asRead != nullptr || keepCurrent) {
        mCurrentData = nullptr;  // the old tree stays stored under its own name
    } else {
        dropCurrentTree();
    }
    bool loaded = false;
    if (asRead != nullptr) {
        // The tree taken is what reading the file again would give: it goes through the rest of
        // the load chain (the steps that read no data file) as the tree read under the new name.
        const TreeSource handOver = [&asRead](XF::ParseProblem&) { return std::move(asRead); };
        loaded = execLoadTree(name, filePath, option, /*keepOverrides=*/true, handOver);
    } else {
        loaded = execLoadProc(name, filePath, option, /*keepOverrides=*/true);
    }
    if (loaded && mCurrentData != nullptr) {
        mCurrentData->setFileReference(reference);
    }
}

std::unique_ptr<DocumentRoot> DataManager::takeTreeAsRead(bool documentGone)
{
    const auto current = findCurrentEntry();
    if (current == mEntries.end()) {
        return nullptr;
    }
    const bool blank = current->first == kBlankEntryName;
    if (!blank && !documentGone) {
        return nullptr;  // the tree of a document still open stays that document's
    }
    DocumentRoot& tree = *mCurrentData;
    DataEntry* entry = tree.getDataEntry();
    const std::optional<FileStamp>& readStamp = tree.readFileStamp();
    if (entry == nullptr || !readStamp.has_value() ||
        !FileUnchangedSince(readStamp, tree.getDataFilePath()) || !tree.ignoreOverrides().empty()) {
        return nullptr;
    }
    // The managed record sets a document's check made on demand are deleted below; any other
    // set made on demand (image records), or a set of the file under a managed name, is not
    // known to be what a new reading would give.
    for (const RecordSet* set : entry->getRecordSets(/*includeCustom=*/true)) {
        if (set->isCustom() != (set->getName().rfind(kManagedRecordSetPrefix, 0) == 0)) {
            return nullptr;
        }
    }
    GetIgnoreDataVisitor marks;
    (void)accept(marks);
    if (marks.foundMarks()) {
        return nullptr;
    }
    // A new reading has no managed records and has recorded no differences yet.
    entry->removeCustomRecordSets(kManagedRecordSetPrefix);
    entry->clearStates();
    std::unique_ptr<DocumentRoot> taken = std::move(current->second);
    if (!blank) {
        mEntries.erase(current);  // only the blank entry stays without tree
    }
    mCurrentData = nullptr;
    return taken;
}

}  // namespace TF
