/*
 * Lets an observer follow the session's active selection. Attaching subscribes it, under its
 * attach IID, to the active context and to that context's selection subject. Update turns each
 * selection-changed broadcast into three handler calls that derived observers override. Both
 * lookups go through the session fetched at call time, so attach and detach each reach whatever
 * context is active at that moment.
 */
#include "host/ui/palettes/ActiveSelectionObserver.h"

#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/selection/ISelectionManager.h"

// Null when the execution context has no session; otherwise whatever the session answers.
static IActiveContext* activeContext()
{
    ISession* session = GetExecutionContextSession();
    return session ? session->GetActiveContext() : nullptr;
}

// Empty pointer when there is no active context or when its selection does not expose ISubject
// through the default IID.
static InterfacePtr<ISubject> selectionSubject()
{
    IActiveContext* context = activeContext();
    return InterfacePtr<ISubject>(context ? context->GetContextSelection() : nullptr,
                                  UseDefaultIID());
}

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID)
    : CObserver(boss, attachIID)
{}

ActiveSelectionObserver::~ActiveSelectionObserver() = default;

void ActiveSelectionObserver::Update(ClassID message, ISubject* subject, PMIID protocol,
                                     ChangedBy changedBy)
{
    // Both conditions must hold, so a change on the active-context protocol falls through here
    // untouched and is left to the derived observer.
    if (protocol != IID_ISELECTIONMANAGER || message != kSelectionChangedMessage) {
        return;
    }
    InterfacePtr<ISelectionManager> manager(subject, UseDefaultIID());
    // Lives on the stack, so a handler may use the pointer it gets only during its call.
    const ISelectionMessage selectionMessage(manager.get(), message);
    HandleSelectionChanged(&selectionMessage);
    HandleSelectionUpdate(message, subject, protocol, changedBy);
    HandleActiveSelectionChanged();
}

void ActiveSelectionObserver::AutoAttach()
{
    AttachToActiveSelection();
}

void ActiveSelectionObserver::AutoDetach()
{
    DetachFromActiveSelection();
}

void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}

void ActiveSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {}

void ActiveSelectionObserver::HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) {}

void ActiveSelectionObserver::AttachToSelectionSubject()
{
    if (InterfacePtr<ISubject> subject = selectionSubject()) {
        subject->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
    }
}

void ActiveSelectionObserver::DetachFromSelectionSubject()
{
    if (InterfacePtr<ISubject> subject = selectionSubject()) {
        subject->DetachObserver(ISubject::kRegularAttachment, this, IID_ISELECTIONMANAGER,
                                GetAttachIID());
    }
}

// The context is attached before the selection subject, and detaching follows the same order.
void ActiveSelectionObserver::AttachToActiveSelection()
{
    InterfacePtr<ISubject> context(activeContext(), UseDefaultIID());
    if (context) {
        context->AttachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
    }
    AttachToSelectionSubject();
}

void ActiveSelectionObserver::DetachFromActiveSelection()
{
    InterfacePtr<ISubject> context(activeContext(), UseDefaultIID());
    if (context) {
        context->DetachObserver(ISubject::kRegularAttachment, this, IID_IACTIVECONTEXT,
                                GetAttachIID());
    }
    DetachFromSelectionSubject();
}

void ActiveSelectionObserver::HandleActiveSelectionChanged() {}
