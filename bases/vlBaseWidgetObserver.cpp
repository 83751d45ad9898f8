/*
 * Gives panel observers static helpers that find widgets by ID under an owner's IPanelControlData,
 * read or change them, attach observers to widget subjects and perform actions.
 * vlBaseWidgetObserver adds tracking of one document's subject. SwitchDocumentSubject compares the
 * context's document with mObservedDocument, then calls DetachFromDocumentSubject and
 * AttachToDocumentSubject. Those two use the same attachment kind, protocol list and attach IID,
 * so each detach undoes an attach.
 */
#include "bases/vlBaseWidgetObserver.h"

#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/ui/actions/IActionComponent.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/IWidgetUtils.h"
#include "resources/VLID.h"

// The protocols a front-document observer listens to on the document, in attaching order.
static const PMIID kDocumentProtocols[] = {
    IID_IDOCUMENT,
    IID_IVLOVERSETOPTIONITEMLIST,
    IID_IVLTMPLFMTDEFDATA,
};

IControlView* CvlBaseWidgetObserver::FindWidget(const IPMUnknown* owner, WidgetID widgetID)
{
    InterfacePtr<IPanelControlData> panel(owner, UseDefaultIID());
    return panel ? panel->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
}

// Finds the widget's ISubject through the widget utilities, searching from start or else from
// owner; the result is empty when the utilities or owner are missing, even if start is given.
static InterfacePtr<ISubject> queryWidgetSubject(IPMUnknown* owner, WidgetID widgetID,
                                                 IPMUnknown* start)
{
    InterfacePtr<IWidgetUtils> utils(UtilsBoss::QueryUtils<IWidgetUtils>());
    if (!utils || !owner) {
        return InterfacePtr<ISubject>();
    }
    // QueryRelatedWidget is asked for IID_ISUBJECT, so the interface it returns is cast to
    // ISubject.
    return InterfacePtr<ISubject>(static_cast<ISubject*>(
        utils->QueryRelatedWidget(start ? start : owner, widgetID, IID_ISUBJECT)));
}

void CvlBaseWidgetObserver::AttachToWidget(IPMUnknown* owner, WidgetID widgetID, PMIID protocol,
                                           PMIID observerIID, IPMUnknown* start)
{
    InterfacePtr<ISubject> subject = queryWidgetSubject(owner, widgetID, start);
    // The observer is the owner's interface of observerIID, and the same IID goes to
    // AttachObserver, so DetachFromWidget must be given the same IID to undo it.
    InterfacePtr<IObserver> observer(owner, observerIID);
    if (subject && observer) {
        subject->AttachObserver(observer, protocol, observerIID);
    }
}

void CvlBaseWidgetObserver::DetachFromWidget(IPMUnknown* owner, WidgetID widgetID, PMIID protocol,
                                             PMIID observerIID, IPMUnknown* start)
{
    InterfacePtr<ISubject> subject = queryWidgetSubject(owner, widgetID, start);
    InterfacePtr<IObserver> observer(owner, observerIID);
    if (subject && observer) {
        subject->DetachObserver(observer, protocol, observerIID);
    }
}

int32 CvlBaseWidgetObserver::GetDropDownSelection(const IPMUnknown* owner, WidgetID widgetID)
{
    IControlView* widget = FindWidget(owner, widgetID);
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    InterfacePtr<IDropDownListController> controller(widget, UseDefaultIID());
    // Both the string list data and the drop-down controller must be present; a widget with only
    // one of them answers -1.
    return list && controller ? controller->GetSelected() : -1;
}

void CvlBaseWidgetObserver::SelectDropDownItem(const IPMUnknown* owner, WidgetID widgetID,
                                               int32 index, bool16 invalidate, bool16 notify)
{
    IControlView* widget = FindWidget(owner, widgetID);
    InterfacePtr<IStringListControlData> list(widget, UseDefaultIID());
    InterfacePtr<IDropDownListController> controller(widget, UseDefaultIID());
    if (!list || !controller) {
        return;
    }
    // Example with a three-item list: -1 deselects, 2 selects the last item, and 3 is ignored.
    if (index < 0) {
        controller->Deselect(invalidate, notify);
    } else if (index < list->Length()) {
        controller->Select(index, invalidate, notify);
    }
}

