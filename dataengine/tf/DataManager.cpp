/*
 * Keeps document trees stored by entry name, one of them current, and runs the load and save
 * processor chains on them. A load first shows the current tree to every save processor, then lets
 * each load processor build or complete one tree; only when all of them succeed and a tree exists
 * does that tree replace the current one, whose entry is deleted, and get stored under the name.
 * selectData switches to a stored tree, or loads the current tree's file under a new name, handing
 * over the tree itself when takeTreeAsRead finds it unchanged since it was read. Lookups of
 * records, formats, states and image records all go through the current tree.
 */
#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DiffCheckProc.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FileStamp.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/ImageRecordMgr.h"
#include "dataengine/tf/LoadProcessor.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/tf/SaveProcessor.h"
#include "dataengine/tf/Visitor.h"
#include "dataengine/util/TraceLog.h"

#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace TF {

DataManager::DataManager() = default;

// Lets the save processors see the current tree one last time, then deletes the trees before the
// processors and the image record manager.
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

// Each save processor gets the current tree, which may be null; the first that does not answer
// kProcessOk ends the chain, and no failure is reported to the caller.
void DataManager::runSaveChain()
{
    for (const auto& processor : mSaveProcessors) {
        if (processor->save(mCurrentData, nullptr) != kProcessOk) {
            return;
        }
    }
}

// The map is keyed by name, so the current tree's entry is found by comparing tree pointers one by
// one; the answer is end when the current tree is stored under no name.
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

// Writes two trace lines, the code at error level and a short note at info level; nothing else is
// returned.
void DataManager::logLoadFailure(std::int32_t code) const
{
    (void)TraceLog::instance().write(kTraceLevelError, "execLoadProc: error = %d", code);
    (void)TraceLog::instance().write(kTraceLevelInfo, "execLoadProc error.");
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

FieldBase* DataManager::findField(const TXPATH& path) const
{
    return mCurrentData != nullptr ? mCurrentData->findNode(path) : nullptr;
}

Record* DataManager::findRecord(const std::string& setName, const std::string& recordName,
                                bool withManaged) const
{
    if (mCurrentData == nullptr) {
        return nullptr;
    }
    return mCurrentData->findRecord(setName, recordName, withManaged);
}

std::vector<Record*> DataManager::getRecords(const std::string& setName, bool withManaged,
                                             std::int32_t order, const std::string& sortKeys) const
{
    if (mCurrentData == nullptr) {
        return {};
    }
    return mCurrentData->getRecords(setName, withManaged, static_cast<std::uint32_t>(order),
                                    sortKeys);
}

std::map<std::uint32_t, FieldBase*> DataManager::getChildIndexes(const std::string& setName,
                                                                 const FieldSet* fieldSet,
                                                                 const std::string& childName) const
{
    if (fieldSet == nullptr) {
        return {};
    }
    // The children of the data field set come first; the field set at the same path in the managed
    // record set, rooted at the managed prefix plus the set name, adds only the indexes the data
    // lacks. Data indexes 1 and 2 with managed 2 and 3 give 1 and 2 from the data and 3 from the
    // managed set.
    std::map<std::uint32_t, FieldBase*> children = fieldSet->getChildrenByName(childName);
    TXPATH managedPath = fieldSet->getPath();
    managedPath.setRoot(kManagedRecordSetPrefix + setName);
    const auto* managed = dynamic_cast<const FieldSet*>(findField(managedPath));
    if (managed != nullptr) {
        for (const auto& [index, child] : managed->getChildrenByName(childName)) {
            children.emplace(index, child);  // an index the data has already stays the data's
        }
    }
    return children;
}

SaleHeader* DataManager::getSaleHeader() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getSaleHeader() : nullptr;
}

std::vector<SaleInfo*> DataManager::getSaleInfos() const
{
    const SaleHeader* header = getSaleHeader();
    return header != nullptr ? header->getSaleInfos() : std::vector<SaleInfo*>();
}

FormatInfo* DataManager::getFormatInfo(const std::string& formId) const
{
    const FormatDef* formatDef = getFormatDef();
    return formatDef != nullptr ? formatDef->getFormatInfo(formId) : nullptr;
}

