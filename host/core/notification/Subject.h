/*
 * Declares the host's subject, which keeps one record per observer attachment in a vector and
 * queued lazy notifications in a map keyed by a 64-bit number. Attachments are looked up either by
 * observer, protocol and attach IID, or by serial. Observers are held as BossHandles, so an
 * attachment can outlive its observer's boss.
 */
#pragma once

#include "host/core/notification/ISubject.h"
#include "host/core/notification/LazyNotificationData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"

#include <map>
#include <vector>

namespace host {

// The host's ISubject implementation (kSubjectImpl). Attachments hold their observers weakly
// (a BossHandle), so an observer boss that goes away without detaching is simply skipped.
class Subject final : public CPMUnknown<ISubject> {
public:
    explicit Subject(IPMUnknown* boss);

    void AttachObserver(IObserver* observer, PMIID protocol, PMIID attachIID) override;
    void AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                        PMIID attachIID) override;
    void DetachObserver(IObserver* observer, PMIID protocol, PMIID attachIID) override;
    void DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol,
                        PMIID attachIID) override;
    bool16 IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol,
                      PMIID attachIID) override;
    void Change(ClassID message, PMIID protocol, ChangedBy changedBy, void* data) override;
    int32 CountAttachments(PMIID protocol) const override;

private:
    // One attachment. Its observer is read through BossHandle::Get, which answers null once the
    // observer's boss is destroyed or deleted, so every read of mObserver must allow for null.
    struct Attachment {
        uint64 mSerial;
        BossHandle mObserver;
        PMIID mProtocol;
        PMIID mAttachIID;
        bool mRegular;
        bool mLazy;
    };

    Attachment* Find(IObserver* observer, PMIID protocol, PMIID attachIID);
    Attachment* FindBySerial(uint64 serial);
    void QueueLazy(const Attachment& attachment, ClassID message);
    void DeliverLazy(uint64 serial);

    uint64 mSerial;
    uint64 mNextAttachment = 0;
    std::vector<Attachment> mAttachments;
    std::map<uint64, LazyNotificationData> mPendingLazy;
};

}  // namespace host
