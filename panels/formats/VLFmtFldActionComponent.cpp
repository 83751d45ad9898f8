#include "panels/formats/VLFmtFldActionComponent.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/HostFileWriter.h"
#include "config/IFormatDefData.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IWorkspace.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/CAlert.h"
#include "host/ui/SDKFileOpenChooser.h"
#include "host/ui/SDKFileSaveChooser.h"
#include "host/ui/actions/ActionStateList.h"
#include "resources/VLID.h"

// Host file-type information of the format file chooser's filter.
static constexpr uint32 kDataFileTypeInfo = 278;
// The not-difference list files' filter: Mac file type, creator, extension, description.
static constexpr uint32 kTextFileType = 0x54455854;  // 'TEXT'
static constexpr uint32 kAnyCreator = 0x3F3F3F3F;    // '????'
static constexpr const char* kNotDiffListExtension = "ndc";
static constexpr const char* kNotDiffListFilter = "VERSO-LIN NotDiff Config file(*.ndc)";
static constexpr const char* kNotDiffListNotWrittenKey = "0x3b7c00kvlNotDiffFileNotWrittenAlertKey";

// The command of the boss with the workspace as its item, and its string data set to `text`
// when it has one; processed. Nothing without the boss or the workspace.
static void processOnWorkspace(ClassID commandBoss, const PMString* text = nullptr)
{
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandBoss));
    if (!workspace || !command) {
        return;
    }
    if (text != nullptr) {
        InterfacePtr<IStringData> data(command, UseDefaultIID());
        if (!data) {
            return;
        }
        data->Set(*text);
    }
    command->SetItemList(UIDList(GetUIDRef(workspace)));
    (void)CmdUtils::ProcessCommand(command);
}

void VLFmtFldActionComponent::UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint,
                                                 IPMUnknown*)
{
    if (list == nullptr) {
        return;
    }
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IFormatDefData> formats(workspace, UseDefaultIID());
    InterfacePtr<IVLIgnoreFieldMapData> marks(workspace, UseDefaultIID());
    const bool codes = formats && formats->GetFldCdFlag();
    const bool editing = formats && formats->GetIgnFmtFldEdtFlag();
    const bool editable = marks && marks->IsEditable() && HasDataFormats();
    for (int32 i = 0; i < list->Length(); ++i) {
        const ActionID action = list->GetNthAction(i);
        int16 state = kDisabled_Unselected;
        if (action == kVLChooseFormatFileActionID) {
            state = kEnabledAction;
        } else if (action == kVLSwitchFieldCodeActionID) {
            state = codes ? kEnabledAction | kSelectedAction : kEnabledAction;
        } else if (action == kVLSwitchNotDiffEditingActionID && editable) {
            state = editing ? kEnabledAction | kSelectedAction : kEnabledAction;
        } else if ((action == kVLImportNotDiffListActionID ||
                    action == kVLExportNotDiffListActionID) &&
                   editable && editing) {
            state = kEnabledAction;
        }
        list->SetNthActionState(i, state);
    }
}

void VLFmtFldActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint,
                                       IPMUnknown*)
{
    if (action == kVLChooseFormatFileActionID) {
        ChooseFormatFile();
    } else if (action == kVLSwitchFieldCodeActionID) {
        SwitchFlag(kVLChangeFldCdFlgCmdBoss);
    } else if (action == kVLSwitchNotDiffEditingActionID) {
        SwitchFlag(kVLChangeIgnFmtFldEdtFlgCmdBoss);
    } else if (action == kVLUpdateTextDataFieldsActionID) {
        UpdateTextDataFields(context);
    } else if (action == kVLImportNotDiffListActionID) {
        ImportNotDiffList();
    } else if (action == kVLExportNotDiffListActionID) {
        ExportNotDiffList();
    }
}

std::string VLFmtFldActionComponent::NotDiffListPath(const IDFile& file)
{
    const std::string path = IDFileToUTF8Path(IDFileToIDPath(file));
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(slash);
}

void VLFmtFldActionComponent::ChooseFormatFile()
{
    SDKFileOpenChooser chooser;
    chooser.SetTitle(TranslatedTitle("0x3b7c00kvlFmtFileOpenMessageKey"));
    chooser.AddFilter(kDataFileTypeInfo, PMString("DATA file(*.csv;*.xml)"));
    chooser.ShowDialog();
    if (chooser.IsChosen()) {
        const PMString path = chooser.GetPath();
        processOnWorkspace(kVLSetFormatFileCmdBoss, &path);
    }
}

void VLFmtFldActionComponent::SwitchFlag(ClassID commandBoss)
{
    processOnWorkspace(commandBoss);
}

void VLFmtFldActionComponent::UpdateTextDataFields(IActiveContext* context)
{
    InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                 UseDefaultIID());
    if (suite && suite->CanUpdateTextDataField()) {
        (void)suite->UpdateTextDataField();
    }
}

void VLFmtFldActionComponent::ImportNotDiffList()
{
    SDKFileOpenChooser chooser;
    chooser.SetTitle(TranslatedTitle("0x3b7c00kvlNotDiffFmtFileOpenMessageKey"));
    chooser.AddFilter(0, kTextFileType, PMString(kNotDiffListExtension),
                      PMString(kNotDiffListFilter));
    chooser.ShowDialog();
    if (chooser.IsChosen()) {
        const PMString path = ConvertToPMString(NotDiffListPath(chooser.GetIDFile()));
        processOnWorkspace(kVLImportFileNotDiffFieldCmdBoss, &path);
    }
}

void VLFmtFldActionComponent::ExportNotDiffList()
{
    SDKFileSaveChooser chooser;
    chooser.AddFilter(kAnyCreator, kTextFileType, PMString(kNotDiffListExtension),
                      PMString(kNotDiffListFilter));
    chooser.ShowDialog();
    InterfacePtr<IVLIgnoreFieldMapData> marks(QuerySessionWorkspace(), UseDefaultIID());
    if (!chooser.IsChosen() || !marks) {
        return;
    }
    // The writer says whether the file was written; the user learns of a list that was not.
    const std::string path = NotDiffListPath(chooser.GetIDFile());
    std::string error;
    if (!marks->WriteNotDiffConfigFile(path, error)) {
        PMString message(kNotDiffListNotWrittenKey, PMString::kTranslateDuringCall);
        message.Append((": " + FileAndReasonOf(error)).c_str());
        message.SetTranslatable(kFalse);
        CAlert::WarningAlert(message);
    }
}

CREATE_PMINTERFACE(VLFmtFldActionComponent, kVLFmtFldActionComponentImpl);
