/*
 * Tests how VL::DataFieldElement reads XML elements bound to data in several cases. A text element
 * covers a range of a story. A graphic frame element's content text is the placed file's name. An
 * element with no content of its own falls back to its ancestor's page item. Elements are also
 * collected per page item, group and document. Before each test, the fixture types "Price: 89.00"
 * into the text frame's story. MarkPrice tags the digits through the data-field commands, so tests
 * that call it see the element's markers in the story.
 */
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <filesystem>
#include <vector>

class DataFieldElementTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        // The story is taken from the frame before typing, and the text goes in at index 0 of the
        // still empty story.
        mStory = host::TextActions::StoryOf(mTextFrame);
        ASSERT_EQ(host::TextActions::Type(mHost, mStory, 0, "Price: 89.00"), kSuccess);
    }

    // A price element over [7, 12) of the story, made by the data-field commands.
    XMLReference MarkPrice()
    {
        // The session's price field and its format are both handed to CreateTextElement, so the
        // new element is bound to that field.
        TF::Field* price = FieldAt("//Lamps/L-100/price");
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      // "Price: " is 7 characters, so the range from 7 with length 5 covers
                      // exactly "89.00".
                      return cmds.CreateTextElement(InDesign::TextRange(mStory, 7, 5), WideString(),
                                                    FormatOf(price), price, &made);
                  }),
                  kSuccess);
        // EXPECT_EQ only records a failure, so on failed creation the default XMLReference comes
        // back and later checks fail instead.
        return made;
    }

    static std::vector<std::string> TagsOf(const std::vector<XMLReference>& elements)
    {
        std::vector<std::string> tags;
        for (const XMLReference& element : elements) {
            // Tags are returned in the order the elements were collected, so the comparisons below
            // also check that order.
            tags.push_back(TagOf(element));
        }
        return tags;
    }

    UIDRef mStory;
};

TEST_F(DataFieldElementTest, ATextElementGivesItsRangeAndTextAndRemovingItKeepsTheText)
{
    const XMLReference made = MarkPrice();
    // DescribeStory writes an element as brackets holding its tag and its text.
    EXPECT_EQ(host::TextActions::DescribeStory(mStory), "Price: [vl-field-price|89.00]");
    const VL::DataFieldElement price(made);
    EXPECT_TRUE(price.IsTextElement());
    // The text lies between the element's markers at 7 and 13.
    EXPECT_EQ(price.GetTextStart(), 8);
    // The start marker at 7 moves the text to 8; 8 plus the 5 characters gives the end 13, where
    // the end marker sits.
    EXPECT_EQ(price.GetTextEnd(), 13);
    EXPECT_EQ(price.GetTextLength(), 5);
    EXPECT_EQ(Utf8(price.GetContentText()), "89.00");
    // The data value matches the bound field's value "89.00" as well as the shown text.
    EXPECT_EQ(Utf8(price.GetDataValue()), "89.00");
    EXPECT_EQ(price.GetPageItemRef(), mTextFrame);
    {
        // The block releases the model reference before the element is removed.
        InterfacePtr<ITextModel> model(price.QueryTextModel());
        EXPECT_EQ(::GetUIDRef(model.get()), mStory);
    }

    // Removing the element takes out both markers but leaves the text, as the next check shows.
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.RemoveElement(made); }),
              kSuccess);
    EXPECT_EQ(host::TextActions::DescribeStory(mStory), "Price: 89.00");
    // A removed element answers the fallbacks.
    EXPECT_FALSE(price.IsTextElement());
    // The same object now holds a reference to a removed element, so each getter gives its
    // fallback: 0, empty text, a null UIDRef or a null model.
    EXPECT_EQ(price.GetTextStart(), 0);
    EXPECT_EQ(price.GetTextLength(), 0);
    EXPECT_EQ(Utf8(price.GetContentText()), "");
    EXPECT_EQ(Utf8(price.GetCode()), "");
    EXPECT_EQ(price.GetPageItemRef(), UIDRef::gNull);
    EXPECT_EQ(price.QueryTextModel(), nullptr);
}

