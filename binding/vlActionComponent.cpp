/*
 * Dispatches the plug-in's menu actions by ID: the about box, three dialogs, three debug alerts
 * and the data-folder chooser. Dialogs come from CreatePluginDialog. The modeless dialog is opened
 * and left, while the two movable-modal ones block in WaitForDialog until they close. The folder
 * chooser finds the data file list panel by its widget ID through the panel utilities and passes
 * the request to the panel's IDataFileListPanel interface, doing nothing when any of these is
 * absent.
 */
#include "binding/IDataFileListPanel.h"
#include "binding/PluginDialogs.h"
#include "binding/VLFactoryList.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UtilsBoss.h"
#include "host/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

// The main menu's action component: the about box, the plug-in's dialogs, the debug alerts and
// the data-folder chooser. Every action it does not know does nothing.
class vlActionComponent : public CActionComponent {
public:
    explicit vlActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        // Both about actions show the same box.
        if (action == kvlAboutActionID || action == kvlAbout2ActionID) {
            ShowAboutBox();
        } else if (action == kvlDialog250ActionID) {
            OpenDialog(kvlDialog250ViewRsrcID, IDialog::kModeless, false);
        } else if (action == kvlDialog4100ActionID) {
            OpenDialog(kvlDialog4100ViewRsrcID, IDialog::kMovableModal, true);
        } else if (action == kvlDialog3400ActionID) {
            OpenDialog(kvlDialog3400ViewRsrcID, IDialog::kMovableModal, true);
        } else if (action == kvlDebugCmd01ActionID) {
            ShowLiteralAlert("DEBUG CMD 01");
        } else if (action == kvlDebugCmd02ActionID) {
            ShowLiteralAlert("DEBUG CMD 02");
        } else if (action == kvlDebugCmd03ActionID) {
            ShowLiteralAlert("DEBUG CMD 03");
        } else if (action == kvlChooseDataFolderActionID) {
            ChooseDataFolder();
        }
    }

private:
    static void ShowAboutBox()
    {
        // A single OK button, which is button 1, with the information icon.
        CAlert::ModalAlert(PMString("0x3b7c00kvlAboutBoxStringKey"), PMString("OK"), PMString(""),
                           PMString(""), 1, CAlert::kInformationIcon);
    }

    static void ShowLiteralAlert(const char* text)
    {
        PMString message(text);
        // Marked untranslatable, so the literal shows as written.
        message.SetTranslatable(false);
        CAlert::InformationAlert(message);
    }

    // A view resource that holds no dialog gives none: then nothing further happens.
    static void OpenDialog(RsrcID view, IDialog::DialogType type, bool waitForIt)
    {
        // Takes over the reference the dialog is created with.
        InterfacePtr<IDialog> dialog(CreatePluginDialog(view, type));
        if (!dialog) {
            return;
        }
        dialog->Open();
        if (waitForIt) {
            // Blocks until the modal dialog closes.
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
        // Null when the panel is not in the session, for example when it was never opened.
        InterfacePtr<IControlView> panel(panels->QueryPanelByWidgetID(kVLDataFileListPanelWidgetID));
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
