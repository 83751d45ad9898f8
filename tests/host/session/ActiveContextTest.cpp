/*
 * Checks that the session's active context follows the front document and broadcasts on its
 * subject only when the front document really changes. The fixture starts a TestHost, takes the
 * active context and the ISubject on the same boss, and attaches a BroadcastRecorder for
 * IID_IACTIVECONTEXT. Each test creates, fronts and closes documents through the host, then
 * compares either the recorder's description or the names an observer saw during each broadcast.
 */
#include "host/core/notification/ISubject.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

using host::TestHost;

class ActiveContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mContext = GetExecutionContextSession()->GetActiveContext();
        // UseDefaultIID queries ISubject from the boss that carries the context.
        mSubject = InterfacePtr<ISubject>(mContext, UseDefaultIID());
        ASSERT_NE(mSubject, nullptr);
        mRecorder = std::make_unique<host::BroadcastRecorder>(mSubject.get(), IID_IACTIVECONTEXT);
    }
    void TearDown() override
    {
        // The recorder holds the subject's raw pointer, so it is destroyed before that reference
        // is dropped.
        mRecorder.reset();
        mSubject.reset();
    }

    // The name of the front document, or "none".
    std::string FrontName() const
    {
        IDocument* front = mContext->GetContextDocument();
        // TestHost names documents Untitled-1, Untitled-2 and so on, in creation order.
        return front ? TestHost::GetDocumentName(front) : "none";
    }

    TestHost mHost;
    IActiveContext* mContext = nullptr;
    InterfacePtr<ISubject> mSubject;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};

// The Describe text of one front-change broadcast; each expectation repeats it once per broadcast.
static const std::string kFrontChanged = "ClassID(0x3f50) on PMIID(0x122) by PMIID(0xe02); ";

TEST_F(ActiveContextTest, BroadcastsWhenTheFrontDocumentChangesOnly)
{
    IDocument* first = mHost.NewDocument();
    IDocument* second = mHost.NewDocument();
    EXPECT_EQ(mContext->GetContextDocument(), second);
    mHost.SetFrontDocument(first);
    EXPECT_EQ(mContext->GetContextDocument(), first);
    // Three broadcasts: the first document created, the second created, then the first fronted
    // again.
    EXPECT_EQ(mRecorder->Describe(), kFrontChanged + kFrontChanged + kFrontChanged);

    mRecorder->Clear();
    // Fronting the document already in front changes nothing and sends nothing.
    mHost.SetFrontDocument(first);
    EXPECT_EQ(mRecorder->Describe(), "");
}

TEST_F(ActiveContextTest, ObserversSeeTheNewFrontDocument)
{
    std::string seen;
    // Runs during each broadcast, so it records what GetContextDocument already reports at that
    // moment. The sequence is: create 1, create 2, front 1, close 1, after which 2 is back in
    // front.
    mRecorder->SetOnBroadcast([&](const host::Broadcast&) { seen += FrontName() + "; "; });
    IDocument* first = mHost.NewDocument();
    mHost.NewDocument();
    mHost.SetFrontDocument(first);
    mHost.CloseDocument(first);
    EXPECT_EQ(seen, "Untitled-1; Untitled-2; Untitled-1; Untitled-2; ");
}

TEST_F(ActiveContextTest, ClosingTheFrontDocumentBringsTheOneInFrontBeforeIt)
{
    IDocument* first = mHost.NewDocument();
    IDocument* second = mHost.NewDocument();
    IDocument* third = mHost.NewDocument();
    mHost.SetFrontDocument(first);
    mHost.SetFrontDocument(second);
    // Front to back: second, first, third.
    std::string fronts;
    // Closing second brings back first, the front before it. Closing first leaves third, and
    // closing third leaves no document.
    for (IDocument* closing : {second, first, third}) {
        mHost.CloseDocument(closing);
        fronts += FrontName() + "; ";
    }
    EXPECT_EQ(fronts, "Untitled-1; Untitled-3; none; ");
}

TEST_F(ActiveContextTest, ClosingADocumentBehindKeepsTheFrontDocument)
{
    IDocument* first = mHost.NewDocument();
    mHost.NewDocument();
    // Clear drops the broadcasts of the two creations. Closing the document behind the front one
    // must then send nothing.
    mRecorder->Clear();
    mHost.CloseDocument(first);
    EXPECT_EQ(FrontName(), "Untitled-2");
    EXPECT_EQ(mRecorder->Describe(), "");
}