TEST_F(DataFieldElementTest, AGraphicFrameElementShowsThePlacedFilesNameAlone)
{
    // A 20 by 10 PNG is written under the host's folder so that a real file can be placed.
    std::filesystem::create_directories(mHost.PathOf("images"));
    const std::string path = mHost.PathOf("images/l-100.png");
    ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, 20, 10));
    XMLReference made;
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.CreateItemElement(mFrame, Wide("photo"), nullptr, nullptr, &made);
              }),
              kFailure);  // neither format nor field: the element is made, ApplyField answers 1
    const VL::DataFieldElement photo(made);
    // Before a file is placed, the frame element is not a text element and has empty content text.
    EXPECT_FALSE(photo.IsTextElement());
    EXPECT_EQ(Utf8(photo.GetContentText()), "");
    ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, mFrame, path), kSuccess);
    // After placing, the content text is the file name only, while the frame's link keeps the full
    // POSIX path.
    EXPECT_EQ(Utf8(photo.GetContentText()), "l-100.png");
    EXPECT_EQ(GetFrameLinkedFile(mFrame).GetPOSIXPath(), path);
    // An element that is not in text answers -1 for its start, unlike the 0 of the removed element
    // above.
    EXPECT_EQ(photo.GetTextStart(), -1);
}

TEST_F(DataFieldElementTest, AnElementWithoutContentAnswersItsAncestorsPageItemButNoBounds)
{
    XMLReference frameElement;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "frame", XMLReference(), -1, frameElement),
              kSuccess);
    XMLReference loose;
    // The child "loose" is tied to no page item of its own.
    ASSERT_EQ(host::XMLActions::AddElement(mHost, frameElement, "loose", loose), kSuccess);

    const VL::DataFieldElement inner(loose);
    // The page item is found through the parent element that tags mFrame.
    EXPECT_EQ(inner.GetPageItemRef(), mFrame);
    const PMRect none = mHost.Call([&] { return inner.GetPageItemBounds(); });
    // Bounds come back as the empty rectangle and a move fails, because only the element tied to
    // the frame answers geometry.
    EXPECT_EQ(none, PMRect(0, 0, 0, 0));
    EXPECT_EQ(mHost.Call([&] { return inner.MoveToPoint(PMPoint(0, 0)); }), kFailure);

    const VL::DataFieldElement outer(frameElement);
    // The frame is 200 wide and 300 high, so moving its top left to (10, 20) gives (10, 20, 210,
    // 320) with the size kept.
    EXPECT_EQ(mHost.Call([&] { return outer.GetPageItemBounds(); }), PMRect(100, 100, 300, 400));
    ASSERT_EQ(mHost.Call([&] { return outer.MoveToPoint(PMPoint(10, 20)); }), kSuccess);
    EXPECT_EQ(mHost.Call([&] { return outer.GetPageItemBounds(); }), PMRect(10, 20, 210, 320));
    // These are the values of an element whose template format data was never set.
    EXPECT_TRUE(outer.GetDeleteBlankItemFlag());
    EXPECT_FALSE(outer.GetAutoAppendLF());
}

TEST_F(DataFieldElementTest, CollectsTheElementsOfItemsGroupsAndTheDocument)
{
    MarkPrice();
    XMLReference frameElement;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "frame", XMLReference(), -1, frameElement),
              kSuccess);
    XMLReference loose;
    ASSERT_EQ(host::XMLActions::AddElement(mHost, frameElement, "loose", loose), kSuccess);
    const UIDRef untagged = mLayout->AddGraphicFrame(PMRect(0, 0, 10, 10));
    // The group holds the tagged frame, an untagged frame and the text frame, in that order.
    const UIDRef group = mLayout->Group({mFrame, untagged, mTextFrame});

    struct Case {
        const char* name;
        UIDRef item;
        std::vector<std::string> tags;
    } const cases[] = {
        {"frame", mFrame, {"frame", "loose"}},
        {"untagged frame", untagged, {}},
        {"text frame", mTextFrame, {"Story", "vl-field-price"}},
        {"group", group, {"frame", "loose", "Story", "vl-field-price"}},
    };
    // The group's list is the elements of its members in group order, and the untagged frame adds
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<XMLReference> found;
        mHost.Call([&] { VL::DataFieldElement::CollectItemElements(c.item, found); });
        EXPECT_EQ(TagsOf(found), c.tags);
    }

    std::vector<XMLReference> all;
    // The document list starts at Root and gives the story's subtree before the frame's.
    mHost.Call([&] { CollectDocumentElements(all, nullptr); });
    EXPECT_EQ(TagsOf(all),
              (std::vector<std::string>{"Root", "Story", "vl-field-price", "frame", "loose"}));
    // The document's root element from the binding matches the one the host reports.
    EXPECT_EQ(GetDocumentRootElement(mLayout->GetDocumentRef()),
              host::XMLActions::RootOf(mLayout->GetDocument()));
}
