#include "config/IvlIgnoreDataUtils.h"

#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/DocumentIgnoreData.h"
#include "config/DocumentMarksReadBack.h"
#include "config/HostFileWriter.h"
#include "config/ISetIgnoreCmdData.h"
#include "config/IVLDataDiff.h"
#include "config/IgnoreMarksByRecord.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/RecordsPerTree.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/LoadStatusFileProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/SaveStatusFileProc.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/ui/CAlert.h"
#include "host/ui/SDKFileOpenChooser.h"
#include "host/ui/SDKFileSaveChooser.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class VLIgnoreDataUtils : public CPMUnknown<IvlIgnoreDataUtils> {
public:
    explicit VLIgnoreDataUtils(IPMUnknown* boss) : CPMUnknown<IvlIgnoreDataUtils>(boss) {}

    void ToggleFieldsIgnore(const std::vector<TF::FieldBase*>& fields) override;
    void ToggleRecordsIgnore(const std::vector<TF::FieldBase*>& records) override;
    void ToggleFieldIgnore(TF::FieldBase* node) override;
    void ToggleRecordIgnore(TF::FieldBase* node) override;
    void ExportIgnoreFile() override;
    void ImportIgnoreFile() override;
    bool GetLastChangedRecordKeys(std::vector<std::string>& keys) const override
    {
        keys = mLastChangedKeys;
        return mLastChangedKnown;
    }

private:
    enum class ToggleKind { kField, kRecord };

    // The marks a tree last stored in a document: which document's marks, from which data
    // manager, the tree's marks generation they were read at and the document's store stamp after
    // the store.
    struct StoredMarks {
        const IVLIgnoreData* mDocumentMarks = nullptr;
        const TF::DataManager* mManager = nullptr;
        std::uint64_t mGeneration = 0;
        uint64 mStoreStamp = 0;
    };

    void toggle(TF::FieldBase* node, ToggleKind kind) const;
    // Stores the current data's marks in the front document, when there is one. When no mark of
    // the tree changed since the marks were last stored in that document (`generation`: the
    // tree's marks generation before the change at hand) but those of the `changed` records, and the
    // document holds what was stored then (undo and redo of such stores aside, whose records
    // are read as well), only those records are read again and only their lines stored;
    // otherwise the whole tree is read and stored.
    void storeInFrontDocument(const std::vector<TF::Record*>& changed = {},
                              std::optional<std::uint64_t> generation = std::nullopt);
    void announce() const;

    // What the last announced change touched (GetLastChangedRecordKeys).
    void noteChangedRecords(const std::vector<TF::Record*>& records, bool known);

    // Kept for each tree: a tree whose document comes to the front again finds what it stored.
    RecordsPerTree<StoredMarks> mStoredIn;
    std::vector<std::string> mLastChangedKeys;
    bool mLastChangedKnown = false;
};

// The difference-state bits that tell whether a node exists only in the document.
static constexpr std::int32_t kDocumentOnlyMask = 13;
static constexpr std::int32_t kDocumentOnlyState = 4;

// The one filter of ".ign" files in both choosers.
static constexpr uint32 kAnyCreator = 0x3F3F3F3F;    // '????'
static constexpr uint32 kTextFileType = 0x54455854;  // 'TEXT'
static constexpr const char* kIgnoreFileExtension = "ign";
static constexpr const char* kIgnoreFileFilter = "Ignore File(*.ign)";

static constexpr const char* kIgnoreFileNotWrittenKey = "0x3b7c00kvlIgnoreFileNotWrittenKey";

// The session data's data manager, or null.
static TF::DataManager* findCurrentDataManager()
{
    InterfacePtr<IvlDataRecordSetContena> session(QuerySessionWorkspace(), UseDefaultIID());
    return session ? session->GetDataManager() : nullptr;
}

