#include "binding/interfaces/IvlSuite.h"
#include "binding/ui/IDataFileListPanel.h"
#include "binding/ui/PluginDialogs.h"
#include "binding/ui/ShowInformationAlert.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/IScrapSuite.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/ui/CAlert.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

namespace {

// One of the six paste actions: the name of its undo step (its localisation key), the host's
// paste action it performs, whether the pasted items go to the back of their layer, and which
// links of the pasted items it drops.
struct PasteWithoutLinks {
    ActionID mAction;
    const char* mStepName;
    ActionID mHostPaste;
    bool mSendToBack;
    bool mDropMappingLinks;
};

constexpr PasteWithoutLinks kPastesWithoutLinks[] = {
    {kvlPasteDropRecordLinksActionID, "0x3b7c00kVLPasteOnDeleteRecordLinkKey", kPasteActionID,
     false, false},
    {kvlPasteInPlaceDropRecordLinksActionID, "0x3b7c00kVLPowerPasteOnDeleteRecordLinkKey",
     kPasteInPlaceActionID, false, false},
    {kvlPasteToBackDropRecordLinksActionID, "0x3b7c00kVLPasteSendToBackOnDeleteRecordLinkKey",
     kPasteInPlaceActionID, true, false},
    {kvlPasteDropMappingLinksActionID, "0x3b7c00kVLPasteOnDeleteMappingLinkKey", kPasteActionID,
     false, true},
    {kvlPasteInPlaceDropMappingLinksActionID, "0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey",
     kPasteInPlaceActionID, false, true},
    {kvlPasteToBackDropMappingLinksActionID, "0x3b7c00kVLPasteSendToBackOnDeleteMappingLinkKey",
     kPasteInPlaceActionID, true, true},
};

const PasteWithoutLinks* FindPaste(ActionID action)
{
    for (const PasteWithoutLinks& paste : kPastesWithoutLinks) {
        if (paste.mAction == action) {
            return &paste;
        }
    }
    return nullptr;
}

}  // namespace

// The main menu's action component: the about box, the plug-in's dialogs, the paste actions
// that drop the data links of what they paste, the debug alerts and the data-folder chooser.
// Every action it does not know does nothing. The dialogs of views 250 (modeless), 4100 and
// 3400 (modal, waited for) open only when a view resource defines them: 3400 is the difference
// check dialog, the other two open nothing. The data-folder chooser needs the data file list
// panel (IDataFileListPanel) and does nothing without it.
class vlActionComponent : public CActionComponent {
public:
    explicit vlActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    // The host asks only for the custom-enabled actions, the six pastes: each is enabled while
    // a document is in front and the selection is no text (frames, or nothing); every other
    // action listed is disabled. Without a selection suite the states stay as they were.
    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        if (context == nullptr || list == nullptr) {
            return;
        }
        const bool16 hasDocument = HasFrontDocument();
        InterfacePtr<IvlSuite> suite(context->GetContextSelection(), UseDefaultIID());
        if (!suite) {
            return;
        }
        const bool16 canDeleteLinks = suite->CanDeleteLinks();
        for (int32 i = 0; i < list->Length(); ++i) {
            const bool enabled = hasDocument && canDeleteLinks && FindPaste(list->GetNthAction(i));
            list->SetNthActionState(i, enabled ? kEnabledAction : kDisabled_Unselected);
        }
    }

    void DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (const PasteWithoutLinks* paste = FindPaste(action)) {
            Paste(context, *paste);
        } else if (action == kvlAboutActionID || action == kvlAbout2ActionID) {
            ShowAboutBox();
        } else if (action == kvlDialog250ActionID) {
            OpenDialog(kvlDialog250ViewRsrcID, IDialog::kModeless, false);
        } else if (action == kvlDialog4100ActionID) {
            OpenDialog(kvlDialog4100ViewRsrcID, IDialog::kMovableModal, true);
        } else if (action == kvlDialog3400ActionID) {
            OpenDialog(kvlDialog3400ViewRsrcID, IDialog::kMovableModal, true);
        } else if (action == kvlDebugCmd01ActionID) {
            ShowInformationAlert("DEBUG CMD 01");
        } else if (action == kvlDebugCmd02ActionID) {
            ShowInformationAlert("DEBUG CMD 02");
        } else if (action == kvlDebugCmd03ActionID) {
            ShowInformationAlert("DEBUG CMD 03");
        } else if (action == kvlChooseDataFolderActionID) {
            ChooseDataFolder();
        }
    }

private:
    // The host's paste, the pasted items sent to the back when asked, then their record or
    // mapping links dropped, all one undo step named by the action's key. Nothing at all happens
    // when the clipboard has nothing to paste, and the links are left alone when the paste
    // failed: the selection is then still the user's own items, whose links must stay.
    static void Paste(IActiveContext* context, const PasteWithoutLinks& paste)
    {
        if (context == nullptr || !CanPaste(context)) {
            return;
        }
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        InterfacePtr<IActionComponent> host(
            actions ? actions->QueryActionComponent(paste.mHostPaste) : nullptr);
        if (!host) {
            return;
        }
        ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
        if (sequence != nullptr) {
            sequence->SetName(PMString(paste.mStepName));
        }
        // The paste's own code tells whether it pasted: nothing left over from before counts.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        host->DoAction(context, paste.mHostPaste, kInvalidMousePoint, nullptr);
        if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess) {
            ISelectionManager* selection = context->GetContextSelection();
            if (paste.mSendToBack) {
                InterfacePtr<ILayoutSelectionSuite> layout(selection, UseDefaultIID());
                InterfacePtr<ISendToBackSuite> toBack(selection, UseDefaultIID());
                if (layout && toBack) {
                    (void)toBack->SendToBack();
                }
            }
            InterfacePtr<IvlSuite> suite(selection, UseDefaultIID());
            if (suite) {
                (void)(paste.mDropMappingLinks ? suite->DeleteMappingLinks()
                                               : suite->DeleteRecordLinks());
            }
        }
        (void)CmdUtils::EndCommandSequence(sequence);
    }

    // Whether the context's scrap suite can paste the session's clipboard.
    static bool CanPaste(IActiveContext* context)
    {
        InterfacePtr<IScrapSuite> scrap(context->GetContextSelection(), UseDefaultIID());
        InterfacePtr<IClipboardController> clipboard(GetExecutionContextSession(), UseDefaultIID());
        return scrap && clipboard && scrap->CanPaste(clipboard);
    }

    static void ShowAboutBox()
    {
        CAlert::ModalAlert(PMString("0x3b7c00kvlAboutBoxStringKey"), PMString("OK"), PMString(""),
                           PMString(""), 1, CAlert::kInformationIcon);
    }

    // A view resource that holds no dialog gives none: then nothing further happens.
    static void OpenDialog(RsrcID view, IDialog::DialogType type, bool waitForIt)
    {
        InterfacePtr<IDialog> dialog(CreatePluginDialog(view, type));
        if (!dialog) {
            return;
        }
        dialog->Open();
        if (waitForIt) {
            dialog->WaitForDialog();
        }
    }

    // Through the data-file list panel, when the session has one.
    static void ChooseDataFolder()
    {
        InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
        if (!panels) {
            return;
        }
        InterfacePtr<IControlView> panel(
            panels->QueryPanelByWidgetID(kVLDataFileListPanelWidgetID));
        if (!panel) {
            return;
        }
        InterfacePtr<IDataFileListPanel> list(panel, UseDefaultIID());
        if (list) {
            list->ChooseDataFolder();
        }
    }
};

CREATE_PMINTERFACE(vlActionComponent, kvlActionComponentImpl);
