/*
 * Keeps the session's data state: the chosen folder and data file, the format, the filter, the
 * sort settings per format and the record selection. It also answers lookups of records and fields
 * in the loaded data. Each setter changes its own state and then broadcasts a message through the
 * session workspace's subject, so observing panels refresh. Setters given the value already held
 * return early, or, for the data file, call ReadAgainWhenChanged instead. The selection is kept as
 * record keys and turned into records on demand, either by a direct key lookup or by filtering the
 * full record list.
 */
#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IVLDataDiff.h"
#include "config/VLFileSystemIterator.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FindFieldsByFormatVisitor.h"
#include "dataengine/tf/FindNestFieldsVisitor.h"
#include "dataengine/tf/NestFieldLookup.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/files/SDKFileHelper.h"
#include "host/core/notification/ISubject.h"

#include <iterator>
#include <set>
#include <utility>

// The names of data files: what ListDataFiles lists.
static constexpr const char* kXmlSuffix = ".xml";
static constexpr const char* kCsvSuffix = ".csv";
// This name ends in .xml but is never listed as a data file: ListDataFiles skips exactly this
// name.
static constexpr const char* kFormatFileName = "format.xml";

CDataRecordSetContena::CDataRecordSetContena(IPMUnknown* boss)
    : CPMUnknown<IvlDataRecordSetContena>(boss)
{
    // The filter starts with kRecordFilterConditionCount default conditions; SetFilterOptions
    // changes the mask and marks but leaves these conditions alone.
    mFilter.conditions.assign(kRecordFilterConditionCount, RecordFilterCondition());
}

CDataRecordSetContena::~CDataRecordSetContena()
{
    mDataFileName.Clear();
    // The data manager, and with it every loaded tree, is freed together with the session data.
    mDataManager.reset();
}

void CDataRecordSetContena::broadcast(ClassID message)
{
    // Without a workspace or subject nothing is announced, but the state change made by the caller
    // still stands.
    InterfacePtr<ISubject> subject(QuerySessionWorkspace(), UseDefaultIID());
    if (subject != nullptr) {
        subject->Change(message, IID_IVLDATARECORDSETCONTENA, this);
    }
}

void CDataRecordSetContena::SetDataFile(const PMString& path)
{
    // Choosing the same path again reads nothing unless the file changed on disk since it was
    // loaded.
    if (path == mDataFilePath) {
        ReadAgainWhenChanged();
        return;
    }
    const SDKFileHelper file(path);
    const PMString folder = file.GetFolderPath();
    // Another file in the same folder only changes the name: SetDataFileName resets the state,
    // asks for the manager and sends the file message. No folder message goes out.
    if (folder == mDataFolder) {
        mDataFilePath = path;
        SetDataFileName(file.GetFileName());
        return;
    }
    // The folder and the file change together, and only then is either announced: an observer
    // of the new folder (the record list fills its list of the folder's data files) finds the
    // named file chosen, never a folder without a file, which it would fill with the folder's
    // first data file and load before this one.
    mLoaded = false;
    mLoadFailure = DataLoadFailure();
    mDataFolder = folder;
    // The path is not kept on this branch. Choosing the same path again therefore compares
    // folders, finds them equal and goes through SetDataFileName.
    mDataFilePath.Clear();
    mDataFileName = file.GetFileName();
    (void)GetDataManager();
    // The data manager is asked for just above, before either message goes out to observers.
    broadcast(kVLDataFolderChangedMessage);
    broadcast(kVLDataFileChangedMessage);
}

void CDataRecordSetContena::SetDataFolder(const PMString& folder)
{
    // Same folder: nothing changes and nothing is announced, even when a file name is held.
    if (folder == mDataFolder) {
        return;
    }
    mLoaded = false;
    mLoadFailure = DataLoadFailure();
    mDataFolder = folder;
    mDataFilePath.Clear();
    // The folder message then goes out with no file chosen.
    mDataFileName.Clear();
    broadcast(kVLDataFolderChangedMessage);
}