FormatDef* DataManager::getFormatDef() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getFormatDef() : nullptr;
}

// Whether a node's step, read back from its text as a path piece, gives one step of the same
// name: no slash splits it and no bracket moves part of the name into the index.
static bool readsBackAsOneStep(const FieldBase& node)
{
    const std::string& name = node.getStepName();
    if (name.empty() || name.find_first_of("/[") != std::string::npos) {
        return false;
    }
    return !node.hasIndex() || node.getIndexText().find_first_of("/]") == std::string::npos;
}

FormatBase* DataManager::getFormat(const FieldBase* node) const
{
    if (node == nullptr) {
        return nullptr;
    }
    // The node and its ancestors below the topmost one, nearest first. When each stands for one
    // step of the node's path, the entries are found along them without building the path.
    constexpr std::size_t kMaxDepth = 32;
    // steps[0] is the node; each later slot holds the parent of the one before, up to but not
    // including the topmost node, which has no parent field.
    std::array<const FieldBase*, kMaxDepth> steps{};
    std::size_t depth = 0;
    bool alongAncestors = true;
    const FieldBase* top = node;
    while (const FieldBase* parent = top->getParentField()) {
        // More than 32 nodes with a parent, or an ancestor whose step would not read back, sends
        // the lookup to the path; the node itself is not checked here.
        if (depth == kMaxDepth || (top != node && !readsBackAsOneStep(*top))) {
            alongAncestors = false;
            break;
        }
        steps[depth++] = top;
        top = parent;
    }
    const auto* recordSet = dynamic_cast<const RecordSet*>(top);
    const auto* record = dynamic_cast<const Record*>(node);
    // The path is also taken for a record not placed directly under the topmost node, and for a
    // record set whose name is empty or holds a slash.
    if (!alongAncestors || (record != nullptr && depth != 1) ||
        (recordSet != nullptr &&
         (recordSet->getName().empty() || recordSet->getName().find('/') != std::string::npos))) {
        return getFormatByPath(node);
    }
    if (record == nullptr) {
        // A node below something other than a record set, or a node with no parent field at all,
        // has no format.
        if (recordSet == nullptr || depth == 0) {
            return nullptr;
        }
        // The record is the set's record under the key of the step just below the set, steps[depth
        // - 1].
        record = recordSet->findRecord(steps[depth - 1]->getStepName());
        if (record == nullptr) {
            return nullptr;
        }
    }
    FormatBase* format = getFormatInfo(record->getFormatRef());
    // Walks down from the record's form one step per level, matching names in the current format
    // set only. For a field "price" in field set "dims" of record "A12", the steps are price,
    // dims, A12 and depth is 3, so the form of A12 is searched for "dims" and that format set for
    // "price".
    for (std::size_t i = depth - 1; i > 0 && format != nullptr; --i) {
        const auto* formatSet = dynamic_cast<const FormatSet*>(format);
        if (formatSet == nullptr) {
            return nullptr;
        }
        format = formatSet->findFormat(steps[i - 1]->getStepName(), /*recursive=*/false);
    }
    return format;
}

FormatBase* DataManager::getFormatByPath(const FieldBase* node) const
{
    // The same walk as getFormat, on the steps of the node's built path; step indexes are ignored
    // and only names are matched.
    const TXPATH path = node->getPath();
    const auto* record = dynamic_cast<const Record*>(node);
    if (record == nullptr) {
        const FieldBase* top = node;
        while (const FieldBase* parent = top->getParentField()) {
            top = parent;
        }
        const auto* recordSet = dynamic_cast<const RecordSet*>(top);
        if (recordSet == nullptr) {
            return nullptr;
        }
        record = recordSet->findRecord(path.getFirstNode().getName());
        if (record == nullptr) {
            return nullptr;
        }
    }
    FormatBase* format = getFormatInfo(record->getFormatRef());
    const auto& steps = path.getNodes();
    for (std::size_t i = 1; i < steps.size() && format != nullptr; ++i) {
        const auto* formatSet = dynamic_cast<const FormatSet*>(format);
        if (formatSet == nullptr) {
            return nullptr;
        }
        format = formatSet->findFormat(steps[i].getName(), /*recursive=*/false);
    }
    return format;
}

