/*
 * Carries out template actions against the session workspace's data. The selected template, the
 * place flags and the tool's reference point are read from workspace interfaces, with defaults
 * when those are missing. Each setter sends a command whose item is the workspace instead of
 * writing the data directly. Placing a template opens the file, copies everything in it, pastes
 * into the view that was active beforehand, restores the windows, and then moves the pasted
 * selection to the point. A record can name its own template file in the template folder in place
 * of the selected one.
 */
#include "layouttools/templates/CTmplFileFacade.h"

#include "binding/selection/TemplateClipboardSteps.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/TemplateDefGlobals.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IIntData.h"
#include "host/core/data/IStringData.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocumentList.h"
#include "host/ui/CAlert.h"
#include "host/ui/SDKLayoutHelper.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"

#include <vector>

namespace {

template <class T>
InterfacePtr<T> queryWorkspaceData()
{
    // The result is null when the workspace or the interface is absent; callers then fall back to
    // defaults.
    return InterfacePtr<T>(QuerySessionWorkspace(), UseDefaultIID());
}

// A command of `commandClass` whose item is the session workspace; null when either is missing.
InterfacePtr<ICommand> makeWorkspaceCommand(ClassID commandClass)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    if (!command || !workspace) {
        return InterfacePtr<ICommand>();
    }
    // The workspace becomes the command's first item, which is where CSetTmplPlaceToolOptionCmd
    // looks for its place options.
    command->SetItemList(UIDList(GetUIDRef(workspace)));
    return command;
}

// Whether a template value from the data names a file directly in the template folder: a name
// with no folder part, neither "." nor "..". Anything else could reach any document on the
// disk through the folder's path.
bool isPlainFileName(const std::string& name)
{
    // For example, "a.indd" passes, while "sub/a.indd", "..\a.indd", ".." and an empty name fail.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// Whether the application has the file open as a document.
bool isOpenDocument(const IDFile& file)
{
    const ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDocumentList> documents(application, UseDefaultIID());
    // The result is false when the session, the application or the document list cannot be had, so
    // the template is then treated as not open and is closed after use.
    return documents && documents->FindDoc(file) != nullptr;
}

}  // namespace

IDFile CTmplFileFacade::GetSelectedTemplate()
{
    InterfacePtr<ITmplFileListData> list = queryWorkspaceData<ITmplFileListData>();
    return list ? list->GetSelectedFile() : IDFile();
}

int32 CTmplFileFacade::GetPlaceFlags()
{
    InterfacePtr<IVLTmplPlaceOptionData> options = queryWorkspaceData<IVLTmplPlaceOptionData>();
    return options ? options->GetFlags() : kDefaultTmplPlaceFlags;
}

bool16 CTmplFileFacade::HasSelectedTemplate()
{
    // A file with an empty name counts as no selection. GetSelectedTemplate also returns such a
    // file when the workspace has no file list.
    return GetSelectedTemplate().GetFileNameUTF8().empty() ? kFalse : kTrue;
}

ErrorCode CTmplFileFacade::PlaceTemplateAtPoint(const UIDRef& /*target*/, const PMPoint& point,
                                                const std::string& path)
{
    // An empty path means the workspace's selected template. The target argument is not used.
    return PlaceTemplateFile(path.empty() ? GetSelectedTemplate() : UTF8PathToIDFile(path), point);
}

ErrorCode CTmplFileFacade::PlaceTemplateFile(const IDFile& file, const PMPoint& point)
{
    // An empty name means nothing is selected, so the user is warned and no document is opened.
    if (file.GetFileNameUTF8().empty()) {
        PMString message("0x3b7c00kvlWarnTemplateNotSelectAlertKey");
        message.SetTranslatable(kTrue);
        CAlert::WarningAlert(message);
        return kFailure;
    }
    // The view the user works in, taken before the template's window comes to the front.
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    InterfacePtr<IControlView> target(context ? context->GetContextView() : nullptr,
                                      UseDefaultIID());

    // A template the user has open already is copied as it is and left open: closing it
    // unsaved would lose the user's changes.
    const bool openBefore = isOpenDocument(file);
    SDKLayoutHelper helper;
    const UIDRef document = helper.OpenDocument(file, SDKLayoutHelper::kFullUI);
    // Nothing has been opened yet, so there is nothing to close.
    if (document == UIDRef::gNull) {
        return kFailure;
    }
    ErrorCode result = helper.OpenLayoutWindow(document);
    // The copy runs only once the layout window is shown, and the paste only after a successful
    // copy, so result holds the first failing step's code.
    if (result == kSuccess) {
        SelectAll();
        result = CopySelection();
    }
    if (result == kSuccess) {
        result = PasteClipboard(target.get());
    }
    // Closed (or, when the user had it open, put back behind) on every path, so that the
    // target's window is in front again.
    InterfacePtr<ILayoutControlData> targetLayout(target, UseDefaultIID());
    // For a template that was open before, only the target document's layout window is reopened,
    // with gNull when the view has no layout, and the template document itself stays open.
    const ErrorCode closed =
        openBefore
            ? helper.OpenLayoutWindow(targetLayout ? targetLayout->GetDocumentRef() : UIDRef::gNull)
            : helper.CloseDocument(document, kFalse, SDKLayoutHelper::kSuppressUI, kTrue,
                                   SDKLayoutHelper::kCloseNow);
    // A copy or paste error takes precedence over a close error.
    if (result != kSuccess) {
        return result;
    }
    if (closed != kSuccess) {
        return closed;
    }
    // The pasted selection is moved only after both the paste and the close succeed. It is
    // anchored at the tool's reference point, which GetToolOption reads and which is cast to a
    // PMRect point index.
    return MoveSelectionTo(point, static_cast<PMRect::PointIndex>(GetToolOption()));
}

