/*
 * Tests how an ISubject delivers change messages to observers attached to one protocol. Regular
 * attachments hear each Change at once, in attach order. Lazy ones hear the batched messages
 * later, when the model goes idle or the outermost HostCallScope ends. The fixture gives every
 * test one item boss and its subject. Observer() gives each observer a name, and each observer
 * writes lines into a shared log that TakeLog drains, so a test can compare exact delivery order
 * and content between steps. Other tests cover detaching, destroying or re-broadcasting in the
 * middle of a broadcast, and disabled observers.
 */
#include "host/core/notification/ISubject.h"
#include "host/core/notification/LazyNotificationData.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Two protocols and two messages that only this file uses. The log prints messages in hex, so
// kSubjectMessage shows as "7d0200" and kSecondMessage as "7d0201".
constexpr PMIID kSubjectProtocol{0x7D0100};
constexpr PMIID kOtherProtocol{0x7D0101};
constexpr ClassID kSubjectMessage{0x7D0200};
constexpr ClassID kSecondMessage{0x7D0201};

class SubjectTest : public CoreTest {
protected:
    // mItem is a fresh item in the inherited database, and mSubject is the same boss queried for
    // ISubject. Every test broadcasts through this one subject.
    SubjectTest() : mItem(CreateItem(*mDataBase)), mSubject(mItem, IID_ISUBJECT) {}

    // A new observer that logs "<name>:<message>" for Update and "<name>:lazy(<messages>)"
    // for LazyUpdate.
    InterfacePtr<IObserver> Observer(const std::string& name)
    {
        InterfacePtr<IObserver> observer = CreateObserver();
        RecordingObserver* recording = RecordingObserver::From(observer.get());
        // The logged form is "<name>:<hex message> ". std::hex stays set on mLog after this, which
        // changes only the numbers written later, never the names.
        recording->mOnUpdate = [this, name](ClassID message, ISubject*, PMIID, ChangedBy) {
            mLog << name << ":" << std::hex << message.Get() << " ";
        };
        recording->mOnLazyUpdate = [this, name](ISubject*, PMIID,
                                                const LazyNotificationData* data) {
            mLog << name << ":lazy(";
            // Each batched message is followed by a comma, so a single lazy message logs as
            // "lazy(7d0200,)".
            for (ClassID message : data->GetMessages()) {
                mLog << std::hex << message.Get() << ",";
            }
            mLog << ") ";
        };
        return observer;
    }
    // Taking the log also empties it, so each expectation sees only what happened since the
    // previous take.
    std::string TakeLog()
    {
        const std::string log = mLog.str();
        mLog.str("");
        return log;
    }

    InterfacePtr<ITestValue> mItem;
    InterfacePtr<ISubject> mSubject;
    std::ostringstream mLog;
};

TEST_F(SubjectTest, DeliversToObserversOfTheProtocolInAttachOrder)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    InterfacePtr<IObserver> elsewhere = Observer("elsewhere");
    // The observers are attached in the opposite order to their creation, which shows that
    // delivery follows attach order. The observer on kOtherProtocol must stay silent.
    mSubject->AttachObserver(second, kSubjectProtocol);
    mSubject->AttachObserver(first, kSubjectProtocol);
    mSubject->AttachObserver(elsewhere, kOtherProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol, mItem.get());
    EXPECT_EQ(TakeLog(), "second:7d0200 first:7d0200 ");
    // Attachments are counted per protocol, so the observer on kOtherProtocol is not included.
    EXPECT_EQ(mSubject->CountAttachments(kSubjectProtocol), 2);
}

