#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/notification/ChangedBy.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IObserver;

// The broadcaster of a boss (workspace, document, active context, widget, ...). Observers
// attach per protocol with the IID under which their boss answers IObserver, in one of three
// kinds: regular (Update, synchronous), lazy (LazyUpdate, deferred) or both. Attaching the same
// (observer, protocol, IID) again adds nothing but may widen the kind.
//
// Change delivers synchronously, in attach order, over a snapshot of the attachments taken
// when it starts: an observer detached meanwhile is skipped, one attached meanwhile waits for
// the next broadcast, and an observer whose boss was destroyed or deleted is never called.
// Observers may re-enter (broadcast, process commands, attach and detach). Lazy observers get
// one LazyUpdate per protocol with every message since their last one, when the outermost host
// call returns or at Idle. Disabled observers hear nothing.
class ISubject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISUBJECT;

    enum AttachmentKind : int32 {
        kRegularAttachment = 0,
        kLazyAttachment = 1,
        kBothAttachments = 2,
    };

    virtual void AttachObserver(IObserver* observer, PMIID protocol,
                                PMIID attachIID = IID_IOBSERVER) = 0;
    virtual void AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                                PMIID attachIID = IID_IOBSERVER) = 0;
    virtual void DetachObserver(IObserver* observer, PMIID protocol,
                                PMIID attachIID = IID_IOBSERVER) = 0;
    virtual void DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                                PMIID attachIID = IID_IOBSERVER) = 0;
    virtual bool16 IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol,
                              PMIID attachIID = IID_IOBSERVER) = 0;

    virtual void Change(ClassID message, PMIID protocol, ChangedBy changedBy = ChangedBy(),
                        void* data = nullptr) = 0;

    // The number of attachments for a protocol (of any kind).
    virtual int32 CountAttachments(PMIID protocol) const = 0;
};
