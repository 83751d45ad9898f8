#include "host/core/notification/ISubject.h"
#include "host/core/notification/LazyNotificationData.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

constexpr PMIID kProtocol{0x7D0100};
constexpr PMIID kOtherProtocol{0x7D0101};
constexpr ClassID kMessage{0x7D0200};
constexpr ClassID kSecondMessage{0x7D0201};

class SubjectTest : public CoreTest {
protected:
    SubjectTest() : mItem(CreateItem(*mDataBase)), mSubject(mItem, IID_ISUBJECT) {}

    // A new observer that logs "<name>:<message>" for Update and "<name>:lazy(<messages>)"
    // for LazyUpdate.
    InterfacePtr<IObserver> Observer(const std::string& name)
    {
        InterfacePtr<IObserver> observer = CreateObserver();
        RecordingObserver* recording = RecordingObserver::From(observer.get());
        recording->mOnUpdate = [this, name](ClassID message, ISubject*, PMIID, ChangedBy) {
            mLog << name << ":" << std::hex << message.Get() << " ";
        };
        recording->mOnLazyUpdate = [this, name](ISubject*, PMIID,
                                                const LazyNotificationData* data) {
            mLog << name << ":lazy(";
            for (ClassID message : data->GetMessages()) {
                mLog << std::hex << message.Get() << ",";
            }
            mLog << ") ";
        };
        return observer;
    }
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
    mSubject->AttachObserver(second, kProtocol);
    mSubject->AttachObserver(first, kProtocol);
    mSubject->AttachObserver(elsewhere, kOtherProtocol);
    mSubject->Change(kMessage, kProtocol, mItem.get());
    EXPECT_EQ(TakeLog(), "second:7d0200 first:7d0200 ");
    EXPECT_EQ(mSubject->CountAttachments(kProtocol), 2);
}

TEST_F(SubjectTest, PassesSubjectProtocolAndChangedBy)
{
    InterfacePtr<IObserver> observer = CreateObserver();
    std::ostringstream seen;
    RecordingObserver::From(observer.get())->mOnUpdate = [&](ClassID, ISubject* subject,
                                                             PMIID protocol, ChangedBy changedBy) {
        seen << (subject == mSubject.get()) << " " << protocol << " "
             << (changedBy.GetObject() == mItem.get()) << "; ";
    };
    mSubject->AttachObserver(observer, kProtocol);
    mSubject->Change(kMessage, kProtocol, mItem.get());
    mSubject->Change(kMessage, kProtocol, IID_ITESTVALUE);
    EXPECT_EQ(seen.str(), "1 PMIID(0x7d0100) 1; 1 PMIID(0x7d0100) 0; ");
}

TEST_F(SubjectTest, AttachingTwiceMakesOneAttachmentAndIsAttachedTellsTheKind)
{
    InterfacePtr<IObserver> observer = Observer("o");
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kProtocol));
    mSubject->AttachObserver(observer, kProtocol);
    mSubject->AttachObserver(observer, kProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kProtocol));
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kLazyAttachment, observer, kProtocol));
    EXPECT_FALSE(mSubject->IsAttached(ISubject::kRegularAttachment, observer, kProtocol,
                                      IID_ISECONDOBSERVER));
    mSubject->AttachObserver(ISubject::kLazyAttachment, observer, kProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kBothAttachments, observer, kProtocol));
    EXPECT_EQ(mSubject->CountAttachments(kProtocol), 1);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "o:7d0200 ");
    mSubject->DetachObserver(ISubject::kRegularAttachment, observer, kProtocol);
    EXPECT_TRUE(mSubject->IsAttached(ISubject::kLazyAttachment, observer, kProtocol));
    mSubject->DetachObserver(observer, kProtocol);
    EXPECT_EQ(mSubject->CountAttachments(kProtocol), 0);
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, OneBossCanObserveUnderTwoInterfaces)
{
    InterfacePtr<IObserver> observer = Observer("first");
    InterfacePtr<IObserver> second(observer, IID_ISECONDOBSERVER);
    RecordingObserver::From(second.get())->mOnUpdate = [this](ClassID, ISubject*, PMIID,
                                                              ChangedBy) { mLog << "second "; };
    mSubject->AttachObserver(observer, kProtocol);
    mSubject->AttachObserver(second, kProtocol, IID_ISECONDOBSERVER);
    mSubject->Change(kMessage, kProtocol);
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
        subject->DetachObserver(second, kProtocol);
        subject->AttachObserver(late, kProtocol);
    };
    mSubject->AttachObserver(first, kProtocol);
    mSubject->AttachObserver(second, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first ");
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first late:7d0200 ");
}

