/*
 * Tests two session-wide objects a started TestHost provides: the single utils boss and the
 * workspace's subject. QueryUtils answers null before any host runs. After Start it answers
 * interfaces from one utils boss that stays the same across documents. The workspace test attaches
 * a BroadcastRecorder for one protocol and checks that only changes on that protocol are recorded.
 */
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

using host::TestHost;

TEST(UtilsBoss, AnswersTheUtilitiesOfTheOneUtilsBossOfTheSession)
{
    // With no host started there is no session, so there is no utils boss to ask.
    EXPECT_EQ(UtilsBoss::QueryUtils<IDocumentNotifyUtils>(), nullptr);
    TestHost host;
    ASSERT_TRUE(host.Start());
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    ASSERT_NE(notify, nullptr);
    const IPMUnknown* utils = GetExecutionContextSession()->GetUtilsBoss();
    // The queried interface and GetUtilsBoss must resolve to the same boss.
    EXPECT_EQ(host::Boss::FromInterface(notify.get()), host::Boss::FromInterface(utils));
    // The same boss for the whole session, documents or not.
    host.CloseDocument(host.NewDocument());
    EXPECT_EQ(GetExecutionContextSession()->GetUtilsBoss(), utils);
    // An interface the utils boss does not have.
    EXPECT_EQ(UtilsBoss::QueryUtils<IWorkspace>(), nullptr);
}

TEST(SessionWorkspace, BroadcastsOnItsSubject)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    InterfacePtr<ISubject> subject(host.QueryWorkspace(), UseDefaultIID());
    ASSERT_NE(subject, nullptr);
    constexpr PMIID kProtocol{0x3B7C3C};
    constexpr ClassID kMessage{0x3B7C3D};
    host::BroadcastRecorder recorder(subject.get(), kProtocol);
    // The third argument appears as the "by" part of the recorded entry.
    subject->Change(kMessage, kProtocol, IID_IWORKSPACE);
    // This change is on a protocol the recorder does not listen to, so it must leave no entry.
    subject->Change(kMessage, PMIID{0x3B7C28});
    EXPECT_EQ(recorder.Describe(), "ClassID(0x3b7c3d) on PMIID(0x3b7c3c) by PMIID(0x2201); ");
}
