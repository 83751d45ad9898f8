/*
 * Tests the data field utilities on a bound story. Every call runs on the host through mHost.Call,
 * with the utilities interface queried afresh each time. Results are checked by rendering the
 * story as text, where a tagged element shows as "[tag|text]"; the expected strings show the story
 * starting as "Price: 4980 4980 4990". The tests cover inserting, updating and duplicating field
 * elements, replacing range and element text, duplicate checks against the front document,
 * deleting frames, and finding the elements of a text range.
 */
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/document/text/ITextModel.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <memory>
#include <string>

class VLDataFieldUtilsTest : public BoundStoryTest {
protected:
    // decltype(auto) passes on whatever the operation returns, including void, so the same helper
    // serves lambdas that only run EXPECTs (as in the case loop and ClearDataFieldsSet).
    template <class Operation>
    decltype(auto) WithUtils(Operation&& operation)
    {
        return mHost.Call([&] {
            InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
            EXPECT_NE(utils, nullptr);
            return operation(*utils);
        });
    }

    // ReplaceRangeText and SetElementText take their new text as a shared WideString; this builds
    // one from UTF-8.
    static std::shared_ptr<WideString> Text(const std::string& utf8)
    {
        return std::make_shared<WideString>(Wide(utf8));
    }

    // The rendered story used by every EXPECT on content: markers are not shown, and each element
    // appears as its tag and text in brackets.
    std::string Story() const { return host::TextActions::DescribeStory(mStory); }
};

TEST_F(VLDataFieldUtilsTest, InsertingAtACaretTagsTheFormatsNameAndSelectedTextAsItIs)
{
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    // A caret after "Price: ": the format's name goes in and is tagged; the range covers it.
    InDesign::TextRange caret(mStory, 7, 0);
    XMLReference placed;
    // This overload takes the field itself with no format, and the inserted placeholder is the
    // format's name. The caret range grows from length 0 to 5, the length of "Price", so it ends
    // up covering exactly the new element's text.
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.InsertTextFieldElement(caret, WideString(), nullptr, price, &placed);
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Price: [vl-field-price|Price]4980 4980 4990");
    EXPECT_EQ(caret.Start(), 7);
    EXPECT_EQ(caret.Length(), 5);
    EXPECT_EQ(Utf8(VL::DataFieldElement(placed).GetContentText()), "Price");
    // The stored data path carries an index suffix that the path passed to FieldAt does not have.
    EXPECT_EQ(Utf8(VL::DataFieldElement(placed).GetDataPath()), "//Lamps/L-100/price[1]");
    // Kept so the second insertion can be shown to add exactly one undo step.
    const int32 steps = UndoCount();
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "0x3b7c00kvlInsertTxtFldElmntSequenceNameKey");
    // The undo history shows it in words.
    EXPECT_EQ(mHost.Call([&] {
        return PMString(db()->GetUndoHistory().GetUndoName(0))
            .GetTranslatedString()
            .GetUTF8String();
    }),
              "Insert Fields");

    // Selected text: tagged unchanged (the second "4980", after the element's two markers).
    InDesign::TextRange selected(mStory, 19, 4);
    // Start 19 comes from 7 for "Price: ", 5 for "Price", 4 for "4980", 1 for the space and 2 for
    // the first element's start and end markers. Only the format is given here, and the selected
    // text is tagged as it stands rather than replaced.
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.InsertTextFieldElement(selected, WideString(), FormatOf(price),
                                                      &placed);
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Price: [vl-field-price|Price]4980 [vl-field-price|4980] 4990");
    EXPECT_EQ(UndoCount(), steps + 1);

    // A caret without a format has no placeholder: nothing changes.
    InDesign::TextRange bare(mStory, 0, 0);
    // With an empty range and no format there is no text to tag, so the call fails and the story
    // stays unchanged.
    EXPECT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.InsertTextFieldElement(bare, WideString(), nullptr, &placed);
              }),
              kFailure);
    EXPECT_EQ(Story(), "Price: [vl-field-price|Price]4980 [vl-field-price|4980] 4990");
}

