/*
 * Connects the data file list panel to its widgets and to the session data on the workspace, and
 * turns their notifications into panel refreshes and settings. One file-local table of widget and
 * protocol pairs drives both attaching and detaching, so the two stay matched. Update sorts each
 * message by protocol: session data messages only refresh the panel, button changes go to
 * FromButton, and list selection changes go to FromList.
 */
#include "bases/WorkspaceSubject.h"
#include "bases/vlBaseWidgetObserver.h"
#include "binding/ui/IDataFileListPanel.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/datafiles/DataFileChoice.h"
#include "resources/VLID.h"

namespace {

// Pairs one panel widget with the protocol whose changes this observer hears from it.
struct DataFileListWidgetAttachment {
    WidgetID mWidget;
    PMIID mProtocol;
};

// The panel's widgets and the protocol each is observed for, in attaching order.
const DataFileListWidgetAttachment kDataFileListWidgetAttachments[] = {
    {kVLDtFlLstCompareBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLDtFlLstCompareFolderButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLDtFlLstDataFolderButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLDtFlLstCompareFileWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kVLDtFlLstDataFileWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kVLDtFlLstDataSideWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kVLDtFlLstStateFilterWidgetID, IID_ISTRINGLISTCONTROLDATA},
};

}  // namespace

// The data file list panel's observer: while the panel shows it hears the panel's widgets and
// the session data's messages on the workspace. A new data file and a new data folder refresh
// the whole panel: the folder's own button goes through the record list's folder command, whose
// message is all that tells this panel of the new folder. It does not follow the front document.
class DataFileListPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit DataFileListPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        // Refreshes the panel before attaching, so its lists match the current folders each time
        // it shows; without a panel interface on the boss the refresh is skipped but attaching
        // still happens.
        if (InterfacePtr<IDataFileListPanel> panel = QueryPanel()) {
            panel->UpdatePanel();
        }
        for (const DataFileListWidgetAttachment& widget : kDataFileListWidgetAttachments) {
            AttachToWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        AttachToWorkspaceSubject(this, IID_IVLDATARECORDSETCONTENA);
    }

    void AutoDetach() override
    {
        for (const DataFileListWidgetAttachment& widget : kDataFileListWidgetAttachments) {
            DetachFromWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        DetachFromWorkspaceSubject(this, IID_IVLDATARECORDSETCONTENA);
    }

    // Lazy notifications are ignored.
    void LazyUpdate(ISubject*, PMIID, const LazyNotificationData*) override {}

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy) override
    {
        InterfacePtr<IDataFileListPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        // The session data's messages come from the workspace rather than a widget, so they are
        // handled and returned before the subject is looked up as a control view; messages other
        // than the file and folder changes are ignored.
        if (protocol == IID_IVLDATARECORDSETCONTENA) {
            if (message == kVLDataFileChangedMessage || message == kVLDataFolderChangedMessage) {
                panel->UpdatePanel();
            }
            return;
        }
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        const WidgetID widgetID = widget->GetWidgetID();
        // String lists are handled only on a selection change; their other messages fall through
        // unanswered.
        if (protocol == IID_ITRISTATECONTROLDATA) {
            FromButton(*panel, widgetID, message);
        } else if (message == kListSelectionChangedMessage) {
            FromList(*panel, widgetID);
        }
    }

private:
    InterfacePtr<IDataFileListPanel> QueryPanel() const
    {
        return InterfacePtr<IDataFileListPanel>(this, UseDefaultIID());
    }

    // The compare box sets the diff source mode to 1 when turned on and 0 for any other message,
    // then refreshes the panel even when the workspace has no diff interface. Each folder button
    // runs its own action, kvlChooseDataFolderActionID or kVLChooseDataFolderActionID, and only on
    // turning on.
    static void FromButton(IDataFileListPanel& panel, WidgetID widgetID, ClassID message)
    {
        if (widgetID == kVLDtFlLstCompareBoxWidgetID) {
            if (InterfacePtr<IVLDataDiff> diff{QuerySessionWorkspace(), UseDefaultIID()}) {
                diff->SetSourceMode(message == kTurnedOnMessage ? 1 : 0);
            }
            panel.UpdatePanel();
        } else if (widgetID == kVLDtFlLstCompareFolderButtonWidgetID &&
                   message == kTurnedOnMessage) {
            DoAction(kvlChooseDataFolderActionID);
        } else if (widgetID == kVLDtFlLstDataFolderButtonWidgetID && message == kTurnedOnMessage) {
            DoAction(kVLChooseDataFolderActionID);
        }
    }

    // The compare file list makes its selection the diff target; the data file list chooses the
    // selected file by name in the session data, which is skipped when nothing is selected or
    // there is no session data.
    void FromList(IDataFileListPanel& panel, WidgetID widgetID) const
    {
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        if (widgetID == kVLDtFlLstCompareFileWidgetID) {
            panel.SetDiffTargetFile(panel.GetSelectedDiffFile());
        } else if (widgetID == kVLDtFlLstDataFileWidgetID) {
            InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
            const IDFile file = panel.GetSelectedDataFile();
            if (data && !file.IsEmpty()) {
                ChooseDataFileName(*data, file.GetFileName());
            }
        } else if (widgetID == kVLDtFlLstDataSideWidgetID ||
                   widgetID == kVLDtFlLstStateFilterWidgetID) {
            InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
            // A negative index means no selection and leaves the options as they are. Choosing the
            // third side entry gives index 2, stored in options.first with options.second kept;
            // the state filter writes options.second instead.
            const int32 index = GetDropDownSelection(this, widgetID);
            if (!diff || index < 0) {
                return;
            }
            IVLDataDiff::DiffOptions options = diff->GetDiffOptions();
            (widgetID == kVLDtFlLstDataSideWidgetID ? options.first : options.second) =
                static_cast<uint32>(index);
            diff->SetDiffOptions(options);
        }
    }
};

CREATE_PMINTERFACE(DataFileListPanelWidgetObserver, kDataFileListPanelWidgetObserverImpl);
