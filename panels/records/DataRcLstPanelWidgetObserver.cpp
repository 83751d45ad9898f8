#include "binding/VLDocumentHelpers.h"
#include "binding/VLFactoryList.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/IActiveContext.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/document/IDocument.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/bases/vlBaseWidgetObserver.h"
#include "panels/records/IDataRcLstPanel.h"
#include "reports/IVLDataDiff.h"

namespace {

struct WidgetAttachment {
    WidgetID mWidget;
    PMIID mProtocol;
};

// The panel's widgets and the protocol each is observed for, in attaching order.
const WidgetAttachment kWidgetAttachments[] = {
    {kVLRcLstDataFileWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kVLRcLstFormatWidgetID, IID_ISTRINGLISTCONTROLDATA},
    {kVLRcLstTreeWidgetID, IID_ITREEVIEWCONTROLLER},
    {kVLRcLstDataFolderButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstFilterGroupAWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstFilterGroupBWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstDifferBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstEqualBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstDataOnlyBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstDocumentOnlyBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstIgnoreMarkBoxWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstCheckButtonWidgetID, IID_IBOOLEANCONTROLDATA},
    {kVLRcLstFilterButtonWidgetID, IID_IBOOLEANCONTROLDATA},
    {kVLRcLstPlaceButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstUpdateButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstSelectItemsButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstSelectOfFieldsButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstToggleIgnoreButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstSelectAllButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstSearchTextWidgetID, IID_ITEXTCONTROLDATA},
    {kVLRcLstFindNextButtonWidgetID, IID_ITRISTATECONTROLDATA},
    {kVLRcLstMarkUnlistedBoxWidgetID, IID_ITRISTATECONTROLDATA},
};

// The workspace protocols the panel listens to, in attaching order.
const PMIID kWorkspaceProtocols[] = {
    IID_IVLDATARECORDSETCONTENA,
    IID_IVLIGNOREFIELDMAPDATA,
    IID_IVLDATADIFF,
};

// The buttons whose press runs one of the panel's actions.
struct ButtonAction {
    WidgetID mWidget;
    ActionID mAction;
};
const ButtonAction kButtonActions[] = {
    {kVLRcLstDataFolderButtonWidgetID, kVLChooseDataFolderActionID},
    {kVLRcLstCheckButtonWidgetID, kVLDifferenceCheckActionID},
    {kVLRcLstFilterButtonWidgetID, kVLRecordFilterActionID},
    {kVLRcLstFindNextButtonWidgetID, kVLFindNextRecordActionID},
    {kVLRcLstPlaceButtonWidgetID, kVLPlaceRecordsActionID},
    {kVLRcLstUpdateButtonWidgetID, kVLUpdateRecordFieldsActionID},
    {kVLRcLstSelectItemsButtonWidgetID, kVLSelectLinkedItemsActionID},
    {kVLRcLstSelectAllButtonWidgetID, kVLToggleSelectAllRecordsActionID},
    {kVLRcLstSelectOfFieldsButtonWidgetID, kVLSelectRecordsOfSelectionActionID},
    {kVLRcLstToggleIgnoreButtonWidgetID, kVLToggleRecordIgnoreActionID},
};

InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

}  // namespace