TEST_F(SubjectTest, NeverCallsAnObserverDestroyedDuringABroadcast)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> victim = Observer("victim");
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        victim.reset();
    };
    mSubject->AttachObserver(first, kProtocol);
    mSubject->AttachObserver(victim, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first ");
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first ");
}

TEST_F(SubjectTest, NeverCallsAnObserverDeletedFromItsDatabaseDuringABroadcast)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> persistent(
        static_cast<IObserver*>(mDataBase->CreateObject(kTestObserverBoss, IID_IOBSERVER)));
    RecordingObserver::From(persistent.get())->mOnUpdate =
        [this](ClassID, ISubject*, PMIID, ChangedBy) { mLog << "deleted "; };
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        EXPECT_EQ(mDataBase->DeleteUID(GetUID(persistent.get())), kSuccess);
    };
    mSubject->AttachObserver(first, kProtocol);
    mSubject->AttachObserver(persistent, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first ");
}

TEST_F(SubjectTest, ObserversMayBroadcastAgainFromUpdate)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID message, ISubject* subject, PMIID,
                                                          ChangedBy) {
        mLog << "first:" << std::hex << message.Get() << " ";
        if (message == kMessage) {
            subject->Change(kSecondMessage, kProtocol);
        }
    };
    mSubject->AttachObserver(first, kProtocol);
    mSubject->AttachObserver(second, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first:7d0200 first:7d0201 second:7d0201 second:7d0200 ");
}

TEST_F(SubjectTest, KeepsBroadcastingWhenAnObserverReleasesTheSubjectsLastReference)
{
    InterfacePtr<IObserver> first = Observer("first");
    InterfacePtr<IObserver> second = Observer("second");
    InterfacePtr<ISubject> loose(
        static_cast<ISubject*>(CreateObject(mModel.get(), kTestItemBoss, IID_ISUBJECT)));
    ISubject* raw = loose.get();
    RecordingObserver::From(first.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID, ChangedBy) {
        mLog << "first ";
        loose.reset();
    };
    raw->AttachObserver(first, kProtocol);
    raw->AttachObserver(second, kProtocol);
    raw->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "first second:7d0200 ");
}

TEST_F(SubjectTest, DisabledObserversHearNothing)
{
    InterfacePtr<IObserver> observer = Observer("o");
    mSubject->AttachObserver(ISubject::kBothAttachments, observer, kProtocol);
    observer->SetEnabled(kFalse);
    mSubject->Change(kMessage, kProtocol);
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(observer->GetAttachIID(), IID_IOBSERVER);
}

TEST_F(SubjectTest, DeliversByAttachmentKind)
{
    InterfacePtr<IObserver> regular = Observer("regular");
    InterfacePtr<IObserver> lazy = Observer("lazy");
    InterfacePtr<IObserver> both = Observer("both");
    mSubject->AttachObserver(ISubject::kRegularAttachment, regular, kProtocol);
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kProtocol);
    mSubject->AttachObserver(ISubject::kBothAttachments, both, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    EXPECT_EQ(TakeLog(), "regular:7d0200 both:7d0200 ");
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "lazy:lazy(7d0200,) both:lazy(7d0200,) ");
}

TEST_F(SubjectTest, LazyUpdatesArriveOnceWhenTheOutermostHostCallReturns)
{
    InterfacePtr<IObserver> lazy = Observer("lazy");
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kProtocol);
    {
        host::HostCallScope outer(*mModel);
        {
            host::HostCallScope inner(*mModel);
            mSubject->Change(kMessage, kProtocol);
        }
        mSubject->Change(kSecondMessage, kProtocol);
        EXPECT_EQ(TakeLog(), "");
    }
    EXPECT_EQ(TakeLog(), "lazy:lazy(7d0200,7d0201,) ");
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, DropsLazyUpdatesForObserversGoneBeforeDelivery)
{
    InterfacePtr<IObserver> detached = Observer("detached");
    InterfacePtr<IObserver> released = Observer("released");
    mSubject->AttachObserver(ISubject::kLazyAttachment, detached, kProtocol);
    mSubject->AttachObserver(ISubject::kLazyAttachment, released, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    mSubject->DetachObserver(ISubject::kLazyAttachment, detached, kProtocol);
    released.reset();
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SubjectTest, DropsLazyUpdatesOfASubjectGoneBeforeDelivery)
{
    InterfacePtr<IObserver> lazy = Observer("lazy");
    mSubject->AttachObserver(ISubject::kLazyAttachment, lazy, kProtocol);
    mSubject->Change(kMessage, kProtocol);
    mSubject.reset();
    mItem.reset();
    mDataBase.reset();
    mModel->Idle();
    EXPECT_EQ(TakeLog(), "");
}