// The marks generation of the session data's current tree (the process-wide one without tree).
static std::uint64_t currentTreeMarksGeneration()
{
    TF::DataManager* manager = findCurrentDataManager();
    return TF::FieldBase::getMarksGeneration(manager != nullptr ? manager->getCurrentData()
                                                                : nullptr);
}

// Whether the difference model says the node exists only in the comparison source.
static bool isSourceOnly(const TF::FieldBase* node)
{
    InterfacePtr<IVLDataDiff> diff(QuerySessionWorkspace(), UseDefaultIID());
    return diff && diff->GetDifferenceState(node) == kVLDiffSourceOnly;
}

void VLIgnoreDataUtils::toggle(TF::FieldBase* node, ToggleKind kind) const
{
    TF::DataManager* manager = findCurrentDataManager();
    if (node == nullptr || manager == nullptr) {
        return;
    }
    const std::int32_t state = manager->getObjectState(node, kVLManagedSetName);
    if ((state & kDocumentOnlyMask) == kDocumentOnlyState || isSourceOnly(node)) {
        return;
    }
    const bool wasIgnored = node->isIgnore();
    if (kind == ToggleKind::kField && wasIgnored) {
        node->setIgnoreRecursive(false, TF::kMarkAncestors);
        node->setIgnoreRecursive(false, TF::kMarkSubtree);
    } else {
        node->setIgnoreRecursive(!wasIgnored, TF::kMarkSubtree);
    }
    manager->setRecordSetFlag(node->getPath(), !wasIgnored);
}

void VLIgnoreDataUtils::ToggleFieldIgnore(TF::FieldBase* node)
{
    toggle(node, ToggleKind::kField);
}

void VLIgnoreDataUtils::ToggleRecordIgnore(TF::FieldBase* node)
{
    toggle(node, ToggleKind::kRecord);
}

// The record the node belongs to (the node itself for a record), or null.
static TF::Record* recordOf(TF::FieldBase* node)
{
    for (TF::FieldBase* each = node; each != nullptr; each = each->getParentField()) {
        if (auto* record = dynamic_cast<TF::Record*>(each)) {
            return record;
        }
    }
    return nullptr;
}

// The marks of every node above the records (their sets and above, once each): a row shows the
// marks it inherits from them, so a change of theirs shows in every row below.
static std::map<const TF::FieldBase*, std::pair<bool, bool>>
marksAbove(const std::vector<TF::Record*>& records)
{
    std::map<const TF::FieldBase*, std::pair<bool, bool>> marks;
    for (const TF::Record* record : records) {
        if (record == nullptr) {
            continue;
        }
        for (const TF::FieldBase* each = record->getParentField(); each != nullptr;
             each = each->getParentField()) {
            marks.emplace(each, std::make_pair(each->isIgnore(), each->isIgnorePaste()));
        }
    }
    return marks;
}

void VLIgnoreDataUtils::ToggleFieldsIgnore(const std::vector<TF::FieldBase*>& fields)
{
    const std::uint64_t generation = currentTreeMarksGeneration();
    InterfacePtr<IvlIgnoreDataUtils> utils(this, UseDefaultIID());
    std::vector<TF::Record*> changed;
    for (TF::FieldBase* entry : fields) {
        if (auto* field = dynamic_cast<TF::Field*>(entry)) {
            changed.push_back(recordOf(field));
        }
    }
    const auto above = marksAbove(changed);
    for (TF::FieldBase* entry : fields) {
        auto* field = dynamic_cast<TF::Field*>(entry);
        if (utils) {
            utils->ToggleFieldIgnore(field);
        }
    }
    noteChangedRecords(changed, marksAbove(changed) == above);
    storeInFrontDocument(changed, generation);
    announce();
}

