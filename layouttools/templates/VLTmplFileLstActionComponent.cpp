/*
 * Handles the template list panel's actions. It chooses the template folder through the tool
 * facade and asks listeners of the workspace's list data to read the list again. It switches the
 * preview through a command on the session workspace and opens the place option dialog. The list
 * data and the workspace are queried afresh on each call, so nothing is held between calls.
 */
#include "binding/ui/PluginDialogs.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/SDKFolderChooser.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/dialogs/IDialog.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "panels/layout/IvlTmplFileFacade.h"

// The template list panel's menu (and its folder button): choose the template folder, read the
// list again, switch the preview, open the place option dialog. Only the preview's state is
// asked for (checked while the preview is on); the others are always enabled.
class VLTmplFileLstActionComponent : public CActionComponent {
public:
    explicit VLTmplFileLstActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext*, ActionStateList* list, GSysPoint, IPMUnknown*) override
    {
        if (list == nullptr) {
            return;
        }
        // Queried once for the whole list, and may be null.
        InterfacePtr<ITmplFileListData> data = QueryListData();
        for (int32 i = 0; i < list->Length(); ++i) {
            // Every action starts disabled and unchecked; only the preview action is changed
            // below.
            int16 state = kDisabled_Unselected;
            if (list->GetNthAction(i) == kVLTmplPreviewActionID) {
                // The preview action is always enabled, and it is checked only while list data
                // exists and its preview flag is on.
                state = data && data->GetPreviewFlag() ? int16(kEnabledAction | kSelectedAction)
                                                       : int16(kEnabledAction);
            }
            list->SetNthActionState(i, state);
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kVLTmplSetFolderActionID) {
            ChooseFolder();
        } else if (action == kVLTmplRefreshActionID) {
            // A refresh only tells listeners to read the list again; no data changes.
            if (InterfacePtr<ITmplFileListData> data = QueryListData()) {
                data->NotifyChanged();
            }
        } else if (action == kVLTmplPreviewActionID) {
            TogglePreview();
        } else if (action == kVLTmplPlaceOptionsActionID) {
            InterfacePtr<IDialog> dialog(
                CreatePluginDialog(kVLTmplPlaceOptionDialogRsrcID, IDialog::kMovableModal));
            // Shown only when the dialog could be created from its resource; otherwise the action
            // does nothing.
            if (dialog) {
                dialog->Open(nullptr, kTrue);
                dialog->WaitForDialog(kFalse);
            }
        }
    }

private:
    static InterfacePtr<ITmplFileListData> QueryListData()
    {
        // The list data lives on the session workspace; the result is null when either is missing.
        return InterfacePtr<ITmplFileListData>(QuerySessionWorkspace(), UseDefaultIID());
    }

    // The chosen folder's POSIX path becomes the template folder: the list and the placement
    // join it with "/" and a file name.
    static void ChooseFolder()
    {
        // A translation key looked up at once; the result is marked untranslatable so that it is
        // not translated a second time.
        PMString title("0x3b7c00kVLTmplSetFolderMessageKey", PMString::kTranslateDuringCall);
        title.SetTranslatable(kFalse);
        SDKFolderChooser chooser;
        chooser.SetTitle(title);
        chooser.ShowDialog();
        const IDFile folder = chooser.GetIDFile();
        InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
        // Cancelling, an empty choice or a missing facade leaves the folder unchanged; the facade
        // is queried before this check, even on a cancel.
        if (!chooser.IsChosen() || folder.IsEmpty() || !facade) {
            return;
        }
        // The POSIX path is marked untranslatable because it is a file path and not a key.
        PMString path(folder.GetPOSIXPath());
        path.SetTranslatable(kFalse);
        (void)facade->SetTemplateFolder(path);
    }

    static void TogglePreview()
    {
        // No new flag value is passed; the command works from the workspace it is given.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLChangeTmplPreviewFlagCmdBoss));
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        if (!command || !workspace) {
            return;
        }
        // The workspace is the command's only target item.
        command->SetItemList(UIDList(GetUIDRef(workspace)));
        (void)CmdUtils::ProcessCommand(command);
    }
};

CREATE_PMINTERFACE(VLTmplFileLstActionComponent, kVLTmplFileLstActionComponentImpl);
