#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/LayoutBuilder.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"
#include "tests/host/ui/palettes/PaletteTestSupport.h"

class ActiveSelectionObserverTest : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        host::LayoutBuilder layout(mHost);
        mA = layout.AddRectangle(PMRect(10, 10, 50, 50)).GetUID();
        mB = layout.AddRectangle(PMRect(60, 10, 90, 50)).GetUID();
        layout.Finish();
        mDocument = layout.GetDocument();
        ASSERT_TRUE(mPalettes.ShowPanel(kPanelPlugInNotesPanelWidgetID));
        mHost.Idle();
        TakeLog();
    }

    void Select(UID item)
    {
        host::SetDocumentSelection(mDocument, host::SelectionState::Items({item}));
    }

    IDocument* mDocument = nullptr;
    UID mA;
    UID mB;
};

static constexpr const char* kOneChange = "selection 1; selection 3; active selection; ";

TEST_F(ActiveSelectionObserverTest, SelectionsInsideOneHostCallAreHandledOnceAfterTheCall)
{
    std::string inside;
    mHost.Call([&] {
        Select(mA);
        Select(mB);
        Select(mB);
        inside = TakeLog();
    });
    EXPECT_EQ(inside, "");
    EXPECT_EQ(TakeLog(), kOneChange);

    // Selecting what is selected, or changing and changing back, is no net change.
    mHost.Call([&] { Select(mB); });
    mHost.Call([&] {
        Select(mA);
        Select(mB);
    });
    EXPECT_EQ(TakeLog(), "");

    // A hidden panel's observer hears nothing.
    mPalettes.HidePanel(kPanelPlugInNotesPanelWidgetID);
    TakeLog();
    mHost.Call([&] { Select(mA); });
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ActiveSelectionObserverTest, SwitchingTheFrontDocumentIsHeardAtOnceAndBeforeAClosingOneGoes)
{
    IDocument* second = mHost.NewDocument();
    ASSERT_TRUE(second);
    // The switch is heard synchronously, inside the call; the selection handlers follow it,
    // after the call, since the front document's selection is another one.
    EXPECT_EQ(TakeLog(), std::string("front Untitled-2 of Untitled-1 Untitled-2; ") + kOneChange);

    // Closing the front document: the context switches to the other while the closing one is
    // still there (its name is still read from it).
    ASSERT_TRUE(mHost.CloseDocument(second));
    EXPECT_EQ(TakeLog(), std::string("front Untitled-1 of Untitled-1 Untitled-2; ") + kOneChange);

    ASSERT_TRUE(mHost.CloseDocument(mDocument));
    EXPECT_EQ(TakeLog(), std::string("front none of Untitled-1; ") + kOneChange);
    EXPECT_EQ(mReported.str(), "");
}

TEST_F(ActiveSelectionObserverTest, ThePanelShowsTheFrontDocumentAndTheSelectionInItsStatus)
{
    mHost.Call([&] { Select(mA); });
    const std::string dump = mPalettes.DumpPanel(kPanelPlugInNotesPanelWidgetID);
    EXPECT_NE(dump.find("front Untitled-1, 1 selected"), std::string::npos) << dump;
}