// However many observers a protocol has (a few, as many as a broadcast keeps on the stack, one
// more, many more, some of them of another protocol), each of the protocol's hears a broadcast
// once, in attach order, and an observer attached by one of them during it hears only the next.
TEST_F(SubjectTest, EveryObserverHearsOnceWhateverTheirNumber)
{
    // observers is the number of listeners on kSubjectProtocol. elsewhere is the number of extra
    // observers, mixed in among them, that are attached to kOtherProtocol.
    const struct {
        const char* name;
        int observers;
        int elsewhere;
    } rows[] = {
        {"three", 3, 0},
        {"sixteen", 16, 0},
        {"seventeen", 17, 0},
        {"forty among others", 40, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<InterfacePtr<IObserver>> observers;
        std::string expected;
        for (int i = 0; i < row.observers + row.elsewhere; ++i) {
            // Every fifth observer (i % 5 == 4) goes to the other protocol, but only among the
            // first elsewhere groups of five. For example, with 40 and 9 the 49 observers put
            // indices 4, 9, …, 44 (nine of them) elsewhere and leave 40 listening. With elsewhere
            // 0, i / 5 >= 0 always holds, so all of them listen.
            const bool listens = i % 5 != 4 || i / 5 >= row.elsewhere;
            observers.push_back(Observer(std::to_string(i)));
            mSubject->AttachObserver(observers.back(), listens ? kSubjectProtocol : kOtherProtocol);
            // The expected log lists only the listeners, in index order, since that is also the
            // order they were attached.
            expected += listens ? std::to_string(i) + ":7d0200 " : "";
        }
        InterfacePtr<IObserver> late = Observer("late");
        RecordingObserver* first = RecordingObserver::From(observers.front().get());
        // Observer 0 is attached first, so it runs first. It logs as usual and then attaches late
        // to the protocol. late is missing from expected, so late must not hear this broadcast.
        first->mOnUpdate = [&, this](ClassID message, ISubject*, PMIID, ChangedBy) {
            mLog << "0:" << std::hex << message.Get() << " ";
            mSubject->AttachObserver(late, kSubjectProtocol);
        };
        mSubject->Change(kSubjectMessage, kSubjectProtocol, mItem.get());
        EXPECT_EQ(TakeLog(), expected);
        // With its handler cleared, observer 0 logs nothing on the second broadcast. This is why
        // the check only searches for late's entry instead of comparing the whole log.
        first->mOnUpdate = nullptr;
        mSubject->Change(kSecondMessage, kSubjectProtocol, mItem.get());
        EXPECT_NE(TakeLog().find("late:7d0201"), std::string::npos);
        // Every observer is detached from both protocols, since each sits on one of them. The next
        // row then starts with a subject that has no attachments.
        for (const InterfacePtr<IObserver>& observer : observers) {
            mSubject->DetachObserver(observer, kSubjectProtocol);
            mSubject->DetachObserver(observer, kOtherProtocol);
        }
        mSubject->DetachObserver(late, kSubjectProtocol);
    }
}

TEST_F(SubjectTest, PassesSubjectProtocolAndChangedBy)
{
    InterfacePtr<IObserver> observer = CreateObserver();
    std::ostringstream seen;
    RecordingObserver::From(observer.get())->mOnUpdate = [&](ClassID, ISubject* subject,
                                                             PMIID protocol, ChangedBy changedBy) {
        // The bools print as 1 or 0, and the protocol prints through PMIID's stream operator as
        // "PMIID(0x7d0100)".
        seen << (subject == mSubject.get()) << " " << protocol << " "
             << (changedBy.GetObject() == mItem.get()) << "; ";
    };
    mSubject->AttachObserver(observer, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol, mItem.get());
    // This Change passes an interface ID instead of the item, so ChangedBy's object does not equal
    // mItem and the second entry logs 0.
    mSubject->Change(kSubjectMessage, kSubjectProtocol, IID_ITESTVALUE);
    EXPECT_EQ(seen.str(), "1 PMIID(0x7d0100) 1; 1 PMIID(0x7d0100) 0; ");
}

TEST_F(SubjectTest, AttachingTwiceMakesOneAttachmentAndIsAttachedTellsTheKind)
{
    InterfacePtr<IObserver> observer = Observer("o");
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kSubjectProtocol));
    mSubject->AttachObserver(observer, kSubjectProtocol);
    mSubject->AttachObserver(observer, kSubjectProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kSubjectProtocol));
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kLazyAttachment, observer, kSubjectProtocol));
    // The observer was attached without naming IID_ISECONDOBSERVER, so asking about that interface
    // finds no attachment.
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kSubjectProtocol,
                                      IID_ISECONDOBSERVER));
    // Adding the lazy kind to an observer that already has the regular kind makes both kinds true.
    // The count stays at 1 because it counts observers, not kinds.
    mSubject->AttachObserver(ISubject::kLazyAttachment, observer, kSubjectProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kBothAttachments, observer, kSubjectProtocol));
    EXPECT_EQ(mSubject->CountAttachments(kSubjectProtocol), 1);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // The observer was attached regularly twice but is logged once.
    EXPECT_EQ(TakeLog(), "o:7d0200 ");
    mSubject->DetachObserver(ISubject::kRegularAttachment, observer, kSubjectProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kLazyAttachment, observer, kSubjectProtocol));
    // Detaching without naming a kind removes the lazy attachment that was still left.
    mSubject->DetachObserver(observer, kSubjectProtocol);
    EXPECT_EQ(mSubject->CountAttachments(kSubjectProtocol), 0);
    // The lazy update queued by the Change above is not delivered, because the lazy attachment is
    // gone before Idle runs.
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, OneBossCanObserveUnderTwoInterfaces)
{
    InterfacePtr<IObserver> observer = Observer("first");
    // This queries the same boss under its second observer interface. Its recorder is replaced so
    // that its calls can be told apart from the first's in the log.
    InterfacePtr<IObserver> second(observer, IID_ISECONDOBSERVER);
    RecordingObserver::From(second.get())->mOnUpdate = [this](ClassID, ISubject*, PMIID,
                                                              ChangedBy) { mLog << "second "; };
    mSubject->AttachObserver(observer, kSubjectProtocol);
    // Naming the interface makes a second attachment of the same boss, and both are called in
    // attach order.
    mSubject->AttachObserver(second, kSubjectProtocol, IID_ISECONDOBSERVER);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    EXPECT_EQ(TakeLog(), "first:7d0200 second ");
}