// The record list panel's observer. While the panel shows it hears the panel's widgets, the
// session data, the not-difference map and the difference model on the workspace, and the
// active context (a new front document reloads the data and checks it). It does not follow the
// front document's own subject. Hidden, it hears nothing, so the list it showed is emptied:
// its records belong to data that may go while the panel cannot hear it.
class DataRcLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit DataRcLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        for (const WidgetAttachment& widget : kWidgetAttachments) {
            AttachToWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kWorkspaceProtocols) {
                if (!workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                           IID_IOBSERVER)) {
                    workspace->AttachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        ActiveSelectionObserver::AutoAttach();
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->RefreshPanel();
        }
    }

    void AutoDetach() override
    {
        for (const WidgetAttachment& widget : kWidgetAttachments) {
            DetachFromWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kWorkspaceProtocols) {
                if (workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                          IID_IOBSERVER)) {
                    workspace->DetachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        ActiveSelectionObserver::AutoDetach();
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->ForgetRecords();
        }
    }

    void LazyUpdate(ISubject*, PMIID, const LazyNotificationData*) override {}

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IDataRcLstPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        if (protocol == IID_IACTIVECONTEXT) {
            if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
                InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(),
                                                           UseDefaultIID());
                if (data) {
                    data->ReloadData();
                }
                DoAction(kVLDifferenceCheckActionID);
            }
        } else if (protocol == IID_IVLIGNOREFIELDMAPDATA) {
            if (message == kVLNotDiffFieldChangedMessage ||
                message == kVLNotDiffFileImportedMessage) {
                panel->RebuildRecordList();
            }
        } else if (protocol == IID_IVLDATADIFF) {
            if (message == kVLDiffTargetChangedMessage) {
                panel->FillFormatList();
            } else if (message == kVLDiffSettingsChangedMessage) {
                panel->RebuildRecordList();
            }
        } else if (protocol == IID_IVLDATARECORDSETCONTENA) {
            UpdateFromSessionData(*panel, message);
        } else if (protocol != IID_ISELECTIONMANAGER) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            if (widget) {
                UpdateFromWidget(*panel, widget->GetWidgetID(), message);
            }
        }
    }

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override { (void)QueryPanel(); }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->RebuildRecordList();
        }
    }
    void HandleActiveSelectionChanged() override { (void)QueryPanel(); }

private:
    InterfacePtr<IDataRcLstPanel> QueryPanel() const
    {
        return InterfacePtr<IDataRcLstPanel>(this, UseDefaultIID());
    }

    void UpdateFromSessionData(IDataRcLstPanel& panel, ClassID message)
    {
        if (message == kVLDataFolderChangedMessage) {
            panel.FillDataFileList();
        } else if (message == kVLDataFileChangedMessage) {
            FileChanged(panel);
        } else if (message == kVLFormatSelectedMessage) {
            panel.CheckAllFilterBoxes();
            panel.RebuildRecordList();
        } else if (message == kVLDataReloadedMessage) {
            panel.FillFormatList();
        } else if (message == kVLRecordSelectionChangedMessage ||
                   message == kVLRecordFilterChangedMessage || message == kVLDataProcessedMessage ||
                   message == kVLIgnoreDataChangedMessage || message == kVLSortChangedMessage) {
            panel.RebuildRecordList();
        }
    }

    // A new data file: shown in the file list, checked against the front document, its formats
    // listed, and the filter's conditions (which name the old file's fields) cleared; the
    // filter options stay.
    void FileChanged(IDataRcLstPanel& panel)
    {
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (!data) {
            return;
        }
        SelectDropDownItem(this, kVLRcLstDataFileWidgetID, data->GetDataFileIndex(), kTrue, kTrue);
        DoAction(kVLDifferenceCheckActionID);
        panel.FillFormatList();
        RecordFilter filter = data->GetFilter();
        for (RecordFilterCondition& condition : filter.conditions) {
            condition = RecordFilterCondition();
        }
        filter.matchMode = 0;
        filter.partialMatch = false;
        data->SetFilter(filter);
    }

    void UpdateFromWidget(IDataRcLstPanel& panel, WidgetID widget, ClassID message)
    {
        if (widget == kVLRcLstDataFileWidgetID && message == kListSelectionChangedMessage) {
            panel.SelectDataFile();
            panel.FillFormatList();
        } else if (widget == kVLRcLstFormatWidgetID && message == kListSelectionChangedMessage) {
            panel.SelectFormat();
            panel.RebuildRecordList();
        } else if (widget.Get() >= kVLRcLstFilterGroupAWidgetID.Get() &&
                   widget.Get() <= kVLRcLstIgnoreMarkBoxWidgetID.Get()) {
            panel.ApplyFilterCheckBoxes();
        } else if (widget == kVLRcLstMarkUnlistedBoxWidgetID) {
            if (message == kTurnedOnMessage) {
                DoAction(kToggleViewFlagActionID);
            }
            if (HasFrontDocument()) {
                panel.MarkUnlistedRecordItems();
            }
        } else if (widget == kVLRcLstTreeWidgetID && message == kTreeSelectionChangedMessage) {
            panel.StoreSelectedRecords();
        } else if (message == kTurnedOnMessage) {
            for (const ButtonAction& button : kButtonActions) {
                if (button.mWidget == widget) {
                    DoAction(button.mAction);
                    return;
                }
            }
        }
    }
};

CREATE_PMINTERFACE(DataRcLstPanelWidgetObserver, kDataRcLstPanelWidgetObserverImpl);