bool DataManager::execDiffCheckProc(DiffCheckProc* process)
{
    // The process's own answer is dropped, so this answers true even without a process or a
    // current tree; the process may be handed a null tree.
    if (process != nullptr) {
        (void)process->exec(mCurrentData);
    }
    return true;
}

std::int32_t DataManager::getState(TXPATH& path, const std::string& setName) const
{
    // For the managed prefix, the root gets that prefix unless the root already holds it anywhere:
    // root "items" becomes the prefix followed by "items". Any other set name replaces the root.
    // The caller's path is changed in place.
    if (setName == kManagedRecordSetPrefix) {
        if (path.getRoot().find(kManagedRecordSetPrefix) == std::string::npos) {
            path.setRoot(kManagedRecordSetPrefix + path.getRoot());
        }
    } else {
        path.setRoot(setName);
    }
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getState(path) : kNoDifferenceState;
}

std::int32_t DataManager::getObjectState(const FieldBase* node, const std::string& setName) const
{
    if (node == nullptr) {
        return kNoDifferenceState;
    }
    TXPATH path = node->getPath();
    return getState(path, setName);
}

std::string DataManager::getEntryText() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getAttribute("update-date") : std::string();
}

bool DataManager::execSaveProc(SaveProcessor* processor)
{
    if (mCurrentData == nullptr) {
        return false;
    }
    // The ignore overrides are dropped before the processor is checked, so a null processor still
    // clears them.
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
    // The tree is reloaded into its own slot with the option it was loaded with; no file path is
    // passed.
    const std::string option = mCurrentData->loadOption();
    const std::int32_t code = processor->load(&entry->second, option, nullptr);
    // A processor may have put another tree in the slot: it is stored under the same name.
    mCurrentData = entry->second.get();
    // A slot left empty loses its entry, and no tree is current.
    if (mCurrentData == nullptr) {
        mEntries.erase(entry);
    }
    return code == kProcessOk;
}

void DataManager::setRecordSetFlag(const TXPATH& path, bool flag)
{
    if (mCurrentData != nullptr) {
        mCurrentData->setIgnoreOverride(path, flag);
    }
}

std::string DataManager::getDataPath() const
{
    return mCurrentData != nullptr ? mCurrentData->loadOption() : std::string();
}

std::vector<RecordSet*> DataManager::getRecordSets(bool includeCustom) const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getRecordSets(includeCustom) : std::vector<RecordSet*>();
}

RecordSet* DataManager::getRecordSet(const std::string& name) const
{
    return mCurrentData != nullptr ? mCurrentData->getRecordSet(name) : nullptr;
}

Record* DataManager::getImageRecords(const std::string& setName, const std::string& recordName,
                                     bool force)
{
    if (mCurrentData == nullptr) {
        return nullptr;
    }
    Record* found = findRecord(kImageRecordSetPrefix + setName, recordName, false);
    // Built when missing, or when forced, and only if a manager is set; without a manager a forced
    // call answers the record found, which may be null.
    if ((found == nullptr || force) && mImageRecordMgr != nullptr) {
        return mImageRecordMgr->buildImageRecord(mCurrentData, setName, recordName, force);
    }
    return found;
}

