#include "host/core/geometry/PMPoint.h"
#include "host/core/strings/PMString.h"
#include "host/ui/events/IMousePosition.h"
#include "tests/host/ui/treeview/TreeTestSupport.h"

TEST_F(TreeTest, ADoubleClickRunsTheRowsOwnHandlerThenTheOrdinaryOne)
{
    Rebuild();
    Data().TakeLog();

    // The ordinary handler expands a collapsed row that has children.
    ASSERT_TRUE(mTree->DoubleClick(1));
    EXPECT_EQ(Data().TakeLog(), "double click b (collapsed); apply b/1; attach b/1; after the "
                                "ordinary handler b (expanded); ");
    EXPECT_EQ(Shown(), "a b b/1:1 c");
    // The first click of the two selected the row.
    EXPECT_EQ(Selected(), "b");

    // ... and collapses an expanded one.
    ASSERT_TRUE(mTree->DoubleClick(1));
    EXPECT_EQ(Data().TakeLog(), "double click b (expanded); detach b/1; after the ordinary "
                                "handler b (collapsed); ");
    // A row without children stays as it is.
    ASSERT_TRUE(mTree->DoubleClick(2));
    EXPECT_EQ(Data().TakeLog(), "double click c (collapsed); after the ordinary handler c "
                                "(collapsed); ");
    EXPECT_EQ(Shown(), "a b c");
}

TEST_F(TreeTest, ARowsCheckBoxTakesTheClickThroughItsOwnHandler)
{
    Rebuild();
    Data().TakeLog();

    // Its handler toggles once: the host does not toggle it again.
    ASSERT_TRUE(mTree->ClickInRow(1, kTreeRowBoxWidgetID));
    EXPECT_EQ(Data().TakeLog(), "heard on b; ");
    const std::vector<host::TreeRowState> rows = mTree->Rows();
    const host::WidgetState* box = rows[1].Find(kTreeRowBoxWidgetID);
    EXPECT_EQ(box->mBoolean, true);
    EXPECT_EQ(box->mPicture, kTreeBoxOnPicture);
    EXPECT_EQ(Data().mChecked, std::set<std::string>{"b"});
    // The row itself was not clicked.
    EXPECT_EQ(Selected(), "");

    ASSERT_TRUE(mTree->ClickInRow(1, kTreeRowBoxWidgetID));
    EXPECT_EQ(Data().TakeLog(), "heard off b; ");
    EXPECT_TRUE(Data().mChecked.empty());
}

TEST_F(TreeTest, ADraggedRowDropsWhereTheTargetFindsTheMouse)
{
    struct Row {
        const char* name;
        PMPoint point;  // in the tree
        bool acceptsDrops;
        bool dropped;
        const char* log;
    };
    // The tree lies at (20, 30) in the window; rows are 20 high and 200 wide.
    const Row rows[] = {
        {"inside row 2",
         {50, 50},
         true,
         true,
         "drag a; drop at (70, 80) on child 2 (20, 70, 220, 90) dragging a; clean up; "},
        {"below the last row",
         {50, 200},
         true,
         true,
         "drag a; drop at (70, 230) dragging a; clean up; "},
        {"on a row the adapter refuses", {50, 50}, false, false, "drag a; clean up; "},
        {"outside the tree", {250, 10}, true, false, "drag a; outside the list; clean up; "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Data().mAcceptsDrops = row.acceptsDrops;
        Rebuild();
        mHost.Call([&] { Controller()->DeselectAll(); });
        Data().TakeLog();

        const host::DragOutcome outcome = mTree->DragRow(0, row.point);

        EXPECT_EQ(outcome.mDropped, row.dropped) << outcome.mRefusal;
        EXPECT_EQ(Data().TakeLog(), row.log);
        EXPECT_EQ(outcome.mCursor.mCursorID, -99);
        EXPECT_EQ(outcome.mItemCount, 1);
        EXPECT_EQ(GetMousePosition(), mTree->GetTree()->LocalToWindow(row.point));
        // The press selected the dragged row.
        EXPECT_EQ(Selected(), "a");
    }
}

TEST_F(TreeTest, TheTargetsAnswerIsKeptWithTheDrop)
{
    Rebuild();

    const host::DragOutcome outcome = mTree->DragRow(1, PMPoint(10, 5));

    ASSERT_TRUE(outcome.mDropped) << outcome.mRefusal;
    EXPECT_EQ(outcome.mResponse.mFlavor.mOffered, kTrue);
    EXPECT_EQ(outcome.mResponse.mFlavor.mItemCount, 1);
    EXPECT_EQ(outcome.mResponse.mDropAction, DragTargetResponse::kDropMove);
    EXPECT_EQ(outcome.mResponse.mHighlightTarget, 1);
}