// Updating retags both elements to the new field, but only the placeholder's text ("Price",
// inserted at a caret) becomes the new name ("Title"). The text the user selected ("4980") is
// kept.
TEST_F(VLDataFieldUtilsTest, UpdatingReplacesOnlyAPlaceholderText)
{
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    TF::Field* title = FieldAt("//Lamps/L-100/title");
    InDesign::TextRange caret(mStory, 7, 0);
    XMLReference placeholder;
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.InsertTextFieldElement(caret, WideString(), FormatOf(price),
                                                      &placeholder);
              }),
              kSuccess);
    // The second "4980" (after the placeholder's two markers), whose text is no placeholder.
    InDesign::TextRange selected(mStory, 19, 4);
    XMLReference edited;
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.InsertTextFieldElement(selected, WideString(), nullptr, price,
                                                      &edited);
              }),
              kSuccess);
    ASSERT_EQ(Story(), "Price: [vl-field-price|Price]4980 [vl-field-price|4980] 4990");

    // Each update is its own call; the undo name checked below is that of the last one.
    for (const XMLReference& element : {placeholder, edited}) {
        ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                      return utils.UpdateTextFieldElement(element, WideString(), nullptr, title);
                  }),
                  kSuccess);
    }
    EXPECT_EQ(Story(), "Price: [vl-field-title|Title]4980 [vl-field-title|4980] 4990");
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "0x3b7c00kkUpdateTxtFldElmntSequenceNameKey");
    // The undo history shows it in words.
    EXPECT_EQ(mHost.Call([&] {
        return PMString(db()->GetUndoHistory().GetUndoName(0))
            .GetTranslatedString()
            .GetUTF8String();
    }),
              "Update Fields");
    // The edited element's data path now points at the title field, with the same index suffix as
    // on insertion.
    EXPECT_EQ(Utf8(VL::DataFieldElement(edited).GetDataPath()), "//Lamps/L-100/title[1]");
    // The placeholder's code follows the new field too.
    EXPECT_EQ(Utf8(VL::DataFieldElement(placeholder).GetCode()), "title");
}

// TotalLength counts the story's final character. Replacing the range 0..TotalLength leaves that
// character in place: the visible text is "Sold out" (8), the total length becomes 9, and the
// range is shrunk to the 8 new characters.
TEST_F(VLDataFieldUtilsTest, ReplacingToTheStorysEndKeepsItsFinalCharacter)
{
    const int32 total = mHost.Call([&] {
        InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
        return model->TotalLength();
    });
    InDesign::TextRange all(mStory, 0, total);
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.ReplaceRangeText(all, Text("Sold out"));
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Sold out");
    EXPECT_EQ(all.Start(), 0);
    EXPECT_EQ(all.Length(), 8);
    EXPECT_EQ(mHost.Call([&] {
        InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
        return model->TotalLength();
    }),
              9);
    // A default, empty range gives empty text rather than failing.
    EXPECT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return Utf8(utils.GetRangeText(InDesign::TextRange()));
              }),
              "");
}

TEST_F(VLDataFieldUtilsTest, SettingAnElementsTextAndAskingWhetherItIsADataField)
{
    // Bind(0, ...) tags the story's first number (see the rendered story below) and returns that
    // element.
    const XMLReference bound = Bind(0, "//Lamps/L-100/price");
    ASSERT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.SetElementText(bound, Text("5200"));
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Price: [vl-field-price|5200] 4980 4990");
    XMLReference frame;
    // A "frame" element on the frame, added with a nil parent reference and index -1; the case
    // table shows it is not a data field.
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "frame", XMLReference(), -1, frame), kSuccess);
    // Setting text fails for an element that is not a data field.
    EXPECT_EQ(
        WithUtils([&](IVLDataFieldUtils& utils) { return utils.SetElementText(frame, Text("x")); }),
        kFailure);

    struct Case {
        const char* name;
        XMLReference element;
        bool outside;
        bool dataField;
    } const cases[] = {
        {"bound element", bound, false, true},
        {"untagged frame element", frame, true, false},
        {"nil reference", XMLReference(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithUtils([&](IVLDataFieldUtils& utils) {
            // Cast so that both sides compare as plain bool whatever the interface returns.
            EXPECT_EQ(static_cast<bool>(utils.IsOutsideDataFields(c.element)), c.outside);
            EXPECT_EQ(static_cast<bool>(utils.IsDataFieldElement(c.element)), c.dataField);
        });
    }
}

// Binding the same field once gives false for both queries and binding it twice gives true, so
// they report a field or record that appears more than once. The answers are derived from the
// front document's elements, not from a kept set.
TEST_F(VLDataFieldUtilsTest, TheDuplicateTestsAnswerFromTheFrontDocumentsGrouping)
{
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    // The record that the price field belongs to, for the record-level query.
    const TF::FieldBase* record = price->getRecord();
    auto ask = [&] {
        return WithUtils([&](IVLDataFieldUtils& utils) {
            return std::make_pair(static_cast<bool>(utils.CollectManagedFields(price)),
                                  static_cast<bool>(utils.CollectManagedRecordFields(record)));
        });
    };
    Bind(0, "//Lamps/L-100/price");
    EXPECT_EQ(ask(), std::make_pair(false, false));
    Bind(1, "//Lamps/L-100/price");
    // The grouping follows the document's elements: the second binding counts at once, and
    // clearing the grouping changes no answer.
    EXPECT_EQ(ask(), std::make_pair(true, true));
    WithUtils([&](IVLDataFieldUtils& utils) { utils.ClearDataFieldsSet(); });
    EXPECT_EQ(ask(), std::make_pair(true, true));
    // Undoing the second binding drops the field back to one occurrence, and redo brings back the
    // duplicate.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(ask(), std::make_pair(false, false));
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(ask(), std::make_pair(true, true));

    // The grouped document closes and another opens before anything is asked (it may take the
    // closed one's place in memory): it is grouped afresh.
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    // A fresh layout gives a new front document with nothing bound, so both answers must be false
    // even if it reuses the closed document's memory.
    mLayout.reset();
    mLayout = std::make_unique<host::LayoutBuilder>(mHost);
    mLayout->Finish();
    EXPECT_EQ(ask(), std::make_pair(false, false));

    // With no document in front nothing is grouped.
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    mLayout.reset();
    EXPECT_EQ(ask(), std::make_pair(false, false));
}

TEST_F(VLDataFieldUtilsTest, CopiesFollowTheirOriginalAndFramesCanBeDeleted)
{
    // A text element on the first number, plus (below) an item element on mFrame through the
    // commands interface, so both kinds of copy are exercised.
    const XMLReference price = Bind(0, "//Lamps/L-100/price");
    TF::Field* field = FieldAt("//Lamps/L-100/price");
    XMLReference frame;
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.CreateItemElement(mFrame, WideString(), FormatOf(field), field,
                                                &frame);
              }),
              kSuccess);

    // A text element: the copy and its text right after the original, in the same parent.
    const VL::DataFieldElement textCopy =
        mHost.Call([&] { return VL::DataFieldElement(price).Duplicate(); });
    // A fresh copy is reported as not used.
    EXPECT_FALSE(textCopy.IsUsed());
    EXPECT_EQ(Story(), "Price: [vl-field-price|4980][vl-field-price|4980] 4980 4990");
    mHost.Call([&] {
        InterfacePtr<IIDXMLElement> original(price.Instantiate());
        InterfacePtr<IIDXMLElement> parent(original->GetParent().Instantiate());
        ASSERT_NE(parent, nullptr);
        // The copy sits directly after the original in the same parent.
        EXPECT_EQ(parent->FindChild(textCopy.GetXMLReference()), parent->FindChild(price) + 1);
        EXPECT_EQ(Utf8(textCopy.GetDataPath()), "//Lamps/L-100/price[1]");
    });

    // A frame element: the frame is duplicated in place; the copy's element is the answer.
    const VL::DataFieldElement frameCopy =
        mHost.Call([&] { return VL::DataFieldElement(frame).Duplicate(); });
    // Duplicating a frame element copies the frame itself: the copy's element refers to a new page
    // item with the same bounds.
    const UIDRef copiedFrame = mHost.Call([&] { return frameCopy.GetContentPageItemRef(); });
    ASSERT_NE(copiedFrame, UIDRef::gNull);
    EXPECT_NE(copiedFrame, mFrame);
    EXPECT_NE(frameCopy.GetXMLReference(), frame);
    EXPECT_EQ(mHost.Call([&] { return frameCopy.GetPageItemBounds(); }),
              mHost.Call([&] { return VL::DataFieldElement(frame).GetPageItemBounds(); }));

    // Deleting the copy's frame; a text element has no frame of its own.
    EXPECT_EQ(mHost.Call([&] { return frameCopy.DeleteFrame(); }), kSuccess);
    EXPECT_FALSE(copiedFrame.ExistsInDB());
    EXPECT_TRUE(mFrame.ExistsInDB());
    EXPECT_EQ(mHost.Call([&] { return VL::DataFieldElement(price).DeleteFrame(); }), kFailure);
}