TEST_F(SubjectTest, SkipsObserversDetachedDuringABroadcastAndDefersThoseAttached)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    InterfacePtr<IObserver> late = Observer("late");
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject* subject, PMIID,
                                                          ChangedBy) {
        mLog << "first ";
        subject->DetachObserver(second, kSubjectProtocol);
        subject->AttachObserver(late, kSubjectProtocol);
    };
    mSubject->AttachObserver(first, kSubjectProtocol);
    mSubject->AttachObserver(second, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // second was detached before its turn, so it is skipped. late was attached during the
    // broadcast, so it is not called yet.
    EXPECT_EQ(TakeLog(), "first ");
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // On the next broadcast late hears the message, and second is still gone.
    EXPECT_EQ(TakeLog(), "first late:7d0200 ");
}

TEST_F(SubjectTest, NeverCallsAnObserverDestroyedDuringABroadcast)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> victim = Observer("victim");
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        // This releases the test's pointer to victim in the middle of the broadcast. The expected
        // logs show victim is never called, on this broadcast or the next.
        victim.reset();
    };
    mSubject->AttachObserver(first, kSubjectProtocol);
    mSubject->AttachObserver(victim, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    EXPECT_EQ(TakeLog(), "first ");
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    EXPECT_EQ(TakeLog(), "first ");
}

TEST_F(SubjectTest, NeverCallsAnObserverDeletedFromItsDatabaseDuringABroadcast)
{
    InterfacePtr<IObserver> first = Observer("first");
    // This observer is created in the database rather than the model, so it is removed by deleting
    // its UID.
    InterfacePtr<IObserver> persistent(
        static_cast<IObserver*>(mDataBase->CreateObject(kTestObserverBoss, IID_IOBSERVER)));
    RecordingObserver::From(persistent.get())->mOnUpdate =
        [this](ClassID, ISubject*, PMIID, ChangedBy) { mLog << "deleted "; };
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        // The UID is deleted while the test still holds a pointer to the observer. The expected
        // log shows the broadcast still skips the deleted observer.
        EXPECT_EQ(mDataBase->DeleteUID(GetUID(persistent.get())), kSuccess);
    };
    mSubject->AttachObserver(first, kSubjectProtocol);
    mSubject->AttachObserver(persistent, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    EXPECT_EQ(TakeLog(), "first ");
}

TEST_F(SubjectTest, ObserversMayBroadcastAgainFromUpdate)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID message, ISubject* subject, PMIID,
                                                          ChangedBy) {
        mLog << "first:" << std::hex << message.Get() << " ";
        // Only the first message re-broadcasts, so the nested Change does not recurse forever.
        if (message == kSubjectMessage) {
            subject->Change(kSecondMessage, kSubjectProtocol);
        }
    };
    mSubject->AttachObserver(first, kSubjectProtocol);
    mSubject->AttachObserver(second, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // The nested broadcast of 7d0201 reaches every observer before the outer broadcast goes on to
    // second with 7d0200.
    EXPECT_EQ(TakeLog(), "first:7d0200 first:7d0201 second:7d0201 second:7d0200 ");
}

