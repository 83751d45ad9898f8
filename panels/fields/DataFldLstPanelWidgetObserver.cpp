#include "binding/VLDocumentHelpers.h"
#include "binding/VLFactoryList.h"
#include "config/IVLIgnoreFieldMapData.h"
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
#include "panels/bases/vlBaseWidgetObserver.h"
#include "panels/fields/DataFieldTree.h"
#include "reports/IVLDataDiff.h"

namespace {

// The panel's buttons and the action each press runs.
struct ButtonAction {
    WidgetID mWidget;
    ActionID mAction;
};
const ButtonAction kButtonActions[] = {
    {kVLDtFldLstApplyButtonWidgetID, kVLApplyDataFieldsActionID},
    {kVLDtFldLstUpdateButtonWidgetID, kVLUpdateDataFieldValuesActionID},
    {kVLDtFldLstNextPlaceButtonWidgetID, kVLSelectNextFieldPlaceActionID},
    {kVLDtFldLstShowSelectionButtonWidgetID, kVLShowSelectionDataActionID},
    {kVLDtFldLstToggleIgnoreButtonWidgetID, kVLToggleFieldIgnoreActionID},
};

// The workspace protocols the panel listens to, in attaching order.
const PMIID kWorkspaceProtocols[] = {
    IID_IVLDATARECORDSETCONTENA,
    IID_IVLIGNOREFIELDMAPDATA,
    IID_IVLDATADIFF,
};

InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

}  // namespace

// The data field list panel's observer. While the panel shows it hears its five buttons, the
// session data, the not-difference map and the difference model on the workspace, the front
// document (it follows the active context's document) and the layout selection; every change
// of data rebuilds the list, a change of the layout selection too (its marks and colours
// depend on the document). Hidden, it hears nothing, so the list's model forgets its record:
// its objects belong to data that may go while the panel cannot hear it.
class DataFldLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit DataFldLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        for (const ButtonAction& button : kButtonActions) {
            AttachToWidget(this, button.mWidget, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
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
        ISession* session = GetExecutionContextSession();
        SwitchDocumentSubject(session ? session->GetActiveContext() : nullptr);
        ActiveSelectionObserver::AutoAttach();
        RebuildDataFieldList(this);
    }

    void AutoDetach() override
    {
        for (const ButtonAction& button : kButtonActions) {
            DetachFromWidget(this, button.mWidget, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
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
        if (GetObservedDocument() != nullptr) {
            DetachFromDocumentSubject();
        }
        ActiveSelectionObserver::AutoDetach();
        ForgetDataFieldList(this);
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        CObserver::LazyUpdate(subject, protocol, data);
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
                RebuildDataFieldList(this);
            }
        } else if (protocol == IID_IVLDATARECORDSETCONTENA) {
            RebuildDataFieldList(this);
        } else if (protocol == IID_IVLDATADIFF) {
            if (message == kVLDiffTargetChangedMessage ||
                message == kVLDiffSettingsChangedMessage) {
                RebuildDataFieldList(this);
            }
        } else if (protocol != IID_ISELECTIONMANAGER && message == kTurnedOnMessage) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            for (const ButtonAction& button : kButtonActions) {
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
        RebuildDataFieldList(this);
    }
    void HandleActiveSelectionChanged() override {}
};

CREATE_PMINTERFACE(DataFldLstPanelWidgetObserver, kDataFldLstPanelWidgetObserverImpl);