TEST_F(VLDataFieldUtilsTest, TheElementsOfATextRange)
{
    const XMLReference first = Bind(0, "//Lamps/L-100/price");
    const XMLReference second = Bind(1, "//Lamps/L-100/price");
    ASSERT_EQ(Story(), "Price: [vl-field-price|4980] [vl-field-price|4980] 4990");
    const XMLReference story = mHost.Call([&] {
        InterfacePtr<IIDXMLElement> element(first.Instantiate());
        return element->GetParent();
    });

    // Inside the first element's text: that element.
    EXPECT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  // Positions 9 and 10 lie inside the first element's text "4980", which starts at
                  // 8, right after the start marker at 7.
                  return utils.GetTextRangeElement(InDesign::TextRange(mStory, 9, 2));
              }),
              first);
    // Over both elements: they lie in the story's element.
    WithUtils([&](IVLDataFieldUtils& utils) {
        InterfacePtr<ITextModel> model(mStory, UseDefaultIID());
        XMLReference enclosing;
        // Pre-filled on purpose: the result equals {first, second} and not {first, first, second},
        // so the call replaces the vector's contents rather than appending.
        std::vector<XMLReference> inside{first};
        // Range 0..20 ends just past the second element's end marker at 19. That is 7 for "Price:
        // ", 1 + 4 + 1 for the first element, 1 for the space and 1 + 4 + 1 for the second.
        utils.GetTextRangeElements(model.get(), 0, 20, enclosing, inside);
        EXPECT_EQ(enclosing, story);
        EXPECT_EQ(inside, (std::vector<XMLReference>{first, second}));
    });
    // The single-element query over both elements answers the story element's parent, not the
    // story element itself.
    EXPECT_EQ(WithUtils([&](IVLDataFieldUtils& utils) {
                  return utils.GetTextRangeElement(InDesign::TextRange(mStory, 0, 20));
              }),
              mHost.Call([&] {
                  InterfacePtr<IIDXMLElement> element(story.Instantiate());
                  return element->GetParent();
              }));
}
