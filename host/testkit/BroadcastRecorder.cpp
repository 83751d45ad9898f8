/*
 * Records the broadcasts of one subject through a BroadcastRecorderObserver made as
 * kBroadcastRecorderBoss, whose mRecorder points back at the recorder. The constructor creates
 * that observer, links it and attaches it on the given protocol and attachment kind. Update and
 * LazyUpdate forward what they hear to Add and AddLazy, and Add calls the optional callback after
 * storing. The destructor unlinks the observer before detaching it. Describe renders the two
 * recorded lists as text.
 */
#include "host/testkit/BroadcastRecorder.h"

#include "host/core/notification/CObserver.h"
#include "host/core/notification/LazyNotificationData.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/testkit/TestKitIDs.h"
#include "host/testkit/TestKitPlugIn.h"

#include <sstream>

namespace host {

// The observer of kBroadcastRecorderBoss: it hands what it hears to its recorder.
class BroadcastRecorderObserver final : public CObserver {
public:
    explicit BroadcastRecorderObserver(IPMUnknown* boss) : CObserver(boss) {}

    // Copies the sender into values: its interface ID and pointer, plus the class of its boss when
    // it has one. Describe can then print the sender after the object itself is gone.
    void Update(ClassID message, ISubject*, PMIID protocol, ChangedBy changedBy) override
    {
        // Null until the recorder links itself, and null again once the recorder is destroyed.
        if (!mRecorder) {
            return;
        }
        Broadcast broadcast{message,
                            protocol,
                            false,
                            kInvalidClass,
                            changedBy.GetInterfaceID(),
                            changedBy.GetObject()};
        // Only an object that belongs to a boss yields a class. Otherwise mSenderIsObject stays
        // false and Describe falls back to the interface ID.
        if (const Boss* sender = Boss::FromInterface(changedBy.GetObject())) {
            broadcast.mSenderIsObject = true;
            broadcast.mSenderClass = sender->GetClass();
        }
        mRecorder->Add(broadcast);
    }

    void LazyUpdate(ISubject*, PMIID, const LazyNotificationData* data) override
    {
        if (mRecorder) {
            // A delivery without data is still recorded, as an empty list, so the number of
            // deliveries matches what the host sent.
            mRecorder->AddLazy(data ? data->GetMessages() : std::vector<ClassID>());
        }
    }

    BroadcastRecorder* mRecorder = nullptr;
};

VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, BroadcastRecorderObserver,
                           kBroadcastRecorderObserverImpl);

BroadcastRecorder::BroadcastRecorder(ISubject* subject, PMIID protocol,
                                     ISubject::AttachmentKind kind)
    : mSubject(subject), mProtocol(protocol), mKind(kind)
{
    // A subject that is not part of a boss gets no observer, so IsAttached reports false and
    // nothing is recorded.
    const Boss* subjectBoss = Boss::FromInterface(subject);
    if (!subjectBoss) {
        return;
    }
    // The handle lets the destructor check whether the subject's boss still exists before it uses
    // mSubject.
    mSubjectBoss = subjectBoss->GetHandle();
    mObserver.reset(CreateObject2<IObserver>(GetObjectModelInstance(), kBroadcastRecorderBoss));
    if (!mObserver) {
        return;
    }
    // The cast relies on kBroadcastRecorderBoss carrying BroadcastRecorderObserver as its
    // IObserver, as registered above.
    static_cast<BroadcastRecorderObserver*>(mObserver.get())->mRecorder = this;
    subject->AttachObserver(kind, mObserver.get(), protocol);
}

BroadcastRecorder::~BroadcastRecorder()
{
    if (!mObserver) {
        return;
    }
    // The observer is unlinked first, so nothing heard during detaching, or later while the
    // observer boss is still referenced, reaches a recorder that is going away.
    static_cast<BroadcastRecorderObserver*>(mObserver.get())->mRecorder = nullptr;
    // mSubject is used only while the handle still answers the subject's boss.
    if (mSubjectBoss.Get()) {
        mSubject->DetachObserver(mKind, mObserver.get(), mProtocol);
    }
}

void BroadcastRecorder::Add(const Broadcast& broadcast)
{
    mBroadcasts.push_back(broadcast);
    // The callback runs after the push, so it already finds the broadcast in GetBroadcasts.
    if (mOnBroadcast) {
        mOnBroadcast(broadcast);
    }
}

void BroadcastRecorder::Clear()
{
    mBroadcasts.clear();
    mLazy.clear();
}

std::string BroadcastRecorder::Describe() const
{
    std::ostringstream out;
    for (const Broadcast& broadcast : mBroadcasts) {
        out << broadcast.mMessage << " on " << broadcast.mProtocol << " by ";
        if (broadcast.mSenderIsObject) {
            out << broadcast.mSenderClass;
        } else if (broadcast.mSenderInterface.IsValid()) {
            out << broadcast.mSenderInterface;
        } else {
            out << "nothing";
        }
        out << "; ";
    }
    // Lazy deliveries are listed after all regular broadcasts, not in time order. Each is labelled
    // with the recorder's own protocol, since a delivery stores none.
    for (const std::vector<ClassID>& delivery : mLazy) {
        out << "lazy " << mProtocol << ":";
        for (ClassID message : delivery) {
            out << " " << message;
        }
        out << "; ";
    }
    return out.str();
}

}  // namespace host