std::int32_t DataManager::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitDataManager(this);
    // Any answer other than kEnterChildren ends the visit with that answer, and nothing below is
    // visited.
    if (own != kEnterChildren) {
        return own;
    }
    // The format definition is visited first and its answer dropped; the record sets follow,
    // custom ones included, until foldChildResult asks to stop.
    if (FormatDef* formatDef = getFormatDef()) {
        (void)formatDef->accept(visitor);
    }
    std::int32_t result = kSkipChildren;
    for (RecordSet* recordSet : getRecordSets(/*includeCustom=*/true)) {
        if (foldChildResult(recordSet->accept(visitor), result)) {
            break;
        }
    }
    return result;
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
    // An empty name loads into the blank entry and first deletes every stored tree.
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
        // A null tree from the source fails the load with the source's problem before any
        // processor runs.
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
        // Every processor works on the same slot: the first may build the tree, and later ones
        // complete or replace it. The first failure keeps that processor's problem and returns
        // before anything is stored.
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
            // The old tree's overrides are copied by path text onto the new one and applied,
            // before the old tree goes.
            for (const auto& [pathText, flag] : mCurrentData->ignoreOverrides()) {
                loaded->setIgnoreOverride(TXPATH(pathText), flag);
            }
            loaded->applyIgnoreOverrides();
        }
        // The old current tree is deleted even when it is stored under another name than the one
        // being loaded.
        dropCurrentTree();
    }
    // The tree stored under the name before (if it was not the current one) is deleted here.
    std::unique_ptr<DocumentRoot>& slot = mEntries[name];
    slot = std::move(loaded);
    mCurrentData = slot.get();
    return true;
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
        // The current tree is kept whatever its name; every other entry not named is deleted.
        const bool kept = keptNames.count(entry->first) != 0 ||
                          (mCurrentData != nullptr && entry->second.get() == mCurrentData);
        entry = kept ? std::next(entry) : mEntries.erase(entry);
    }
}

void DataManager::selectData(const std::string& entryName, bool keepCurrent)
{
    const std::string name = entryName.empty() ? std::string(kBlankEntryName) : entryName;
    if (DocumentRoot* stored = findEntry(name)) {
        // Switching to a stored tree deletes the old current one unless it is kept or is that same
        // tree.
        if (!keepCurrent && stored != mCurrentData) {
            dropCurrentTree();
        }
        mCurrentData = stored;
        return;
    }
    if (mCurrentData == nullptr) {
        return;
    }
    // Read before the tree may be taken or deleted below; the file reference is put back on the
    // new tree after a successful load.
    const std::string filePath = mCurrentData->getDataFilePath();
    const std::string option = mCurrentData->loadOption();
    const FileReference reference = mCurrentData->fileReference();
    // documentGone is true when the current document is not kept, which lets takeTreeAsRead hand
    // over a named tree too, not only the blank one.
    std::unique_ptr<DocumentRoot> asRead = takeTreeAsRead(/*documentGone=*/!keepCurrent);
    // When taken, the tree has already left its entry; otherwise it is deleted unless kept.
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
    // The blank entry's tree may always be taken; a named one only when its document is gone.
    const bool blank = current->first == kBlankEntryName;
    if (!blank && !documentGone) {
        return nullptr;  // the tree of a document still open stays that document's
    }
    DocumentRoot& tree = *mCurrentData;
    DataEntry* entry = tree.getDataEntry();
    const std::optional<FileStamp>& readStamp = tree.readFileStamp();
    // Reuse needs an edition, a stamp taken at read time that still matches the file on disk, and
    // no ignore overrides; if any of these fails, the file is read again instead.
    if (entry == nullptr || !readStamp.has_value() ||
        FileStamp::of(tree.getDataFilePath()) != readStamp || !tree.ignoreOverrides().empty()) {
        return nullptr;
    }
    // The managed record sets a document's check made on demand are deleted below; any other
    // set made on demand (image records), or a set of the file under a managed name, is not
    // known to be what a new reading would give.
    for (const RecordSet* set : entry->getRecordSets(/*includeCustom=*/true)) {
        // Every custom set must carry the managed prefix, and every set with that prefix must be
        // custom; a mismatch either way refuses the reuse.
        if (set->isCustom() != (set->getName().rfind(kManagedRecordSetPrefix, 0) == 0)) {
            return nullptr;
        }
    }
    // The visitor walks this manager, that is the current tree; any mark it finds refuses the
    // reuse.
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

SaleInfo* DataManager::getSaleInfoAt(std::int32_t index) const
{
    // at() throws std::out_of_range for an index past the end; a negative index turns into a huge
    // one and throws as well.
    return getSaleInfos().at(static_cast<std::size_t>(index));
}

bool DataManager::getRecordSetFlag(const std::string& name) const
{
    return mCurrentData != nullptr && mCurrentData->getNameFlag(name);
}

void DataManager::clearImageRecords()
{
    if (DataEntry* entry = getDataEntry()) {
        // Only the records go; the sets named with the image prefix stay, empty.
        entry->clearRecordSets(kImageRecordSetPrefix);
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