TEST_F(SubjectTest, KeepsBroadcastingWhenAnObserverReleasesTheSubjectsLastReference)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    // This subject is made from the model with no database. raw keeps a plain pointer so the
    // broadcast can be started after loose may already have been reset.
    InterfacePtr<ISubject> loose(
        static_cast<ISubject*>(CreateObject(mModel.get(), kTestItemBoss, IID_ISUBJECT)));
    ISubject* raw = loose.get();
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        // This drops the test's only pointer to the subject while the subject is still
        // broadcasting. The expected log shows second is still called.
        loose.reset();
    };
    raw->AttachObserver(first, kSubjectProtocol);
    raw->AttachObserver(second, kSubjectProtocol);
    raw->Change(kSubjectMessage, kSubjectProtocol);
    EXPECT_EQ(TakeLog(), "first second:7d0200 ");
}

TEST_F(SubjectTest, DisabledObserversHearNothing)
{
    InterfacePtr<IObserver> observer = Observer("o");
    mSubject->AttachObserver(ISubject::kBothAttachments, observer, kSubjectProtocol);
    observer->SetEnabled(kFalse);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
    // Disabling the observer does not change the interface it was attached under, which is
    // IID_IOBSERVER by default.
    EXPECT_EQ(observer->GetAttachIID(), IID_IOBSERVER);
}

TEST_F(SubjectTest, DeliversByAttachmentKind)
{
    InterfacePtr<IObserver> regular = Observer("regular");
    InterfacePtr<IObserver> lazy = Observer("lazy");
    InterfacePtr<IObserver> both = Observer("both");
    mSubject->AttachObserver(ISubject::kRegularAttachment, regular, kSubjectProtocol);
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kSubjectProtocol);
    mSubject->AttachObserver(ISubject::kBothAttachments, both, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // Only the regular and both attachments are called at once. The lazy ones wait.
    EXPECT_EQ(TakeLog(), "regular:7d0200 both:7d0200 ");
    mModel->Idle();
    // Idle delivers one batched lazy update to each observer that has the lazy kind.
    EXPECT_EQ(TakeLog(), "lazy:lazy(7d0200,) both:lazy(7d0200,) ");
}

TEST_F(SubjectTest, LazyUpdatesArriveOnceWhenTheOutermostHostCallReturns)
{
    InterfacePtr<IObserver> lazy = Observer("lazy");
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kSubjectProtocol);
    {
        host::HostCallScope outer(*mModel);
        {
            // A Change inside nested scopes queues its lazy update. Ending the inner scope does
            // not deliver it, as the empty log checked inside the outer scope shows.
            host::HostCallScope inner(*mModel);
            mSubject->Change(kSubjectMessage, kSubjectProtocol);
        }
        mSubject->Change(kSecondMessage, kSubjectProtocol);
        EXPECT_EQ(TakeLog(), "");
    }
    // Both messages arrive together in one LazyUpdate, in the order they were sent, as soon as the
    // outermost scope ends.
    EXPECT_EQ(TakeLog(), "lazy:lazy(7d0200,7d0201,) ");
    mModel->Idle();
    // The batch has already been delivered, so Idle has nothing left to send.
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, DropsLazyUpdatesForObserversGoneBeforeDelivery)
{
    InterfacePtr<IObserver> detached = Observer("detached");
    InterfacePtr<IObserver> released = Observer("released");
    mSubject->AttachObserver(ISubject::kLazyAttachment, detached, kSubjectProtocol);
    mSubject->AttachObserver(ISubject::kLazyAttachment, released, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    mSubject->DetachObserver(ISubject::kLazyAttachment, detached, kSubjectProtocol);
    // The second observer's lazy update is dropped by releasing the test's pointer to it, rather
    // than by detaching it.
    released.reset();
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, DropsLazyUpdatesOfASubjectGoneBeforeDelivery)
{
    InterfacePtr<IObserver> lazy = Observer("lazy");
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kSubjectProtocol);
    mSubject->Change(kSubjectMessage, kSubjectProtocol);
    // The subject, its item and then the database are released before the queued lazy update could
    // be delivered.
    mSubject.reset();
    mItem.reset();
    mDataBase.reset();
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}