void VLIgnoreDataUtils::ToggleRecordsIgnore(const std::vector<TF::FieldBase*>& records)
{
    const std::uint64_t generation = currentTreeMarksGeneration();
    std::vector<TF::Record*> changed;
    for (TF::FieldBase* entry : records) {
        if (entry != nullptr) {
            // A node above the records (null here) has the whole tree read again.
            changed.push_back(recordOf(entry));
        }
    }
    const auto above = marksAbove(changed);
    for (TF::FieldBase* entry : records) {
        ToggleRecordIgnore(entry);
    }
    noteChangedRecords(changed, marksAbove(changed) == above);
    storeInFrontDocument(changed, generation);
    announce();
}

void VLIgnoreDataUtils::noteChangedRecords(const std::vector<TF::Record*>& records, bool known)
{
    mLastChangedKeys.clear();
    mLastChangedKnown =
        known && std::find(records.begin(), records.end(), nullptr) == records.end();
    if (!mLastChangedKnown) {
        return;
    }
    for (const TF::Record* record : records) {
        mLastChangedKeys.push_back(record->getName());
    }
}

// The records of the places, added to `records`; false when a place has no record in the data.
static bool addRecordsAt(const TF::DataManager& manager,
                         const std::vector<RecordIgnorePlace>& places,
                         std::vector<TF::Record*>& records)
{
    for (const RecordIgnorePlace& place : places) {
        TF::Record* record = IgnoreMarksByRecord::FindRecord(manager, place);
        if (record == nullptr) {
            return false;
        }
        records.push_back(record);
    }
    return true;
}

void VLIgnoreDataUtils::storeInFrontDocument(const std::vector<TF::Record*>& changed,
                                             std::optional<std::uint64_t> generation)
{
    IDocument* document = GetFrontDocument();
    if (document == nullptr) {
        return;
    }
    TF::DataManager* manager = findCurrentDataManager();
    InterfacePtr<IVLIgnoreData> documentMarks = QueryDocumentIgnoreData(document);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetIgnoreDataCmdBoss));
    InterfacePtr<ISetIgnoreCmdData> data(command, UseDefaultIID());
    // Whatever happens below, the tree's marks count as stored again only once the command
    // succeeded.
    TF::DocumentRoot* tree = manager != nullptr ? manager->getCurrentData() : nullptr;
    const StoredMarks* found = mStoredIn.Find(tree);
    const bool storedBefore = found != nullptr;
    const StoredMarks stored = storedBefore ? *found : StoredMarks();
    mStoredIn.Drop(tree);
    if (!data) {
        return;
    }
    if (manager == nullptr || !documentMarks) {
        data->Set(document, WideString());
        (void)CmdUtils::ProcessCommand(command);
        return;
    }
    // The document holds what was last stored from this tree, and no mark changed since but by
    // the change at hand (a reload, a check that cleared marks, an undone toggle read back into
    // the tree all move the generation on; another document, a document read or a whole text
    // stored has another stamp).
    std::vector<TF::Record*> records = changed;
    const bool storedCurrent = storedBefore && generation && *generation == stored.mGeneration &&
                               stored.mDocumentMarks == documentMarks.get() &&
                               stored.mManager == manager && documentMarks->IsHeldByRecord() &&
                               documentMarks->GetStoreStamp() == stored.mStoreStamp;
    // Or the tree took its marks from the document and no mark changed since but by the change
    // at hand, and the document holds none (it starts record by record with nothing).
    const DocumentMarksReadBack read = DocumentMarksReadBack::Of(tree);
    const bool readCurrent = !storedCurrent && generation && *generation == read.mGeneration &&
                             read.mDocumentMarks == documentMarks.get() && read.mTree == tree &&
                             documentMarks->GetStoreStamp() == read.mStoreStamp &&
                             (documentMarks->IsHeldByRecord() ||
                              IgnoreTextHoldsNoMarks(StringUtils::ConvertWideStringToUTF8(
                                  documentMarks->GetIgnoreText())));
    const bool current = (storedCurrent || readCurrent) &&
                         std::find(changed.begin(), changed.end(), nullptr) == changed.end() &&
                         addRecordsAt(*manager, documentMarks->GetRestoredPlaces(), records);
    if (current) {
        std::sort(records.begin(), records.end());
        records.erase(std::unique(records.begin(), records.end()), records.end());
        std::vector<RecordIgnoreLines> lines;
        lines.reserve(records.size());
        for (TF::Record* record : records) {
            lines.push_back(IgnoreMarksByRecord::ReadRecord(*manager, *record));
        }
        data->SetRecordMarks(document, std::move(lines),
                             ISetIgnoreCmdData::StoreKind::kChangedRecords);
    } else {
        data->SetRecordMarks(document, IgnoreMarksByRecord::ReadAll(*manager),
                             ISetIgnoreCmdData::StoreKind::kEveryRecord);
    }
    if (CmdUtils::ProcessCommand(command) != kSuccess) {
        return;
    }
    StoredMarks now;
    now.mDocumentMarks = documentMarks.get();
    now.mManager = manager;
    now.mGeneration = TF::FieldBase::getMarksGeneration(tree);
    now.mStoreStamp = documentMarks->GetStoreStamp();
    mStoredIn.Put(tree, now);
}

