#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IVLDataDiff.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocument.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/fields/DataFieldTree.h"

namespace {

// The panel's buttons and the action each press runs.
struct FieldListButtonAction {
    WidgetID mWidget;
    ActionID mAction;
};
const FieldListButtonAction kFieldListButtonActions[] = {
    {kVLDtFldLstApplyButtonWidgetID, kVLApplyDataFieldsActionID},
    {kVLDtFldLstUpdateButtonWidgetID, kVLUpdateDataFieldValuesActionID},
    {kVLDtFldLstNextPlaceButtonWidgetID, kVLSelectNextFieldPlaceActionID},
    {kVLDtFldLstShowSelectionButtonWidgetID, kVLShowSelectionDataActionID},
    {kVLDtFldLstToggleIgnoreButtonWidgetID, kVLToggleFieldIgnoreActionID},
};

// The workspace protocols the panel listens to, in attaching order.
const PMIID kFieldListWorkspaceProtocols[] = {
    IID_IVLDATARECORDSETCONTENA,
    IID_IVLIGNOREFIELDMAPDATA,
    IID_IVLDATADIFF,
};

// Whether a change of the session data leaves every data object where it was (another choice
// of records, filter or order); after any other the objects the list shows may go.
bool keepsDataObjects(ClassID message)
{
    return message == kVLRecordSelectionChangedMessage ||
           message == kVLRecordFilterChangedMessage || message == kVLSortChangedMessage;
}

InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

}  // namespace

// The data field list panel's observer. While the panel shows it hears its five buttons, the
// session data, the not-difference map and the difference model on the workspace, the front
// document (it follows the active context's document) and the layout selection; every change
// of data makes the list out of date, a change of the layout selection too while the list shows
// a record (its marks and colours depend on the document; a list without a record has none). Hidden, it hears nothing, so the list's model forgets its record:
// its objects belong to data that may go while the panel cannot hear it.
//
// A change only marks the list out of date (its model forgets the record at once when the data
// objects may go); the
// observer also hears the panel's own subject lazily, and rebuilds the list once when the host
// delivers the deferred updates, however many changes came before.
class DataFldLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit DataFldLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        for (const FieldListButtonAction& button : kFieldListButtonActions) {
            AttachToWidget(this, button.mWidget, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kFieldListWorkspaceProtocols) {
                if (!workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                           IID_IOBSERVER)) {
                    workspace->AttachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        ISession* session = GetExecutionContextSession();
        SwitchDocumentSubject(session ? session->GetActiveContext() : nullptr);
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->AttachObserver(ISubject::kLazyAttachment, this, IID_IDATAFIELDLISTVIEWDATAMODEL,
                                  IID_IOBSERVER);
        }
        ActiveSelectionObserver::AutoAttach();
        RebuildDataFieldList(this);
    }

    void AutoDetach() override
    {
        for (const FieldListButtonAction& button : kFieldListButtonActions) {
            DetachFromWidget(this, button.mWidget, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        if (InterfacePtr<ISubject> workspace = queryWorkspaceSubject()) {
            for (PMIID protocol : kFieldListWorkspaceProtocols) {
                if (workspace->IsAttached(ISubject::kBothAttachments, this, protocol,
                                          IID_IOBSERVER)) {
                    workspace->DetachObserver(ISubject::kBothAttachments, this, protocol,
                                              IID_IOBSERVER);
                }
            }
        }
        if (GetObservedDocument() != nullptr) {
            DetachFromDocumentSubject();
        }
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->DetachObserver(ISubject::kLazyAttachment, this, IID_IDATAFIELDLISTVIEWDATAMODEL,
                                  IID_IOBSERVER);
        }
        ActiveSelectionObserver::AutoDetach();
        mWaitedForOthers = false;
        ForgetDataFieldList(this);
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        if (protocol != IID_IDATAFIELDLISTVIEWDATAMODEL) {
            CObserver::LazyUpdate(subject, protocol, data);
            return;
        }
        // The first delivery only asks again: the deferred work queued meanwhile (the record
        // list's rebuild, a selection notice, ...) comes first and may change the list once
        // more, so the list is rebuilt once for all of it.
        if (!mWaitedForOthers) {
            mWaitedForOthers = true;
            subject->Change(kVLDataFieldListStaleMessage, IID_IDATAFIELDLISTVIEWDATAMODEL, this);
            return;
        }
        mWaitedForOthers = false;
        UpdateDataFieldList(this);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        if (protocol == IID_IACTIVECONTEXT) {
            if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
                InterfacePtr<IActiveContext> context(subject, UseDefaultIID());
                ISession* session = GetExecutionContextSession();
                SwitchDocumentSubject(context   ? context.get()
                                      : session ? session->GetActiveContext()
                                                : nullptr);
            }
        } else if (protocol == IID_IVLIGNOREFIELDMAPDATA) {
            if (message == kVLNotDiffFieldChangedMessage ||
                message == kVLNotDiffFileImportedMessage) {
                InvalidateDataFieldList(this, /*forgetRecord=*/false);
            }
        } else if (protocol == IID_IVLDATARECORDSETCONTENA) {
            InvalidateDataFieldList(this, !keepsDataObjects(message));
        } else if (protocol == IID_IVLDATADIFF) {
            if (message == kVLDiffTargetChangedMessage ||
                message == kVLDiffSettingsChangedMessage) {
                InvalidateDataFieldList(this, /*forgetRecord=*/true);
            }
        } else if (protocol != IID_ISELECTIONMANAGER && message == kTurnedOnMessage) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            for (const FieldListButtonAction& button : kFieldListButtonActions) {
                if (widget && button.mWidget == widget->GetWidgetID()) {
                    DoAction(button.mAction);
                    return;
                }
            }
        }
    }

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override {}
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        InvalidateDataFieldMarks(this);
    }
    void HandleActiveSelectionChanged() override {}

private:
    InterfacePtr<ISubject> QueryPanelSubject() const
    {
        return InterfacePtr<ISubject>(this, UseDefaultIID());
    }

    // Whether the stale list's deferred update was put back once behind the work queued before.
    bool mWaitedForOthers = false;
};

CREATE_PMINTERFACE(DataFldLstPanelWidgetObserver, kDataFldLstPanelWidgetObserverImpl);
