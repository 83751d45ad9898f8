/*
 * Implements the subject as a list of attachments, one per observer boss, protocol and attach IID,
 * each with its own serial and a regular and a lazy flag. Attaching again widens the flags,
 * detaching narrows them, and the entry goes once neither is left. Change takes the serials of the
 * protocol's entries, then looks each up again before calling, so entries detached meanwhile are
 * skipped. For lazy entries it adds the message to mPendingLazy and posts a deferred task that
 * calls DeliverLazy, which hands over and clears that serial's messages.
 */
#include "host/core/notification/Subject.h"

#include "host/core/notification/IObserver.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"

#include <algorithm>
#include <cstddef>

namespace host {

// kBothAttachments counts as regular here and as lazy in WantsLazy, so it is the widest kind.
static bool WantsRegular(ISubject::AttachmentKind kind)
{
    return kind == ISubject::kRegularAttachment || kind == ISubject::kBothAttachments;
}

static bool WantsLazy(ISubject::AttachmentKind kind)
{
    return kind == ISubject::kLazyAttachment || kind == ISubject::kBothAttachments;
}

// mSerial stays 0 when there is no current object model; it is half of the key of this subject's
// deferred tasks.
Subject::Subject(IPMUnknown* boss) : CPMUnknown<ISubject>(boss), mSerial(0)
{
    if (ObjectModel* model = ObjectModel::Current()) {
        mSerial = model->NextSerial();
    }
}

void Subject::AttachObserver(IObserver* observer, PMIID protocol, PMIID attachIID)
{
    AttachObserver(kRegularAttachment, observer, protocol, attachIID);
}

void Subject::AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                             PMIID attachIID)
{
    // The entry keeps the observer's boss handle, not the pointer, so a destroyed boss later
    // resolves to null instead of a dangling object.
    Boss* boss = Boss::FromInterface(observer);
    if (!boss) {
        return;
    }
    // Re-attaching only widens: an entry with only the regular flag, attached again as
    // kLazyAttachment, ends up with both flags.
    if (Attachment* known = Find(observer, protocol, attachIID)) {
        known->mRegular = known->mRegular || WantsRegular(kind);
        known->mLazy = known->mLazy || WantsLazy(kind);
        return;
    }
    // Serials start at 1 and only grow, so a serial held by a snapshot or a deferred task never
    // matches a newer attachment.
    mAttachments.push_back({++mNextAttachment, boss->GetHandle(), protocol, attachIID,
                            WantsRegular(kind), WantsLazy(kind)});
}

void Subject::DetachObserver(IObserver* observer, PMIID protocol, PMIID attachIID)
{
    DetachObserver(kBothAttachments, observer, protocol, attachIID);
}

void Subject::DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                             PMIID attachIID)
{
    Attachment* known = Find(observer, protocol, attachIID);
    if (!known) {
        return;
    }
    // Detaching kLazyAttachment from an entry with both flags keeps the entry and its regular
    // flag, and drops only the lazy flag and its queued messages.
    known->mRegular = known->mRegular && !WantsRegular(kind);
    known->mLazy = known->mLazy && !WantsLazy(kind);
    if (!known->mLazy) {
        mPendingLazy.erase(known->mSerial);
    }
    if (!known->mRegular && !known->mLazy) {
        const uint64 serial = known->mSerial;
        mAttachments.erase(
            std::remove_if(mAttachments.begin(), mAttachments.end(),
                           [serial](const Attachment& a) { return a.mSerial == serial; }),
            mAttachments.end());
    }
}

bool16 Subject::IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol,
                           PMIID attachIID)
{
    const Attachment* known = Find(observer, protocol, attachIID);
    if (!known) {
        return kFalse;
    }
    // True only if every kind asked for is held; kBothAttachments needs both flags.
    const bool covered =
        (!WantsRegular(kind) || known->mRegular) && (!WantsLazy(kind) || known->mLazy);
    return covered ? kTrue : kFalse;
}

