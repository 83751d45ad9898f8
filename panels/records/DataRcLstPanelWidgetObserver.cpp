#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IVLDataDiff.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/IvlIgnoreDataUtils.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocument.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/records/IDataRcLstPanel.h"

#include <string>
#include <vector>

namespace {

struct RecordListWidgetAttachment {
    WidgetID mWidget;
    PMIID mProtocol;
};

// The panel's widgets and the protocol each is observed for, in attaching order.
const RecordListWidgetAttachment kRecordListWidgetAttachments[] = {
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
const PMIID kRecordListWorkspaceProtocols[] = {
    IID_IVLDATARECORDSETCONTENA,
    IID_IVLIGNOREFIELDMAPDATA,
    IID_IVLDATADIFF,
};

// The buttons whose press runs one of the panel's actions.
struct RecordListButtonAction {
    WidgetID mWidget;
    ActionID mAction;
};
const RecordListButtonAction kRecordListButtonActions[] = {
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
// session data, the not-difference map and the difference model on the workspace, the active
// context (a new front document reloads the data and checks it, with the deferred updates,
// before the list is rebuilt), and the front document's commands, undo and redo: after each,
// the rows are filled again only when the document's data fields changed (FollowDocumentFields).
// Hidden, it hears nothing, so the list it showed is emptied: its records belong to data that
// may go while the panel cannot hear it.
//
// The changes that alter the records only mark the list out of date; the observer also hears
// the panel's own subject lazily, and rebuilds the list once when the host delivers the
// deferred updates, however many changes came before.
class DataRcLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit DataRcLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        for (const RecordListWidgetAttachment& widget : kRecordListWidgetAttachments) {
            AttachToWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kRecordListWorkspaceProtocols) {
                if (!workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                           IID_IOBSERVER)) {
                    workspace->AttachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->AttachObserver(ISubject::kLazyAttachment, this, IID_IDATARCLSTPANEL,
                                  IID_IOBSERVER);
        }
        SwitchDocumentSubject(GetSessionActiveContext());
        ActiveSelectionObserver::AutoAttach();
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->RefreshPanel();
        }
    }

    void AutoDetach() override
    {
        for (const RecordListWidgetAttachment& widget : kRecordListWidgetAttachments) {
            DetachFromWidget(this, widget.mWidget, widget.mProtocol, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kRecordListWorkspaceProtocols) {
                if (workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                          IID_IOBSERVER)) {
                    workspace->DetachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->DetachObserver(ISubject::kLazyAttachment, this, IID_IDATARCLSTPANEL,
                                  IID_IOBSERVER);
        }
        if (GetObservedDocument() != nullptr) {
            DetachFromDocumentSubject();
        }
        ActiveSelectionObserver::AutoDetach();
        mWaitedForOthers = false;
        mFrontDocumentChanged = false;
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->ForgetRecords();
        }
    }

    // The front document's subject is heard for its commands as well (regularly: each command
    // asks only whether the data fields changed).
    void AttachToDocumentSubject(IDocument* document) override
    {
        vlBaseWidgetObserver::AttachToDocumentSubject(document);
        InterfacePtr<ISubject> subject(document, UseDefaultIID());
        if (subject) {
            subject->AttachObserver(ISubject::kRegularAttachment, this,
                                    IID_IDOCUMENTCOMMANDPROTOCOL, IID_IOBSERVER);
        }
    }

