/*
 * Tests helpers against a live host session from the DataFieldTest fixture: reading a text range
 * as UTF-8, placing a file into a frame and reading its link back, finding an item's spread,
 * grouping a list of items, and reporting the front document. Each helper that edits the document
 * runs inside mHost.Call, and the fixture supplies mFrame, mTextFrame and mLayout.
 */
#include "binding/document/StoryAndPlacingHelpers.h"
#include "common/VLDocumentHelpers.h"
#include "host/core/database/UIDList.h"
#include "host/core/files/IDFile.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/DataFieldTestSupport.h"

class StoryAndPlacingHelpersTest : public DataFieldTest {};

TEST_F(StoryAndPlacingHelpersTest, ReadsTheCodePointsOfATextRange)
{
    const UIDRef story = host::TextActions::StoryOf(mTextFrame);
    // The four-byte sequence counts as one character of the story, so the whole text is four
    // characters long, as the first case shows.
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0,
                                      "a\xF0\x9F\x98\x80"
                                      "bc"),
              kSuccess);
    struct Case {
        int32 start;
        int32 length;
        const char* text;
    } const cases[] = {
        {0, 4,
         "a\xF0\x9F\x98\x80"
         "bc"},
        {1, 1, "\xF0\x9F\x98\x80"},
        {2, 0, ""},
        {3, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(Utf8(GetTextRangeText(InDesign::TextRange(story, c.start, c.length))), c.text);
    }
    // A default range, bound to no story, reads as empty.
    EXPECT_EQ(Utf8(GetTextRangeText(InDesign::TextRange())), "");
}

TEST_F(StoryAndPlacingHelpersTest, PlacesAFileIntoAFrameAndNothingWithoutAName)
{
    const int32 steps = UndoCount();
    // A file with no name is not placed, succeeds, and adds no undo step.
    EXPECT_EQ(mHost.Call([&] { return PlaceFileInFrame(mFrame, IDFile()); }), kSuccess);
    EXPECT_EQ(UndoCount(), steps);

    const std::string path = mHost.PathOf("photo.png");
    ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, 30, 20));
    ASSERT_EQ(mHost.Call([&] { return PlaceFileInFrame(mFrame, IDFile::FromPOSIXPath(path)); }),
              kSuccess);
    InterfacePtr<IHierarchy> frame(mFrame, UseDefaultIID());
    // The placed image becomes the frame's one child.
    EXPECT_EQ(frame->GetChildCount(), 1);
    EXPECT_EQ(GetFrameLinkedFile(mFrame).GetPOSIXPath(), path);
    // A file that is not there cannot be loaded.
    EXPECT_EQ(mHost.Call([&] {
        return PlaceFileInFrame(mTextFrame, IDFile::FromPOSIXPath(mHost.PathOf("missing.png")));
    }),
              kFailure);
}

TEST_F(StoryAndPlacingHelpersTest, FindsTheSpreadOfAnItemAndGroupsItems)
{
    InterfacePtr<IHierarchy> frame(mFrame, UseDefaultIID());
    const UIDRef spread = GetSpreadRefOfItem(mFrame);
    EXPECT_EQ(spread, UIDRef(db(), frame->GetSpreadUID()));
    EXPECT_EQ(GetSpreadRefOfItem(frame.get()), spread);
    // A null item, and the document itself (on no spread), give a ref with no database.
    const UIDRef nowhere = GetSpreadRefOfItem(UIDRef::gNull);
    EXPECT_EQ(nowhere.GetDataBase(), nullptr);
    EXPECT_FALSE(nowhere.GetUID().IsValid());
    EXPECT_EQ(GetSpreadRefOfItem(mLayout->GetDocumentRef()).GetDataBase(), nullptr);

    UIDList both(db());
    both.Insert(mFrame.GetUID());
    both.Insert(mTextFrame.GetUID());
    // Grouping two items returns the new group, which becomes the frame's parent.
    const UIDRef group = mHost.Call([&] { return ProcessListCommand(both); });
    ASSERT_NE(group.GetDataBase(), nullptr);
    InterfacePtr<IHierarchy> grouped(group, UseDefaultIID());
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(grouped->GetChildCount(), 2);
    EXPECT_EQ(frame->GetParentUID(), group.GetUID());

    // One item cannot be grouped: the command fails and gives no item.
    const UIDRef alone = mLayout->AddGraphicFrame(PMRect(0, 0, 10, 10));
    const UIDRef none = mHost.Call([&] { return ProcessListCommand(UIDList(alone)); });
    EXPECT_EQ(none.GetDataBase(), nullptr);
}

TEST_F(StoryAndPlacingHelpersTest, AnswersTheFrontDocument)
{
    EXPECT_TRUE(HasFrontDocument());
    EXPECT_EQ(GetFrontDocumentRef(), mLayout->GetDocumentRef());
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    mLayout.reset();
    // Once the only document is closed there is no front document, and collecting its elements
    // finds none.
    EXPECT_FALSE(HasFrontDocument());
    EXPECT_EQ(GetFrontDocumentRef(), UIDRef::gNull);
    std::vector<XMLReference> elements;
    CollectDocumentElements(elements, nullptr);
    EXPECT_TRUE(elements.empty());
}