int32 CTmplFileFacade::GetToolOption()
{
    InterfacePtr<IVLTmplPlaceOptionData> options = queryWorkspaceData<IVLTmplPlaceOptionData>();
    return options ? options->GetReferencePoint() : kDefaultTmplReferencePoint;
}

ErrorCode CTmplFileFacade::SetToolOption(int32 referencePoint)
{
    // The value goes through a command, whose Do writes it to the workspace's place options and
    // whose DoNotify announces the change.
    InterfacePtr<ICommand> command = makeWorkspaceCommand(kVLSetTmplPlaceToolOptionCmdBoss);
    InterfacePtr<IIntData> value(command, UseDefaultIID());
    if (!command || !value) {
        return kFailure;
    }
    value->Set(referencePoint);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode CTmplFileFacade::SetTemplateFolder(const PMString& folder)
{
    InterfacePtr<ICommand> command = makeWorkspaceCommand(kVLSetTmplFolderPathCmdBoss);
    InterfacePtr<IStringData> path(command, UseDefaultIID());
    if (!command || !path) {
        return kFailure;
    }
    path->Set(folder);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode CTmplFileFacade::SetPlaceOptionFlags(int32& flags)
{
    InterfacePtr<ICommand> command = makeWorkspaceCommand(kVLSetTmplPlaceOptionCmdBoss);
    InterfacePtr<IVLTmplPlaceOptionData> options(command, UseDefaultIID());
    if (!command || !options) {
        return kFailure;
    }
    options->SetPlaceOptionFlags(flags);
    return CmdUtils::ProcessCommand(command);
}

IDFile CTmplFileFacade::GetTemplateFileForRecord(TemplateDefGlobals* /*globals*/,
                                                 const TF::FieldSet* record)
{
    const IDFile selected = GetSelectedTemplate();
    if (record == nullptr) {
        return selected;
    }
    // With no definition field name, every record uses the selected template.
    const std::string definition = TemplateDefGlobals::GetInstance()->GetTemplateDef();
    if (definition.empty()) {
        return selected;
    }
    std::vector<TF::FieldBase*> matches;
    for (TF::FieldBase* child : record->getChildren()) {
        if (child->getName() == definition) {
            matches.push_back(child);
        }
    }
    // A field name that is absent, or that appears more than once in the record, is ambiguous, so
    // the selected template is used.
    if (matches.size() != 1) {
        return selected;
    }
    // A matching child that is not a TF::Field, or whose value is empty, gives no file name.
    const auto* field = dynamic_cast<const TF::Field*>(matches.front());
    if (field == nullptr || field->getValue().empty()) {
        return selected;
    }
    InterfacePtr<ITmplFileListData> list = queryWorkspaceData<ITmplFileListData>();
    // The value is joined to the folder path, so only a bare file name is accepted.
    if (!list || !isPlainFileName(field->getValue())) {
        return selected;
    }
    const std::string folder = ConvertToUtf8String(PMString(list->GetTemplateFolder()));
    if (folder.empty()) {
        return selected;
    }
    // For example, the folder "/T" and the value "a.indd" give "/T/a.indd".
    const IDFile file = UTF8PathToIDFile(folder + "/" + field->getValue());
    // Only a regular file is a template: a folder of that name is not placed.
    return host::IsRegularFile(file.GetPOSIXPath()) ? file : selected;
}

CREATE_PMINTERFACE(CTmplFileFacade, kCTmplFileFacadeImpl);
