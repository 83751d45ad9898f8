#include "config/IvlIgnoreDataUtils.h"

#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/HostFileWriter.h"
#include "config/ISetIgnoreCmdData.h"
#include "config/IVLDataDiff.h"
#include "config/IgnoreMarksByRecord.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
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
#include <optional>
#include <string>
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

private:
    enum class ToggleKind { kField, kRecord };

    // The marks last stored in a document: of which tree, by record, and the marks generation
    // they were read at.
    struct StoredMarks {
        const TF::DataManager* mManager = nullptr;
        const void* mTree = nullptr;
        std::uint64_t mGeneration = 0;
        IgnoreMarksByRecord mMarks;
        bool mValid = false;
    };

    void toggle(TF::FieldBase* node, ToggleKind kind) const;
    // Stores the current data's marks in the front document, when there is one. When no mark of
    // the tree changed since the marks were last stored (`generation`: the marks generation
    // before the change at hand) but those of the `changed` records, only those records are
    // read again; otherwise the whole tree is.
    void storeInFrontDocument(const std::vector<TF::Record*>& changed = {},
                              std::optional<std::uint64_t> generation = std::nullopt);
    void announce() const;

    StoredMarks mStored;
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

void VLIgnoreDataUtils::ToggleFieldsIgnore(const std::vector<TF::FieldBase*>& fields)
{
    const std::uint64_t generation = TF::FieldBase::getMarksGeneration();
    InterfacePtr<IvlIgnoreDataUtils> utils(this, UseDefaultIID());
    std::vector<TF::Record*> changed;
    for (TF::FieldBase* entry : fields) {
        auto* field = dynamic_cast<TF::Field*>(entry);
        if (utils) {
            utils->ToggleFieldIgnore(field);
        }
        if (field != nullptr) {
            changed.push_back(recordOf(field));
        }
    }
    storeInFrontDocument(changed, generation);
    announce();
}

void VLIgnoreDataUtils::ToggleRecordsIgnore(const std::vector<TF::FieldBase*>& records)
{
    const std::uint64_t generation = TF::FieldBase::getMarksGeneration();
    std::vector<TF::Record*> changed;
    for (TF::FieldBase* entry : records) {
        ToggleRecordIgnore(entry);
        if (entry != nullptr) {
            // A node above the records (null here) has the whole tree read again.
            changed.push_back(recordOf(entry));
        }
    }
    storeInFrontDocument(changed, generation);
    announce();
}

void VLIgnoreDataUtils::storeInFrontDocument(const std::vector<TF::Record*>& changed,
                                             std::optional<std::uint64_t> generation)
{
    IDocument* document = GetFrontDocument();
    if (document == nullptr) {
        return;
    }
    TF::DataManager* manager = findCurrentDataManager();
    std::string text;
    if (manager == nullptr) {
        mStored.mValid = false;
    } else {
        // The marks kept from the last store hold when they were read from this tree and no
        // mark changed since but by the change at hand (a reload, a check that cleared marks,
        // an undone toggle read back into the tree all move the generation on).
        const bool current = mStored.mValid && generation && *generation == mStored.mGeneration &&
                             mStored.mManager == manager &&
                             mStored.mTree == manager->getCurrentData() &&
                             std::find(changed.begin(), changed.end(), nullptr) == changed.end();
        if (current) {
            std::vector<TF::Record*> records = changed;
            std::sort(records.begin(), records.end());
            records.erase(std::unique(records.begin(), records.end()), records.end());
            for (TF::Record* record : records) {
                mStored.mMarks.Refresh(*manager, *record);
            }
        } else {
            mStored.mMarks.Collect(*manager);
        }
        text = mStored.mMarks.GetText();
        mStored.mManager = manager;
        mStored.mTree = manager->getCurrentData();
        mStored.mGeneration = TF::FieldBase::getMarksGeneration();
        mStored.mValid = true;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetIgnoreDataCmdBoss));
    InterfacePtr<ISetIgnoreCmdData> data(command, UseDefaultIID());
    if (!data) {
        mStored.mValid = false;
        return;
    }
    data->Set(document, StringUtils::ConvertUTF8ToWideString(text));
    if (CmdUtils::ProcessCommand(command) != kSuccess) {
        mStored.mValid = false;
    }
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
    announce();
}

CREATE_PMINTERFACE(VLIgnoreDataUtils, kVLIgnoreDataUtilsImpl);
