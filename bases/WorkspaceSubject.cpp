/*
 * Attaches and detaches an observer on the session workspace's ISubject, checking IsAttached first
 * so that each call matches exactly one real attachment.
 */
#include "bases/WorkspaceSubject.h"

#include "common/VLDocumentHelpers.h"
#include "host/core/notification/IObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"

static InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

void AttachToWorkspaceSubject(IObserver* observer, PMIID protocol)
{
    InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
    // The observer is read only when it is non-null; with a null observer nothing below runs.
    const PMIID attachIID = observer ? observer->GetAttachIID() : PMIID();
    if (workspace && observer &&
        !workspace->IsAttached(ISubject::kRegularAttachment, observer, protocol, attachIID)) {
        workspace->AttachObserver(ISubject::kRegularAttachment, observer, protocol, attachIID);
    }
}

void DetachFromWorkspaceSubject(IObserver* observer, PMIID protocol)
{
    InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
    const PMIID attachIID = observer ? observer->GetAttachIID() : PMIID();
    // Detaching uses the same kind, protocol and attach IID as attaching, so the matching
    // attachment is found.
    if (workspace && observer &&
        workspace->IsAttached(ISubject::kRegularAttachment, observer, protocol, attachIID)) {
        workspace->DetachObserver(ISubject::kRegularAttachment, observer, protocol, attachIID);
    }
}