static bool endsWith(const std::string& text, const std::string& suffix)
{
    // The comparison is bytewise and so case-sensitive: a file named data.XML does not match
    // ".xml" and is not listed.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<PMString> CDataRecordSetContena::ListDataFiles() const
{
    std::vector<PMString> names;
    // With no folder chosen the list is empty, and no iteration over an empty path takes place.
    if (mDataFolder.IsEmpty()) {
        return names;
    }
    VLFileSystemIterator items(mDataFolder);
    while (items.HasNext()) {
        const PMString name = items.Next().GetFileName();
        const std::string text = ConvertToUtf8String(name);
        // Hidden files (with a leading dot) and names that convert to empty text are skipped.
        if (text.empty() || text.front() == '.') {
            continue;
        }
        if ((endsWith(text, kXmlSuffix) && text != kFormatFileName) || endsWith(text, kCsvSuffix)) {
            names.push_back(name);
        }
    }
    return names;
}

void CDataRecordSetContena::SetDataFileName(const PMString& name)
{
    // Same name: the file is read again only when it is outdated, and only ReadAgainWhenChanged
    // may then send the file message.
    if (name == mDataFileName) {
        ReadAgainWhenChanged();
        return;
    }
    // The loaded flag and the failure are reset before the name changes, so observers never pair
    // the old load's outcome with the new name.
    mLoaded = false;
    mLoadFailure = DataLoadFailure();
    mDataFileName = name;
    (void)GetDataManager();
    broadcast(kVLDataFileChangedMessage);
}

int32 CDataRecordSetContena::GetDataFileIndex() const
{
    // With no file chosen the answer is 0, the same as for the first listed file.
    if (mDataFileName.IsEmpty()) {
        return 0;
    }
    const std::vector<PMString> names = ListDataFiles();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == mDataFileName) {
            return static_cast<int32>(i);
        }
    }
    // A name not among the listed files answers one past the last index; for example, three listed
    // files give 3.
    return static_cast<int32>(names.size());
}

TF::RecordSet* CDataRecordSetContena::GetFormatAt(int32 index)
{
    const std::vector<TF::RecordSet*> formats = GetFormats();
    // Through uint32, a negative index becomes a huge position: -1 gives 4294967295, which answers
    // null like any index past the end.
    const auto position = static_cast<std::size_t>(static_cast<uint32>(index));
    return position < formats.size() ? formats[position] : nullptr;
}

void CDataRecordSetContena::SetFormatName(const PMString& name)
{
    if (name == mFormatName) {
        return;
    }
    mFormatName = name;
    broadcast(kVLFormatSelectedMessage);
}

PMString CDataRecordSetContena::GetFormatName()
{
    if (!mFormatName.IsEmpty()) {
        return mFormatName;
    }
    // With no format chosen the first format's name is answered; with no formats at all, an empty
    // string.
    const TF::RecordSet* first = GetFormatAt(0);
    return first != nullptr ? ConvertToPMString(first->getName()) : PMString();
}

int32 CDataRecordSetContena::GetFormatIndex()
{
    // An unset name answers 0, and so does a name no longer among the formats, matching
    // GetFormatName's use of the first format.
    if (mFormatName.IsEmpty()) {
        return 0;
    }
    const std::string name = ConvertToUtf8String(mFormatName);
    const std::vector<TF::RecordSet*> formats = GetFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i] != nullptr && formats[i]->getName() == name) {
            return static_cast<int32>(i);
        }
    }
    return 0;
}

void CDataRecordSetContena::SetFilterOptions(const RecordFilterOptions& options)
{
    // Only the state mask and the two marks are copied; the filter's conditions stay as they were.
    mFilter.stateMask = options.stateMask;
    mFilter.passIgnoreMark = options.passIgnoreMark;
    mFilter.dropIgnoreMark = options.dropIgnoreMark;
    broadcast(kVLRecordFilterChangedMessage);
}

void CDataRecordSetContena::SetFilter(const RecordFilter& filter)
{
    // Guards against the member being passed back in, which would be self-assignment. The message
    // goes out either way.
    if (&filter != &mFilter) {
        mFilter = filter;
    }
    broadcast(kVLRecordFilterChangedMessage);
}

void CDataRecordSetContena::SetSelectedRecords(std::vector<PMString> keys)
{
    // An unchanged list (the same keys in the same order) neither raises the stamp nor broadcasts.
    if (keys == mSelectedKeys) {
        return;
    }
    mSelectedKeys = std::move(keys);
    // The stamp rises on every selection change and wraps past the uint32 maximum to 0.
    ++mSelectionStamp;
    broadcast(kVLRecordSelectionChangedMessage);
}

void CDataRecordSetContena::AddSelectedRecords(std::vector<PMString> keys)
{
    if (keys.empty()) {
        return;
    }
    // Keys are appended without a check for duplicates, so a key may appear twice;
    // GetSoleSelectedRecord allows for that.
    mSelectedKeys.insert(mSelectedKeys.end(), std::make_move_iterator(keys.begin()),
                         std::make_move_iterator(keys.end()));
    ++mSelectionStamp;
    broadcast(kVLRecordSelectionChangedMessage);
}

std::vector<TF::Record*> CDataRecordSetContena::GetSelectedRecordObjects()
{
    // One record clicked: its key finds it, instead of listing every record to find it there.
    if (mSelectedKeys.size() == 1 && !queryActiveDiff()) {
        // This path is taken only when no comparison source is active, which is the only case
        // GetListedRecordOfKey covers.
        return GetListedRecordOfKey(ConvertToUtf8String(mSelectedKeys.front()));
    }
    // A set absorbs duplicate keys, and the records come out in GetRecords order, not in selection
    // order.
    std::set<std::string> keys;
    for (const PMString& key : mSelectedKeys) {
        keys.insert(ConvertToUtf8String(key));
    }
    std::vector<TF::Record*> selected;
    for (TF::Record* record : GetRecords()) {
        if (record != nullptr && keys.count(record->getName()) != 0) {
            selected.push_back(record);
        }
    }
    return selected;
}

