#pragma once

#include "host/core/notification/ChangedBy.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <functional>
#include <string>
#include <vector>

class IObserver;

namespace host {

// One broadcast as a recorder heard it. The sender is kept as a value: an interface ID, or
// the class of the object's boss (the object itself may be gone by the time a test looks).
struct Broadcast {
    ClassID mMessage;
    PMIID mProtocol;
    bool mSenderIsObject = false;
    ClassID mSenderClass;                 // when the sender is an object
    PMIID mSenderInterface;               // when the sender is an interface ID
    const IPMUnknown* mSender = nullptr;  // for identity checks only, never called
};

// Records what one subject broadcasts on one protocol: regular broadcasts as they happen,
// lazy ones when the host delivers them. It attaches an observer boss of the test face when it
// is made and detaches it when it goes; the subject is held weakly, so a recorder may outlive
// its subject. Destroy recorders before the host stops (the observer boss would be reported
// as still referenced).
class BroadcastRecorder {
public:
    BroadcastRecorder(ISubject* subject, PMIID protocol,
                      ISubject::AttachmentKind kind = ISubject::kRegularAttachment);
    ~BroadcastRecorder();
    BroadcastRecorder(const BroadcastRecorder&) = delete;
    BroadcastRecorder& operator=(const BroadcastRecorder&) = delete;

    bool IsAttached() const { return mObserver != nullptr; }
    const std::vector<Broadcast>& GetBroadcasts() const { return mBroadcasts; }
    // The messages of each lazy delivery, in delivery order.
    const std::vector<std::vector<ClassID>>& GetLazyDeliveries() const { return mLazy; }
    void Clear();

    // "<message> on <protocol> by <sender>; " per regular broadcast, then
    // "lazy <protocol>: <message> <message>; " per lazy delivery.
    std::string Describe() const;

    // Called with each regular broadcast, after it is recorded (inside the broadcast, so the
    // test can look at the state the observers see).
    void SetOnBroadcast(std::function<void(const Broadcast&)> onBroadcast)
    {
        mOnBroadcast = std::move(onBroadcast);
    }

    // Called by the recording observer.
    void Add(const Broadcast& broadcast);
    void AddLazy(std::vector<ClassID> messages) { mLazy.push_back(std::move(messages)); }

private:
    BossHandle mSubjectBoss;
    ISubject* mSubject;
    PMIID mProtocol;
    ISubject::AttachmentKind mKind;
    InterfacePtr<IObserver> mObserver;
    std::vector<Broadcast> mBroadcasts;
    std::vector<std::vector<ClassID>> mLazy;
    std::function<void(const Broadcast&)> mOnBroadcast;
};

}  // namespace host
