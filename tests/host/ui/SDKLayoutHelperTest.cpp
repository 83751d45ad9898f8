/*
 * Tests SDKLayoutHelper against a running test host. It opens a saved document without a window,
 * opens a layout window for it and closes it again, and it must fail on a path or reference that
 * is not an open document. The fixture saves a one-rectangle template, closes it, opens a target
 * document in front and then records the active context's broadcasts, so each test can count
 * context changes and check which document is in front. Every helper call goes through mHost.Call.
 * A last test checks that PMRect::GetPoint reports an out-of-range index while a host runs.
 */
#include "host/ui/SDKLayoutHelper.h"

#include "host/core/files/IDFile.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SA = host::SelectionActions;

// A saved document "tmpl.indd" with one rectangle, closed again, and an open target document
// in front.
class SDKLayoutHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        // mPath is where the template is saved; the tests reopen it with IDFile::FromPOSIXPath.
        mPath = mHost.PathOf("tmpl.indd");
        {
            // The builder lives only in this block, so the template is saved and closed before the
            // target exists, and afterwards the document list holds the target alone.
            host::LayoutBuilder layout(mHost);
            layout.AddRectangle(PMRect(0, 0, 100, 50));
            layout.Finish();
            ASSERT_TRUE(mHost.SaveDocumentAs(layout.GetDocument(), mPath));
            ASSERT_TRUE(mHost.CloseDocument(layout.GetDocument()));
        }
        // The target is made last so it is the front document that every test compares against.
        mTarget = mHost.NewDocument();
        ASSERT_NE(mTarget, nullptr);
        // Recording starts after both documents exist, so the setup's own context changes are not
        // counted and ContextChanges() begins at zero.
        InterfacePtr<ISubject> context(mHost.GetSession()->GetActiveContext(), UseDefaultIID());
        mContextChanges =
            std::make_unique<host::BroadcastRecorder>(context.get(), IID_IACTIVECONTEXT);
    }
    void TearDown() override
    {
        // The recorder is released before Stop, while the active-context subject it listens on
        // still exists.
        mContextChanges.reset();
        mHost.Stop();
    }

    // Counts open documents: 1 with only the target, 2 while the template is open too.
    int32 DocumentCount() { return mHost.QueryDocumentList()->GetDocCount(); }
    int32 ContextChanges() const
    {
        return static_cast<int32>(mContextChanges->GetBroadcasts().size());
    }

    host::TestHost mHost;
    std::string mPath;
    IDocument* mTarget = nullptr;
    std::unique_ptr<host::BroadcastRecorder> mContextChanges;
};

TEST_F(SDKLayoutHelperTest, OpensAWindowInFrontAndClosingBringsTheTargetBack)
{
    SDKLayoutHelper helper;
    const UIDRef document =
        mHost.Call([&] { return helper.OpenDocument(IDFile::FromPOSIXPath(mPath)); });
    ASSERT_NE(document, UIDRef::gNull);
    InterfacePtr<IDocument> opened(document, UseDefaultIID());
    ASSERT_NE(opened, nullptr);
    // Opened without a window: the target stays in front.
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(ContextChanges(), 0);

    // Giving the template a window is what moves it to the front and sends exactly one context
    // broadcast, from the document interface.
    EXPECT_EQ(mHost.Call([&] { return helper.OpenLayoutWindow(document); }), kSuccess);
    EXPECT_EQ(mHost.GetFrontDocument(), opened.get());
    ASSERT_EQ(ContextChanges(), 1);
    EXPECT_EQ(mContextChanges->GetBroadcasts()[0].mSenderInterface, IID_IDOCUMENT);
    // The active selection is the template's now: select all takes its rectangle.
    SA::SelectAll(mHost);
    EXPECT_EQ(SA::GetSelection(opened.get()).mItems.size(), 1u);
    EXPECT_TRUE(SA::GetSelection(mTarget).mItems.empty());

    // The test drops its own reference to the template before closing it, so it holds no interface
    // on a document being closed.
    opened.reset();
    EXPECT_EQ(mHost.Call([&] { return helper.CloseDocument(document); }), kSuccess);
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
    EXPECT_EQ(DocumentCount(), 1);
    // Closing brings the target back in front, which is a second context change, and the list
    // falls back to one document.
    EXPECT_EQ(ContextChanges(), 2);
}

TEST_F(SDKLayoutHelperTest, FailsForWhatIsNotAnOpenDocument)
{
    SDKLayoutHelper helper;
    EXPECT_EQ(mHost.Call([&] {
        return helper.OpenDocument(IDFile::FromPOSIXPath(mHost.PathOf("none.indd")));
    }),
              UIDRef::gNull);
    // A null UIDRef makes both the window call and the close call return kFailure, leaving the
    // list and the front document as they were.
    EXPECT_EQ(mHost.Call([&] { return helper.OpenLayoutWindow(UIDRef::gNull); }), kFailure);
    EXPECT_EQ(mHost.Call([&] { return helper.CloseDocument(UIDRef::gNull); }), kFailure);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
}

TEST_F(SDKLayoutHelperTest, PastesIntoTheTargetViewSelectedThereAndCanBeMadeToFail)
{
    SDKLayoutHelper helper;
    const UIDRef document =
        mHost.Call([&] { return helper.OpenDocument(IDFile::FromPOSIXPath(mPath)); });
    ASSERT_EQ(mHost.Call([&] { return helper.OpenLayoutWindow(document); }), kSuccess);
    SA::SelectAll(mHost);
    ASSERT_EQ(SA::Copy(mHost), kSuccess);

    // After FailNextPastes the first paste fails and leaves the target's selection empty; the
    // paste after it succeeds, as the next check shows.
    SA::FailNextPastes(mHost);
    EXPECT_EQ(SA::Paste(mHost, mTarget), kFailure);
    EXPECT_TRUE(SA::GetSelection(mTarget).mItems.empty());
    EXPECT_EQ(SA::Paste(mHost, mTarget), kSuccess);
    // The pasted item is the target's selection; the template keeps its own.
    EXPECT_EQ(SA::GetSelection(mTarget).mItems.size(), 1u);
    InterfacePtr<IDocument> opened(document, UseDefaultIID());
    EXPECT_EQ(SA::GetSelection(opened.get()).mItems.size(), 1u);
    opened.reset();
    EXPECT_EQ(mHost.Call([&] { return helper.CloseDocument(document); }), kSuccess);
}

// The centre of (0, 0, 100, 50) is (50, 25), and an index of 9 still gives the centre.
TEST(PMRectPointIndex, AnIndexOutsideZeroToEightIsReportedWhileAHostRuns)
{
    const PMRect rect(0, 0, 100, 50);
    EXPECT_EQ(rect.GetPoint(PMRect::kCenter), PMPoint(50, 25));
    // EXPECT_NONFATAL_FAILURE passes only if the block raises exactly one nonfatal failure whose
    // text contains the given message, so the range report must go to the test as a failure and
    // the block must start its own host.
    EXPECT_NONFATAL_FAILURE(
        {
            host::TestHost host;
            ASSERT_TRUE(host.Start());
            EXPECT_EQ(rect.GetPoint(static_cast<PMRect::PointIndex>(9)), PMPoint(50, 25));
            host.Stop();
        },
        "PMRect::GetPoint: no rectangle point 9 (0 to 8)");
}