ITriStateControlData::TriState
CvlBaseWidgetObserver::GetTriStateControlData(const IPMUnknown* owner, WidgetID widgetID)
{
    InterfacePtr<ITriStateControlData> state(FindWidget(owner, widgetID), UseDefaultIID());
    return state ? state->GetState() : ITriStateControlData::kUnselected;
}

void CvlBaseWidgetObserver::SetTriStateControlData(const IPMUnknown* owner, WidgetID widgetID,
                                                   ITriStateControlData::TriState state,
                                                   bool16 invalidate, bool16 notify)
{
    InterfacePtr<ITriStateControlData> data(FindWidget(owner, widgetID), UseDefaultIID());
    if (data) {
        data->SetState(state, invalidate, notify);
    }
}

bool16 CvlBaseWidgetObserver::IsWidgetEnabled(const IPMUnknown* owner, WidgetID widgetID)
{
    IControlView* widget = FindWidget(owner, widgetID);
    return widget ? widget->IsEnabled() : kFalse;
}

void CvlBaseWidgetObserver::EnableWidget(const IPMUnknown* owner, WidgetID widgetID, bool16 enable)
{
    IControlView* widget = FindWidget(owner, widgetID);
    if (!widget) {
        return;
    }
    // Enabling also covers the children and invalidates; disabling invalidates and leaves any
    // check state as it is.
    if (enable) {
        widget->Enable(kTrue, kTrue);
    } else {
        widget->Disable(kTrue);
    }
}

void CvlBaseWidgetObserver::DoAction(ActionID action)
{
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    if (!actions) {
        return;
    }
    InterfacePtr<IActionComponent> component(actions->QueryActionComponent(action));
    if (component) {
        // The session is non-null here, because the action manager could only be found through its
        // application.
        component->DoAction(session->GetActiveContext(), action, kInvalidMousePoint, nullptr);
    }
}

// Defaulted: it does not detach from the observed document.
vlBaseWidgetObserver::~vlBaseWidgetObserver() = default;

void vlBaseWidgetObserver::SwitchDocumentSubject(IActiveContext* context)
{
    // A null context counts as no document, so the observer detaches and attaches nothing.
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    // Pointer equality: the same document keeps its attachments untouched.
    if (document == mObservedDocument) {
        return;
    }
    if (mObservedDocument) {
        DetachFromDocumentSubject();
    }
    if (document) {
        AttachToDocumentSubject(document);
    }
}

void vlBaseWidgetObserver::AttachToDocumentSubject(IDocument* document)
{
    if (!document) {
        return;
    }
    InterfacePtr<ISubject> subject(document, UseDefaultIID());
    if (subject) {
        for (PMIID protocol : kDocumentProtocols) {
            // Attaches with kBothAttachments for each of the three protocols, under this
            // observer's attach IID.
            subject->AttachObserver(ISubject::kBothAttachments, this, protocol, GetAttachIID());
        }
    }
    // The document is remembered even when it has no subject; DetachFromDocumentSubject then finds
    // no subject and only clears it. SwitchDocumentSubject detaches before calling this, while a
    // direct call replaces the remembered document without detaching from it.
    mObservedDocument = document;
}

void vlBaseWidgetObserver::DetachFromDocumentSubject()
{
    if (!mObservedDocument) {
        return;
    }
    InterfacePtr<ISubject> subject(mObservedDocument, UseDefaultIID());
    if (subject) {
        for (PMIID protocol : kDocumentProtocols) {
            subject->DetachObserver(ISubject::kBothAttachments, this, protocol, GetAttachIID());
        }
    }
    // Cleared even without a subject, so a later switch to any document attaches afresh.
    mObservedDocument = nullptr;
}