TF::Record* CDataRecordSetContena::GetSoleSelectedRecord()
{
    // With a comparison active the key lookup is not used: the full selection is built and must
    // hold exactly one record.
    if (queryActiveDiff()) {
        const std::vector<TF::Record*> selected = GetSelectedRecordObjects();
        return selected.size() == 1 ? selected.front() : nullptr;
    }
    TF::Record* sole = nullptr;
    for (const PMString& key : mSelectedKeys) {
        const std::vector<TF::Record*> listed = GetListedRecordOfKey(ConvertToUtf8String(key));
        for (TF::Record* record : listed) {
            // A key selected twice names the same record.
            if (sole != nullptr && record != sole) {
                // Two different records across the keys answer null. For example, keys A, A give
                // A's record, while keys A, B give null; keys that list nothing leave null.
                return nullptr;
            }
            sole = record;
        }
    }
    return sole;
}

TF::FieldBase* CDataRecordSetContena::FindFieldByPath(const PMString& path)
{
    TF::DataManager* manager = GetDataManager();
    // The path is converted to UTF-8 and wrapped as a TXPATH; without a manager the answer is
    // null.
    return manager != nullptr ? manager->findField(TF::TXPATH(ConvertToUtf8String(path))) : nullptr;
}

std::vector<TF::FieldBase*>
CDataRecordSetContena::FindNestFields(const std::vector<PMString>& paths)
{
    std::vector<std::string> texts;
    texts.reserve(paths.size());
    for (const PMString& path : paths) {
        texts.push_back(ConvertToUtf8String(path));
    }
    TF::DataManager* manager = GetDataManager();
    if (manager == nullptr) {
        return {};
    }
    // The panels name a few rows of one record: looked up rather than found by a walk over
    // every field of every record, unless a path leads somewhere the lookup cannot follow.
    if (std::optional<std::vector<TF::FieldBase*>> found = TF::LookUpNestFields(*manager, texts)) {
        return *std::move(found);
    }
    TF::FindNestFieldsVisitor visitor(texts);
    (void)manager->accept(visitor);
    return visitor.getFields();
}

std::vector<TF::FieldBase*> CDataRecordSetContena::FindFieldsByFormat(TF::FormatBase* format)
{
    const std::vector<TF::Record*> selected = GetSelectedRecordObjects();
    // Fields are searched only inside a single selected record; no selection, or several selected
    // records, answers an empty list.
    if (selected.size() != 1 || selected.front() == nullptr) {
        return {};
    }
    TF::FindFieldsByFormatVisitor visitor({format});
    (void)selected.front()->accept(visitor);
    return visitor.getFields();
}

void CDataRecordSetContena::RunDataProcess(TF::DiffCheckProc* process)
{
    TF::DataManager* manager = GetDataManager();
    // The message goes out even when no process ran or no manager exists.
    if (process != nullptr && manager != nullptr) {
        (void)manager->execDiffCheckProc(process);
    }
    broadcast(kVLDataProcessedMessage);
}

void CDataRecordSetContena::SetSortOrder(const PMString& formatName, int32 order)
{
    // operator[] creates a default config for a format name not seen before, leaving its keys at
    // their default.
    mSortConfigs[ConvertToUtf8String(formatName)].order = order;
    broadcast(kVLSortChangedMessage);
}

int32 CDataRecordSetContena::GetSortOrder(const PMString& formatName) const
{
    const auto found = mSortConfigs.find(ConvertToUtf8String(formatName));
    // An unknown format answers the default SortConfig order without creating an entry.
    return found != mSortConfigs.end() ? found->second.order : vl::SortConfig().order;
}

void CDataRecordSetContena::SetSortKeys(const PMString& formatName, const std::string& keys)
{
    mSortConfigs[ConvertToUtf8String(formatName)].keys = keys;
    broadcast(kVLSortChangedMessage);
}

std::string CDataRecordSetContena::GetSortKeys(const PMString& formatName) const
{
    const auto found = mSortConfigs.find(ConvertToUtf8String(formatName));
    // An unknown format answers empty keys, again without creating an entry.
    return found != mSortConfigs.end() ? found->second.keys : std::string();
}

CREATE_PMINTERFACE(CDataRecordSetContena, kCDataRecordSetContenaImpl);

InterfacePtr<IvlDataRecordSetContena> QuerySessionData()
{
    // Without a session workspace the answer is null. Otherwise the session data is queried on
    // that workspace, and the query itself may also yield null.
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    return workspace ? InterfacePtr<IvlDataRecordSetContena>(workspace, UseDefaultIID())
                     : InterfacePtr<IvlDataRecordSetContena>();
}
