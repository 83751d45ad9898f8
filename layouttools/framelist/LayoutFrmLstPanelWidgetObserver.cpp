/*
 * Routes the frame list panel's notifications to the ILayoutFrmLstPanel on the same boss.
 * AutoAttach and AutoDetach pair up the attachments to the widgets in kWidgetAttachments, to the
 * active context and to the front document. Update then sends button presses, row selections,
 * document changes and switches of front document to the panel's operations, while LazyUpdate
 * rebuilds the list on deferred active-context changes.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/framelist/ILayoutFrmLstPanel.h"

namespace {

// A widget and the protocol its subject is attached for; AutoAttach and AutoDetach walk the same
// table, so each attachment made is also undone.
struct WidgetAttachment {
    WidgetID mWidget;
    PMIID mProtocol;
};

// The panel's widgets and the protocol each is observed for, in attaching order.
const WidgetAttachment kWidgetAttachments[] = {
    {kVLLayoutFrmApplyButtonWidgetID, IID_IBOOLEANCONTROLDATA},
    {kVLLayoutFrmShowHideButtonWidgetID, IID_IBOOLEANCONTROLDATA},
    {kVLLayoutFrmTreeWidgetID, IID_ITREEVIEWCONTROLLER},
};

}  // namespace

// The layout frame list panel's widget observer. While the panel shows it hears its two
// buttons and its list, the active context (a new front document) and the front document's own
// changes, each of which rebuilds the list. Its own rebuilds set the list's selection with
// notification, which comes back here as a row selection and selects the frame in the layout.
class LayoutFrmLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit LayoutFrmLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_ILAYOUTFRMLSTPANELOBSERVER)
    {}

    void AutoAttach() override
    {
        // The list is rebuilt before the widgets are attached, so the row selection this first
        // rebuild makes is not heard here.
        if (InterfacePtr<ILayoutFrmLstPanel> panel = QueryPanel()) {
            panel->Refresh();
        }
        for (const WidgetAttachment& widget : kWidgetAttachments) {
            AttachToWidget(this, widget.mWidget, widget.mProtocol, GetAttachIID());
        }
        IActiveContext* context = ActiveContext();
        if (InterfacePtr<ISubject> subject{context, UseDefaultIID()}) {
            // The IsAttached check keeps a repeated AutoAttach from attaching to the active
            // context twice.
            if (!subject->IsAttached(ISubject::kRegularAttachment, this, IID_IACTIVECONTEXT,
                                     GetAttachIID())) {
                subject->AttachObserver(ISubject::kRegularAttachment, this, IID_IACTIVECONTEXT,
                                        GetAttachIID());
            }
        }
        // Hands the context to SwitchDocumentSubject, the source of the IID_IDOCUMENT
        // notifications that Update handles.
        SwitchDocumentSubject(context);
    }

    void AutoDetach() override
    {
        for (const WidgetAttachment& widget : kWidgetAttachments) {
            DetachFromWidget(this, widget.mWidget, widget.mProtocol, GetAttachIID());
        }
        if (InterfacePtr<ISubject> subject{ActiveContext(), UseDefaultIID()}) {
            if (subject->IsAttached(ISubject::kRegularAttachment, this, IID_IACTIVECONTEXT,
                                    GetAttachIID())) {
                subject->DetachObserver(ISubject::kRegularAttachment, this, IID_IACTIVECONTEXT,
                                        GetAttachIID());
            }
        }
        // The document is detached only when one is observed; with no front document there is
        // nothing to detach.
        if (GetObservedDocument() != nullptr) {
            DetachFromDocumentSubject();
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        InterfacePtr<ILayoutFrmLstPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        if (protocol == IID_IDOCUMENT) {
            panel->UpdateList();
            return;
        }
        if (protocol == IID_IACTIVECONTEXT) {
            // Only a change of the context's document matters here: the document observation moves
            // to the new front document before the list is rebuilt from it.
            if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
                InterfacePtr<IActiveContext> context(subject, UseDefaultIID());
                SwitchDocumentSubject(context);
                panel->UpdateList();
            }
            return;
        }
        // The remaining notifications come from the attached widgets, and each action needs both
        // the right message and the right widget ID, so for example turning a button off does
        // nothing.
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        const WidgetID widgetID = widget->GetWidgetID();
        if (message == kTurnedOnMessage && widgetID == kVLLayoutFrmApplyButtonWidgetID) {
            panel->ApplyFrameEdits();
        } else if (message == kTurnedOnMessage && widgetID == kVLLayoutFrmShowHideButtonWidgetID) {
            panel->ToggleLayerVisibility();
        } else if (message == kTreeSelectionChangedMessage &&
                   widgetID == kVLLayoutFrmTreeWidgetID) {
            panel->SelectFrameInLayout();
        }
    }

    void LazyUpdate(ISubject*, PMIID protocol, const LazyNotificationData*) override
    {
        // Only deferred active-context notifications rebuild the list; all others are ignored.
        if (protocol != IID_IACTIVECONTEXT) {
            return;
        }
        if (InterfacePtr<ILayoutFrmLstPanel> panel = QueryPanel()) {
            panel->UpdateList();
        }
    }

private:
    InterfacePtr<ILayoutFrmLstPanel> QueryPanel() const
    {
        // The panel interface sits on the same boss as this observer, so it is queried from this
        // object.
        return InterfacePtr<ILayoutFrmLstPanel>(this, UseDefaultIID());
    }
    static IActiveContext* ActiveContext()
    {
        ISession* session = GetExecutionContextSession();
        return session ? session->GetActiveContext() : nullptr;
    }
};

CREATE_PMINTERFACE(LayoutFrmLstPanelWidgetObserver, kLayoutFrmLstPanelWidgetObserverImpl);