    void DetachFromDocumentSubject() override
    {
        InterfacePtr<ISubject> subject(GetObservedDocument(), UseDefaultIID());
        if (subject) {
            subject->DetachObserver(ISubject::kRegularAttachment, this,
                                    IID_IDOCUMENTCOMMANDPROTOCOL, IID_IOBSERVER);
        }
        vlBaseWidgetObserver::DetachFromDocumentSubject();
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData*) override
    {
        if (protocol != IID_IDATARCLSTPANEL) {
            return;
        }
        if (mFrontDocumentChanged) {
            mFrontDocumentChanged = false;
            ShowFrontDocumentData();
        }
        // The first delivery only asks again: the deferred work queued meanwhile (a new front
        // document's selection notice, ...) comes first and may change the records once more,
        // so the list is rebuilt once for all of it.
        if (!mWaitedForOthers) {
            mWaitedForOthers = true;
            subject->Change(kVLRecordListStaleMessage, IID_IDATARCLSTPANEL, this);
            return;
        }
        mWaitedForOthers = false;
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->UpdateRecordList();
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IDataRcLstPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        if (protocol == IID_IDOCUMENTCOMMANDPROTOCOL || protocol == IID_IDOCUMENT) {
            // A command done, undone or redone on the front document.
            panel->FollowDocumentFields();
        } else if (protocol == IID_IACTIVECONTEXT) {
            if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
                SwitchDocumentSubject(GetSessionActiveContext());
                // Done with the deferred updates: documents opened or closed one after another
                // in one command load and check the data once, and documents closed as the
                // panel goes (when the application quits) not at all.
                mFrontDocumentChanged = true;
                panel->InvalidateRecordList();
            }
        } else if (protocol == IID_IVLIGNOREFIELDMAPDATA) {
            if (message == kVLNotDiffFieldChangedMessage ||
                message == kVLNotDiffFileImportedMessage) {
                panel->InvalidateRecordList();
            }
        } else if (protocol == IID_IVLDATADIFF) {
            if (message == kVLDiffTargetChangedMessage) {
                panel->FillFormatList();
            } else if (message == kVLDiffSettingsChangedMessage) {
                panel->InvalidateRecordList();
            }
        } else if (protocol == IID_IVLDATARECORDSETCONTENA) {
            UpdateFromSessionData(*panel, message, changedBy);
        } else if (protocol != IID_ISELECTIONMANAGER && protocol != IID_IDATARCLSTPANEL) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            if (widget) {
                UpdateFromWidget(*panel, widget->GetWidgetID(), message);
            }
        }
    }

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override { (void)QueryPanel(); }
    // A new selection in the document (a frame drawn, moved, bound) lists the same records;
    // the rows are filled again only when the document's data fields changed meanwhile.
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        if (InterfacePtr<IDataRcLstPanel> panel = QueryPanel()) {
            panel->FollowDocumentFields();
        }
    }
    void HandleActiveSelectionChanged() override { (void)QueryPanel(); }

private:
    // The front document's tree of the data becomes current, and the check compares it with
    // that document.
    void ShowFrontDocumentData()
    {
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            data->ReloadData();
        }
        DoAction(kVLDifferenceCheckActionID);
    }

    InterfacePtr<IDataRcLstPanel> QueryPanel() const
    {
        return InterfacePtr<IDataRcLstPanel>(this, UseDefaultIID());
    }
    InterfacePtr<ISubject> QueryPanelSubject() const
    {
        return InterfacePtr<ISubject>(this, UseDefaultIID());
    }

    void UpdateFromSessionData(IDataRcLstPanel& panel, ClassID message, ChangedBy changedBy)
    {
        if (message == kVLDataFolderChangedMessage) {
            panel.FillDataFileList();
        } else if (message == kVLDataFileChangedMessage) {
            // The records the list holds may have gone with the old data.
            panel.ForgetRecords();
            panel.InvalidateRecordList();
            FileChanged(panel);
        } else if (message == kVLFormatSelectedMessage) {
            panel.CheckAllFilterBoxes();
            panel.InvalidateRecordList();
        } else if (message == kVLDataReloadedMessage) {
            panel.ForgetRecords();
            panel.InvalidateRecordList();
            panel.FillFormatList();
        } else if (message == kVLIgnoreDataChangedMessage) {
            // Marks decide which records are listed only when the filter looks at them;
            // otherwise the same records stay and only their rows show the new marks.
            InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
            const RecordFilter filter = data ? data->GetFilter() : RecordFilter();
            if (filter.passIgnoreMark == filter.dropIgnoreMark) {
                // Only the rows of the records whose marks changed, when those are known.
                InterfacePtr<IvlIgnoreDataUtils> utils(changedBy.GetObject(), UseDefaultIID());
                std::vector<std::string> keys;
                if (utils && utils->GetLastChangedRecordKeys(keys)) {
                    panel.InvalidateRecordRowsOf(keys);
                } else {
                    panel.InvalidateRecordRows();
                }
            } else {
                panel.InvalidateRecordList();
            }
        } else if (message == kVLRecordFilterChangedMessage || message == kVLDataProcessedMessage ||
                   message == kVLSortChangedMessage) {
            panel.InvalidateRecordList();
        } else if (message == kVLRecordSelectionChangedMessage) {
            // The same records stay listed (the tree highlights its selected rows itself), but
            // the rows show the document's data fields as they are now.
            panel.InvalidateRecordRows();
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
        // The list shows the session's file without choosing it again: a choice would tell a
        // failed load a second time (and a script's load, which says so itself, once more).
        SelectDropDownItem(this, kVLRcLstDataFileWidgetID, data->GetDataFileIndex(),
                           /*invalidate=*/kTrue, /*notify=*/kFalse);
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
            panel.InvalidateRecordList();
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
            for (const RecordListButtonAction& button : kRecordListButtonActions) {
                if (button.mWidget == widget) {
                    DoAction(button.mAction);
                    return;
                }
            }
        }
    }

    // Whether the stale list's deferred update was put back once behind the work queued before.
    bool mWaitedForOthers = false;
    // Whether another document came to the front since the last deferred update.
    bool mFrontDocumentChanged = false;
};

CREATE_PMINTERFACE(DataRcLstPanelWidgetObserver, kDataRcLstPanelWidgetObserverImpl);
