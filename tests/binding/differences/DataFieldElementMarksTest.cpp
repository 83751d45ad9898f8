/*
 * Tests that a data field element selects its bound text or its frame in the document, and that a
 * text range yields one rectangle for each composed line it covers. Both tests use the
 * checked-shop fixture's price and photo elements and its story. Every host-side step runs inside
 * mHost.Call, and the selection is read back afterwards.
 */
#include "binding/interfaces/DataFieldElement.h"

#include "binding/selection/SelectionHelpers.h"
#include "binding/text/TextRangeLineRects.h"
#include "host/testkit/SelectionActions.h"
#include "tests/binding/CheckedShopTestSupport.h"

#include <vector>

using DataFieldElementMarksTest = CheckedShopTest;

TEST_F(DataFieldElementMarksTest, SelectingAnElementSelectsItsTextOrItsFrame)
{
    const VL::DataFieldElement price(mPrice);
    const VL::DataFieldElement photo(mPhoto);
    const UID story = mStory.GetUID();
    // The price is bound to text, so selecting it gives a text selection in the story.
    mHost.Call([&] { price.SelectInDocument(GetSelectionManager()); });
    EXPECT_EQ(host::SelectionActions::GetSelection(), host::SelectionState::Text(story, 47, 52));

    host::SelectionActions::DeselectAll(mHost);
    // The photo is bound to a frame, so its selection is that frame as an item.
    mHost.Call([&] { photo.SelectInDocument(GetSelectionManager()); });
    EXPECT_EQ(host::SelectionActions::GetSelection(),
              host::SelectionState::Items({mFrame.GetUID()}));

    // The text element after the frame: its text replaces the frame.
    mHost.Call([&] { price.SelectInDocument(GetSelectionManager()); });
    EXPECT_EQ(host::SelectionActions::GetSelection(), host::SelectionState::Text(story, 47, 52));

    host::SelectionActions::DeselectAll(mHost);
    // With a null selection manager neither call selects anything, so the selection stays empty
    // after DeselectAll.
    mHost.Call([&] {
        photo.SelectInDocument(nullptr);
        price.SelectInDocument(nullptr);
    });
    EXPECT_EQ(host::SelectionActions::GetSelection(), host::SelectionState());
}

TEST_F(DataFieldElementMarksTest, ARangeGetsOneRectanglePerLineItCovers)
{
    struct Case {
        int32 start;
        int32 length;
        // One expected rectangle for each covered line, in line order; an invalid range expects
        // none.
        std::vector<PMRect> rects;
    };
    // Line 1 holds indices 0-33 ("Brass ... shade "), line 2 the rest; 6 pt per character,
    // lines 14.4 pt high from the frame's top (400, 100).
    const Case cases[] = {
        {1, 5, {PMRect(400, 100, 430, 114.4)}},  // "Brass"
        {7, 4, {PMRect(436, 100, 460, 114.4)}},  // "desk"
        {1, 43, {PMRect(400, 100, 598, 114.4), PMRect(400, 114.4, 460, 128.8)}},
        {34, 3, {PMRect(400, 114.4, 418, 128.8)}},  // "and", at a line's start
        {28, 6, {PMRect(562, 100, 598, 114.4)}},    // "shade " ends with its line
        {-1, 3, {}},                                // invalid
    };
    // Each case is composed and compared. For example, "desk" is 4 characters at 6 pt each, so its
    // rectangle is 24 pt wide: 436 to 460.
    for (const Case& c : cases) {
        const std::vector<PMRect> rects = mHost.Call(
            [&] { return GetTextRangeLineRects(InDesign::TextRange(mStory, c.start, c.length)); });
        // Streaming start+length names the failing case.
        EXPECT_EQ(rects, c.rects) << c.start << "+" << c.length;
    }
}
