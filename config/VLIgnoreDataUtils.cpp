#include "config/IvlIgnoreDataUtils.h"

#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/HostFileWriter.h"
#include "config/ISetIgnoreCmdData.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/LoadStatusFileProc.h"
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

#include <optional>
#include <string>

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

    void toggle(TF::FieldBase* node, ToggleKind kind) const;
    // Stores the current data's marks in the front document, when there is one.
    void storeInFrontDocument() const;
    void announce() const;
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

void VLIgnoreDataUtils::ToggleFieldsIgnore(const std::vector<TF::FieldBase*>& fields)
{
    InterfacePtr<IvlIgnoreDataUtils> utils(this, UseDefaultIID());
    for (TF::FieldBase* entry : fields) {
        if (utils) {
            utils->ToggleFieldIgnore(dynamic_cast<TF::Field*>(entry));
        }
    }
    storeInFrontDocument();
    announce();
}

void VLIgnoreDataUtils::ToggleRecordsIgnore(const std::vector<TF::FieldBase*>& records)
{
    for (TF::FieldBase* entry : records) {
        ToggleRecordIgnore(entry);
    }
    storeInFrontDocument();
    announce();
}

void VLIgnoreDataUtils::storeInFrontDocument() const
{
    IDocument* document = GetFrontDocument();
    if (document == nullptr) {
        return;
    }
    std::string text;
    if (TF::DataManager* manager = findCurrentDataManager()) {
        TF::GetIgnoreDataVisitor visitor;
        (void)manager->accept(visitor);
        text = visitor.getIgnoreText();
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetIgnoreDataCmdBoss));
    InterfacePtr<ISetIgnoreCmdData> data(command, UseDefaultIID());
    if (!data) {
        return;
    }
    data->Set(document, StringUtils::ConvertUTF8ToWideString(text));
    (void)CmdUtils::ProcessCommand(command);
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
