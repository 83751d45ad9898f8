/*
 * Keeps the image list panel current: it reacts to the panel's own widgets and to two workspace
 * protocols by calling the IImageListPanel steps on its boss. AutoAttach subscribes to both and
 * builds the panel once; AutoDetach undoes the same subscriptions. Each handled message runs only
 * the steps its change needs, ending with RefreshImageList, except the apply buttons, which run an
 * action instead.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/IvlImageData.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/images/IImageListPanel.h"

namespace {

// The widgets the observer hears, with the protocol of each.
struct HeardWidget {
    WidgetID mWidget;
    PMIID mProtocol;
};
// AutoAttach and AutoDetach both walk this table, so a widget added here is heard and released
// alike.
constexpr HeardWidget kHeardWidgets[] = {
    {kImgLstFormatDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kImgLstFileNameDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kImgLstFilterComboWidgetID, IID_ITEXTCONTROLDATA},
    {kImgLstApplyButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kImgLstApplyAltButtonWidgetID, IID_ITRISTATECONTROLDATA},
};
// The workspace's protocols: the session data and the image data.
constexpr PMIID kWorkspaceProtocols[] = {IID_IVLDATARECORDSETCONTENA, IID_IVLIMAGEDATA};

}  // namespace

// The image list panel's observer. While the panel shows it hears the two lists, the search
// text and the two apply buttons, and on the workspace the session data (new folder, file,
// format or reload: every list again; new record selection: the file names and rows; a
// difference check: the rows) and the image data (the image records reset: the rows).
class ImgLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit ImgLstPanelWidgetObserver(IPMUnknown* boss) : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        for (const HeardWidget& heard : kHeardWidgets) {
            AttachToWidget(this, heard.mWidget, heard.mProtocol, IID_IOBSERVER);
        }
        InterfacePtr<ISubject> workspace(QuerySessionWorkspace(), UseDefaultIID());
        for (PMIID protocol : kWorkspaceProtocols) {
            // The IsAttached check keeps a repeated AutoAttach from attaching the observer twice.
            if (workspace && !workspace->IsAttached(ISubject::kRegularAttachment, this, protocol,
                                                    IID_IOBSERVER)) {
                workspace->AttachObserver(ISubject::kRegularAttachment, this, protocol,
                                          IID_IOBSERVER);
            }
        }
        // Filled and built once the observer hears everything, so the panel opens current.
        if (InterfacePtr<IImageListPanel> panel = QueryPanel()) {
            panel->InitPanel();
            panel->RefreshImageList();
        }
    }

    void AutoDetach() override
    {
        for (const HeardWidget& heard : kHeardWidgets) {
            DetachFromWidget(this, heard.mWidget, heard.mProtocol, IID_IOBSERVER);
        }
        InterfacePtr<ISubject> workspace(QuerySessionWorkspace(), UseDefaultIID());
        for (PMIID protocol : kWorkspaceProtocols) {
            // Detached only where attached; otherwise the call is skipped.
            if (workspace && workspace->IsAttached(ISubject::kRegularAttachment, this, protocol,
                                                   IID_IOBSERVER)) {
                workspace->DetachObserver(ISubject::kRegularAttachment, this, protocol,
                                          IID_IOBSERVER);
            }
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy) override
    {
        // Every message is dropped when the boss has no panel logic.
        InterfacePtr<IImageListPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        if (protocol == IID_IVLIMAGEDATA) {
            // Other image data messages are ignored.
            if (message == kVLImageRecordsResetMessage) {
                panel->RefreshImageList();
            }
            return;
        }
        if (protocol == IID_IVLDATARECORDSETCONTENA) {
            UpdateForSessionData(*panel, message);
            return;
        }
        // Everything else comes from a widget, told apart by its widget ID.
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        const WidgetID id = widget->GetWidgetID();
        if (id == kImgLstFormatDropDownWidgetID && message == kListSelectionChangedMessage) {
            // The file names depend on the chosen formats, so they are filled before the rows.
            panel->FillFileNameList();
            panel->RefreshImageList();
        } else if (id == kImgLstFileNameDropDownWidgetID &&
                   message == kListSelectionChangedMessage) {
            panel->RefreshImageList();
        } else if (id == kImgLstFilterComboWidgetID && message == kTextChangedMessage) {
            // Each text change goes on top of the history before the rows are rebuilt with it.
            panel->RememberFilterText();
            panel->RefreshImageList();
        } else if (id == kImgLstApplyButtonWidgetID && message == kTurnedOnMessage) {
            // Buttons act only on turning on, not on turning off.
            DoAction(kImgLstApplyImageActionID);
        } else if (id == kImgLstApplyAltButtonWidgetID && message == kTurnedOnMessage) {
            DoAction(kImgLstApplyImageAltActionID);
        }
    }

private:
    static void UpdateForSessionData(IImageListPanel& panel, ClassID message)
    {
        // These change the formats themselves, so the lists are refilled in dependency order:
        // formats, then the file names they yield, then the rows.
        if (message == kVLDataFolderChangedMessage || message == kVLDataFileChangedMessage ||
            message == kVLFormatSelectedMessage || message == kVLDataReloadedMessage) {
            panel.FillFormatList();
            panel.FillFileNameList();
            panel.RefreshImageList();
        } else if (message == kVLRecordSelectionChangedMessage) {
            // A new record keeps the formats but may name other files.
            panel.FillFileNameList();
            panel.RefreshImageList();
        } else if (message == kVLDataProcessedMessage) {
            panel.RefreshImageList();
        }
    }

    InterfacePtr<IImageListPanel> QueryPanel() const
    {
        // The panel logic lives on this observer's boss.
        return InterfacePtr<IImageListPanel>(this, UseDefaultIID());
    }
};

CREATE_PMINTERFACE(ImgLstPanelWidgetObserver, kImgLstPanelWidgetObserverImpl);
