/*
 * Tests the facade's geometry and element queries on the fixture's two frames: mFrame at (100,
 * 100, 300, 400) and mTextFrame at (400, 100, 600, 300) on the pasteboard. The bounds of several
 * items are their union, and an empty list, the null ref and the document answer the empty rect.
 * Each move must add exactly one undo step and is undone before the next case.
 */
#include "host/core/database/UIDList.h"
#include "tests/binding/DataFieldTestSupport.h"

class vlFacadeTest : public DataFieldTest {
protected:
    // Both frames in one list of the fixture's database, mFrame first.
    UIDList Both() const
    {
        UIDList both(db());
        both.Insert(mFrame.GetUID());
        both.Insert(mTextFrame.GetUID());
        return both;
    }
};

TEST_F(vlFacadeTest, AnswersTheBoundsOfItemsAloneAndTogether)
{
    WithFacade([&](IvlFacade& facade) {
        EXPECT_EQ(facade.GetPasteboardBounds(mFrame), PMRect(100, 100, 300, 400));
        EXPECT_EQ(facade.GetItemBoundsByRef(mTextFrame), PMRect(400, 100, 600, 300));
        InterfacePtr<IPMUnknown> frame(mFrame, IID_IPMUNKNOWN);
        EXPECT_EQ(facade.GetItemBounds(frame.get()), PMRect(100, 100, 300, 400));
        // The union of the two frames: left and top from mFrame, right from mTextFrame, bottom
        // from mFrame.
        EXPECT_EQ(facade.GetItemsBounds(Both()), PMRect(100, 100, 600, 400));
        EXPECT_EQ(facade.GetItemsBounds(UIDList(db())), PMRect(0, 0, 0, 0));
        EXPECT_EQ(facade.GetPasteboardBounds(UIDRef::gNull), PMRect(0, 0, 0, 0));
        // The document is no page item: it has no geometry.
        EXPECT_EQ(facade.GetPasteboardBounds(mLayout->GetDocumentRef()), PMRect(0, 0, 0, 0));
    });
}

TEST_F(vlFacadeTest, MovesItemsSoThatTheChosenPointOfTheirBoundsLandsOnThePoint)
{
    struct Case {
        const char* name;
        PMRect::PointIndex index;
        PMPoint point;
        PMRect frameAfter;
    } const cases[] = {
        {"top-left", PMRect::kTopLeft, PMPoint(100, 50), PMRect(100, 50, 300, 350)},
        {"bottom-right", PMRect::kBottomRight, PMPoint(610, 420), PMRect(110, 120, 310, 420)},
        {"center", PMRect::kCenter, PMPoint(340, 260), PMRect(90, 110, 290, 410)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32 steps = UndoCount();
        ASSERT_EQ(WithFacade([&](IvlFacade& facade) {
                      return facade.MoveItemByPoint(Both(), c.point, c.index);
                  }),
                  kSuccess);
        WithFacade([&](IvlFacade& facade) {
            EXPECT_EQ(facade.GetItemsBounds(Both()).GetPoint(c.index), c.point);
            EXPECT_EQ(facade.GetPasteboardBounds(mFrame), c.frameAfter);
        });
        EXPECT_EQ(UndoCount(), steps + 1);
        // Undoing the move restores the original bounds, so every case starts from the same union.
        ASSERT_TRUE(mHost.Undo(db()));
    }

    ASSERT_EQ(WithFacade([&](IvlFacade& facade) {
                  // Only mFrame is moved: its bottom-right goes to (0, 0), a shift of (-300,
                  // -400), while the text frame stays where it was.
                  return facade.MoveItemsToPoint(mFrame, PMPoint(0, 0), PMRect::kBottomRight);
              }),
              kSuccess);
    WithFacade([&](IvlFacade& facade) {
        EXPECT_EQ(facade.GetPasteboardBounds(mFrame), PMRect(-200, -300, 0, 0));
        EXPECT_EQ(facade.GetPasteboardBounds(mTextFrame), PMRect(400, 100, 600, 300));
    });
}

TEST_F(vlFacadeTest, GivesTheElementOfAPageItemOrNil)
{
    XMLReference element;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "bound", XMLReference(), -1, element), kSuccess);
    WithFacade([&](IvlFacade& facade) {
        // Only the tagged frame answers its element; the untagged text frame and the null ref
        // answer the nil reference.
        EXPECT_EQ(facade.GetItemElement(mFrame), element);
        EXPECT_EQ(facade.GetItemElement(mTextFrame), XMLReference());
        EXPECT_EQ(facade.GetItemElement(UIDRef::gNull), XMLReference());
    });
}