void Subject::Change(ClassID message, PMIID protocol, ChangedBy changedBy, void* /*data*/)
{
    // Observers may release the last other reference to this boss while it broadcasts.
    InterfacePtr<IPMUnknown> keepAlive(mBoss, IID_IPMUNKNOWN);
    // The observers attached now, by serial: those attached during the broadcast hear the next
    // one. A subject has a few observers of a protocol, and every command broadcasts: the
    // serials are kept on the stack unless there are many.
    constexpr std::size_t kSerialsOnStack = 16;
    uint64 onStack[kSerialsOnStack];
    std::vector<uint64> many;
    uint64* serials = onStack;
    // The size test counts attachments of every protocol, so the buffer always has room for all
    // matching serials.
    if (mAttachments.size() > kSerialsOnStack) {
        many.resize(mAttachments.size());
        serials = many.data();
    }
    std::size_t count = 0;
    for (const Attachment& attachment : mAttachments) {
        if (attachment.mProtocol == protocol) {
            serials[count++] = attachment.mSerial;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Each entry is looked up again by serial because an earlier observer's Update may have
        // detached it, or changed the vector by attaching.
        const Attachment* attachment = FindBySerial(serials[i]);
        if (!attachment) {
            continue;
        }
        // The handle gives null once the observer's boss is gone, so such an observer is skipped.
        InterfacePtr<IObserver> observer(attachment->mObserver.Get(), attachment->mAttachIID);
        if (!observer || !observer->IsEnabled()) {
            continue;
        }
        // The lazy message is queued before Update runs.
        if (attachment->mLazy) {
            QueueLazy(*attachment, message);
        }
        if (attachment->mRegular) {
            observer->Update(message, this, protocol, changedBy);
        }
    }
}

int32 Subject::CountAttachments(PMIID protocol) const
{
    // Counts entries of any kind.
    return static_cast<int32>(
        std::count_if(mAttachments.begin(), mAttachments.end(),
                      [protocol](const Attachment& a) { return a.mProtocol == protocol; }));
}

Subject::Attachment* Subject::Find(IObserver* observer, PMIID protocol, PMIID attachIID)
{
    const Boss* boss = Boss::FromInterface(observer);
    if (!boss) {
        return nullptr;
    }
    const BossHandle handle = boss->GetHandle();
    for (Attachment& attachment : mAttachments) {
        if (attachment.mObserver == handle && attachment.mProtocol == protocol &&
            attachment.mAttachIID == attachIID) {
            return &attachment;
        }
    }
    return nullptr;
}

Subject::Attachment* Subject::FindBySerial(uint64 serial)
{
    for (Attachment& attachment : mAttachments) {
        if (attachment.mSerial == serial) {
            return &attachment;
        }
    }
    return nullptr;
}

void Subject::QueueLazy(const Attachment& attachment, ClassID message)
{
    // With no current object model nothing is queued, and lazy observers never hear this message.
    ObjectModel* model = ObjectModel::Current();
    if (!model) {
        return;
    }
    mPendingLazy[attachment.mSerial].Add(message);
    const Boss* self = Boss::FromInterface(mBoss);
    if (!self) {
        return;
    }
    // The task checks that this subject's boss still lives before it touches this object.
    const BossHandle selfHandle = self->GetHandle();
    const uint64 serial = attachment.mSerial;
    // One task is posted per message; the first one to run takes every message gathered for the
    // serial, and the later ones find nothing and return.
    model->GetDeferredQueue().Post({mSerial, serial}, [this, selfHandle, serial]() {
        if (selfHandle.Get()) {
            DeliverLazy(serial);
        }
    });
}

void Subject::DeliverLazy(uint64 serial)
{
    const auto pending = mPendingLazy.find(serial);
    if (pending == mPendingLazy.end()) {
        return;
    }
    // The batch is moved out and erased before LazyUpdate, so messages broadcast during the call
    // start a new batch.
    const LazyNotificationData data = std::move(pending->second);
    mPendingLazy.erase(pending);
    const Attachment* attachment = FindBySerial(serial);
    // An observer that lost its lazy flag since the messages were queued hears nothing.
    if (!attachment || !attachment->mLazy) {
        return;
    }
    InterfacePtr<IPMUnknown> keepAlive(mBoss, IID_IPMUNKNOWN);
    InterfacePtr<IObserver> observer(attachment->mObserver.Get(), attachment->mAttachIID);
    if (!observer || !observer->IsEnabled()) {
        return;
    }
    observer->LazyUpdate(this, attachment->mProtocol, &data);
}

// Lets the object model create Subject for kSubjectImpl.
HOST_REGISTER_IMPLEMENTATION(Subject, kSubjectImpl);

}  // namespace host