void VLIgnoreDataUtils::announce() const
{
    InterfacePtr<ISubject> subject(QuerySessionWorkspace(), UseDefaultIID());
    if (subject) {
        subject->Change(kVLIgnoreDataChangedMessage, IID_IVLDATARECORDSETCONTENA, this);
    }
}

// Shows the chooser with the ".ign" filter; the chosen file's POSIX path, or nothing when the
// user cancelled.
template <class Chooser>
static std::optional<std::string> chooseIgnoreFile(Chooser& chooser)
{
    chooser.AddFilter(kAnyCreator, kTextFileType, PMString(kIgnoreFileExtension),
                      PMString(kIgnoreFileFilter));
    chooser.ShowDialog();
    if (!chooser.IsChosen()) {
        return std::nullopt;
    }
    return chooser.GetIDFile().GetPOSIXPath();
}

void VLIgnoreDataUtils::ExportIgnoreFile()
{
    SDKFileSaveChooser chooser;
    const std::optional<std::string> path = chooseIgnoreFile(chooser);
    TF::DataManager* manager = path ? findCurrentDataManager() : nullptr;
    if (manager == nullptr) {
        return;
    }
    HostFileWriter files;
    TF::SaveStatusFileProc writer;
    writer.setFilePath(writer.getFilePath() + *path);
    writer.setFileWriter(&files);
    if (manager->execSaveProc(&writer)) {
        return;
    }
    (void)TraceLog::instance().write(kTraceLevelError, "ignore export: \"%s\": not written",
                                     path->c_str());
    // The writer's reason names the file; without one, the file is named here.
    const std::string reason = writer.getLastError();
    PMString message(kIgnoreFileNotWrittenKey, PMString::kTranslateDuringCall);
    const std::string named = reason.empty() ? "\"" + *path + "\"" : FileAndReasonOf(reason);
    message.Append((": " + named).c_str());
    message.SetTranslatable(false);
    CAlert::ErrorAlert(message);
}

void VLIgnoreDataUtils::ImportIgnoreFile()
{
    SDKFileOpenChooser chooser;
    const std::optional<std::string> path = chooseIgnoreFile(chooser);
    if (!path) {
        return;
    }
    TF::DataManager* manager = findCurrentDataManager();
    if (manager != nullptr) {
        TF::LoadStatusFileProc reader;
        reader.setFilePath(reader.getFilePath() + *path);
        // The document keeps the marks only when they are stored in it; a reload that found no
        // data stores nothing, so the document's own marks are not replaced by an empty text.
        if (manager->execReloadProc(&reader)) {
            storeInFrontDocument();
        }
    }
    noteChangedRecords({}, false);
    announce();
}

CREATE_PMINTERFACE(VLIgnoreDataUtils, kVLIgnoreDataUtilsImpl);
