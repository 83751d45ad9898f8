/*
 * Tests how elements laid over a story's text behave: their markers, where new ones sit in the
 * structure, the range and story-part queries, the content iterator, duplication, and what
 * editing, undo, frame deletion and saving do to them. Each test fills the fixture's one story
 * from a marked string such as "[tag|text]" and acts through host actions or commands. It then
 * compares Shown(), which renders the story back in that notation, and the structure dump against
 * expected text. The helpers below wrap single host calls so that rows of cases can share them.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/xml/IXMLDuplicateCmdData.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"
#include "host/document/xml/XMLContentIterator.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/text/TextTestSupport.h"

// Elements over text: markers, creation in the structure, removal, replacement inside, the
// range operation, the story part, the content iterator, duplication, and what deleting,
// duplicating and reopening do to them.
class TextElementTest : public TextTest {
protected:
    // Tags the text in [start,end), counted in story indexes that include existing markers. The
    // new reference is copied out only when the caller passes somewhere to put it, so refusal rows
    // can omit it; the action's error code is returned unchanged.
    ErrorCode Mark(int32 start, int32 end, const std::string& tag, XMLReference* made = nullptr)
    {
        XMLReference created;
        const ErrorCode result = host::TextActions::Mark(mHost, mStory, start, end, tag, created);
        if (made) {
            *made = created;
        }
        return result;
    }
    // Answers "(nil)" when the reference no longer resolves, so a row that compares tags still
    // gives readable output instead of dereferencing null.
    static std::string TagOf(const XMLReference& element)
    {
        InterfacePtr<IIDXMLElement> target = Element(element);
        return target ? UTF8(target->GetTagString()) : "(nil)";
    }
    // The element that the story part holding `index` names.
    XMLReference PartElement(int32 index) const
    {
        InterfacePtr<IPMUnknown> part(Model()->QueryStoryPart(index));
        InterfacePtr<IXMLReferenceData> data(part, UseDefaultIID());
        // A part without reference data answers a reference that is neither empty nor a real
        // element. This keeps "no part at that index" apart from an untagged story's part, which
        // answers an empty XMLReference.
        return data ? data->GetReference() : XMLReference(nullptr, UID(0xDEAD));
    }
    // The element's content pieces as "[start,end)" and "-" for a non-text piece.
    static std::string Pieces(const XMLReference& element)
    {
        // An invalid range stands for content that is not text, such as a graphic frame's element,
        // which therefore prints as a single "-".
        std::string pieces;
        for (auto at = XMLContentIterator::Begin(element), end = XMLContentIterator::End(element);
             at != end; ++at) {
            const InDesign::TextRange range = *at;
            pieces += range.IsValid() ? "[" + std::to_string(range.Start()) + "," +
                                            std::to_string(range.End()) + ")"
                                      : "-";
        }
        return pieces;
    }
    ErrorCode Duplicate(const XMLReference& element, std::vector<XMLReference>& made)
    {
        // The command is built, run and read inside mHost.Call. The new elements are read back
        // even when the command fails, so `made` is overwritten on failure too. The test below
        // shows the command adds exactly one undo step.
        return mHost.Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDuplicateXMLElementCmdBoss));
            InterfacePtr<IXMLDuplicateCmdData> data(command, UseDefaultIID());
            data->Set(element);
            const ErrorCode result = CmdUtils::ProcessCommand(command);
            made = data->GetNewElements();
            return result;
        });
    }
};

// Trace for "Hello world" tagged over [6,11): after replacing 7..11 with "there" the length stays
// 14. Typing "!" makes it 15, deleting it gives 14 again, and untagging drops both markers for 12
// ("Hello there" plus the end-of-story character).
TEST_F(TextElementTest, AnElementOverWorldKeepsReplacedTextInsideAndLeavesItWhenRemoved)
{
    Fill("Hello world");
    XMLReference world;
    ASSERT_EQ(Mark(6, 11, "vl-field-name", &world), kSuccess);
    // "Hello " 0-5, start marker 6, "world" 7-11, end marker 12, end of story 13.
    EXPECT_EQ(Model()->TotalLength(), 14);
    EXPECT_EQ(Model()->FindMarker(world.GetUID(), kFalse), 6);
    EXPECT_EQ(Model()->FindMarker(world.GetUID(), kTrue), 12);
    EXPECT_EQ(Model()->GetChar(6), ITextModel::kTextMarker);
    EXPECT_EQ(Shown(), "Hello [vl-field-name|world]");
    // The story was tagged "Story" under the root; the element lies under it.
    EXPECT_EQ(Structure(), "Root\n"
                           "  Story -> story #" +
                               std::to_string(mStory.GetUID().Get()) +
                               "\n"
                               "    vl-field-name -> text of story #" +
                               std::to_string(mStory.GetUID().Get()) + "\n");
    // Indexes 7 to 11 are exactly the text between the markers, so the replacement stays inside
    // the element.
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 7, 5, "there"), kSuccess);
    EXPECT_EQ(Shown(), "Hello [vl-field-name|there]");
    // Typing at an element's end marker lands inside it.
    ASSERT_EQ(host::TextActions::Type(mHost, mStory, 12, "!"), kSuccess);
    EXPECT_EQ(Shown(), "Hello [vl-field-name|there!]");
    // After the typed "!" the end marker moved to 13, so index 12 is the "!" itself.
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 12, 1, ""), kSuccess);
    ASSERT_EQ(host::XMLActions::Untag(mHost, world), kSuccess);
    EXPECT_EQ(Shown(), "Hello there");
    EXPECT_EQ(Model()->TotalLength(), 12);
    // Only the untag step is undone, so the element comes back holding "there", not "world".
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Shown(), "Hello [vl-field-name|there]");
    EXPECT_TRUE(Element(world));
}

// With both elements present the story reads: ab start 0, "ab" 1-2, end 3, space 4, cd start 5,
// "cd" 6-7, end 8, then " ef" and the end-of-story character at 12.
TEST_F(TextElementTest, CreationPlacesElementsInTextOrderAndRefusesCrossingRanges)
{
    // "ab cd ef": elements over "cd" then "ab" end up in text order; one over "ab cd" takes
    // both as children.
    Fill("ab cd ef");
    XMLReference cd;
    XMLReference ab;
    // Tagging "cd" first and "ab" second checks that the child index follows text position, not
    // creation order.
    ASSERT_EQ(Mark(3, 5, "cd", &cd), kSuccess);
    ASSERT_EQ(Mark(0, 2, "ab", &ab), kSuccess);
    EXPECT_EQ(Shown(), "[ab|ab] [cd|cd] ef");
    const XMLReference story = Element(ab)->GetParent();
    EXPECT_EQ(Element(story)->GetNthChild(0), ab);
    EXPECT_EQ(Element(story)->GetNthChild(1), cd);
    struct Row {
        const char* name;
        int32 start;
        int32 end;
        const char* tag;
    };
    const Row refused[] = {
        {"crossing a start marker", 2, 6, "x"},
        {"crossing an end marker", 7, 10, "x"},
        {"reversed", 4, 2, "x"},
        {"reaching the end of story", 10, 13, "x"},
        {"negative", -1, 2, "x"},
        {"not an XML name", 1, 2, "1x"},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Mark(row.start, row.end, row.tag), kFailure);
        // A refused range must leave the text and markers untouched, not partly applied.
        EXPECT_EQ(Shown(), "[ab|ab] [cd|cd] ef");
    }
    XMLReference both;
    // [0,9) holds ab (0..3) and cd (5..8) whole, so both are moved under the new element instead
    // of the tag being refused.
    ASSERT_EQ(Mark(0, 9, "both", &both), kSuccess);
    EXPECT_EQ(Shown(), "[both|[ab|ab] [cd|cd]] ef");
    EXPECT_EQ(Element(both)->GetParent(), story);
    EXPECT_EQ(Element(both)->GetChildCount(), 2);
    EXPECT_EQ(Element(cd)->GetParent(), both);
    // A caret inside an element makes an empty element inside it.
    XMLReference empty;
    // With "both" now starting at 0, index 7 is just after cd's start marker, so the empty element
    // goes inside cd, before "cd".
    ASSERT_EQ(Mark(7, 7, "empty", &empty), kSuccess);
    EXPECT_EQ(Shown(), "[both|[ab|ab] [cd|[empty|]cd]] ef");
    EXPECT_EQ(Element(empty)->GetParent(), cd);
}

TEST_F(TextElementTest, TheRangeOperationSettlesOnTheDeepestContainerAndCountsTopLevelElements)
{
    // "[p|x[a|aa] [b|bb]] y": p 0..12, a 2..5, b 7..10, end of story 15.
    const std::vector<XMLReference> marked = Fill("[p|x[a|aa] [b|bb]] y");
    ASSERT_EQ(Shown(), "[p|x[a|aa] [b|bb]] y");
    const XMLReference p = marked[0];
    const XMLReference a = marked[1];
    const XMLReference b = marked[2];
    const XMLReference story = Element(p)->GetParent();
    struct Row {
        const char* name;
        int32 start;
        int32 end;
        XMLReference settled;
        int32 count;
        std::vector<XMLReference> inside;
    };
    const Row rows[] = {
        {"a caret inside an element", 3, 3, a, 0, {}},
        {"text inside an element", 3, 5, a, 0, {}},
        {"the whole element", 2, 6, p, 1, {a}},
        {"two sibling elements", 2, 11, p, 2, {a, b}},
        {"crossing a boundary", 4, 9, p, 0, {}},
        {"crossing into a sibling's text", 1, 9, p, 1, {a}},
        {"the whole tree", 0, 13, story, 1, {p, a, b}},
        {"outside every text element", 14, 15, story, 0, {}},
    };
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // `settled` is passed in and out. Starting each row from b shows that the call replaces it
        // with the deepest element holding the whole range, while the return value counts only the
        // top-level elements inside the range.
        XMLReference settled = b;
        std::vector<XMLReference> inside;
        EXPECT_EQ(utils->GetElementsInRange(settled, row.start, row.end, Model(), kTrue, &inside),
                  row.count);
        EXPECT_EQ(TagOf(settled), TagOf(row.settled));
        EXPECT_EQ(inside, row.inside);
    }
    // Without nested elements the list holds the top-level ones; a range outside the story
    // leaves the element alone; without a model, the element's story is used.
    XMLReference settled;
    std::vector<XMLReference> inside;
    // With kFalse for nested elements, the list for the whole tree holds only p even though a and
    // b lie inside it.
    EXPECT_EQ(utils->GetElementsInRange(settled, 0, 13, Model(), kFalse, &inside), 1);
    EXPECT_EQ(inside, std::vector<XMLReference>{p});
    settled = a;
    // End 99 is past the story, so nothing is counted and `settled` keeps a.
    EXPECT_EQ(utils->GetElementsInRange(settled, 0, 99, Model(), kTrue, nullptr), 0);
    EXPECT_EQ(settled, a);
    // With no model the call uses the story of the element passed in, here a's, and settles on p
    // as in the model-based row.
    EXPECT_EQ(utils->GetElementsInRange(settled, 2, 11, nullptr, kTrue, nullptr), 2);
    EXPECT_EQ(settled, p);
}

TEST_F(TextElementTest, TheStoryPartNamesTheDeepestElementHoldingAnIndex)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // The second Fill appends after "ab", which is why p starts at index 2.
    Fill("ab");
    // An untagged story: the part names no element.
    EXPECT_EQ(PartElement(0), XMLReference());
    const std::vector<XMLReference> marked = Fill("[p|x[a|y]]");
    // "ab" 0-1, p 2..7, a 4..6.
    const XMLReference story = Element(marked[0])->GetParent();
    EXPECT_EQ(PartElement(0), story);
    // Index 2 is p's start marker, which belongs to the enclosing story part. Index 6, a's end
    // marker, belongs to a, and index 7, p's end marker, belongs to p: a start marker counts as
    // outside its element and an end marker as inside.
    EXPECT_EQ(PartElement(2), story);
    EXPECT_EQ(PartElement(3), marked[0]);
    EXPECT_EQ(PartElement(5), marked[1]);
    EXPECT_EQ(PartElement(6), marked[1]);
    EXPECT_EQ(PartElement(7), marked[0]);
    EXPECT_EQ(PartElement(99), XMLReference(nullptr, UID(0xDEAD)));
    // The story itself names its element; its page item is its first frame.
    InterfacePtr<IXMLReferenceData> storyData(utils->QueryXMLReferenceData(mStory));
    ASSERT_TRUE(storyData);
    EXPECT_EQ(storyData->GetReference(), story);
    EXPECT_EQ(utils->GetElementPageItem(story), mFrame);
    EXPECT_EQ(utils->GetElementPageItem(marked[1]), UIDRef::gNull);
}

TEST_F(TextElementTest, TheContentIteratorCutsTheTextAtTheMarkersInside)
{
    // The graphic frame exists only to give an element whose content is not text (tagged below).
    const UIDRef photo = mLayout.AddGraphicFrame(PMRect(300, 10, 400, 110));
    const std::vector<XMLReference> marked = Fill("[p|x[a|yy]z][e|]");
    // p 0..7: x 1, a 2..5 holding yy 3-4, z 6; e 8..9.
    ASSERT_EQ(Shown(), "[p|x[a|yy]z][e|]");
    // p's pieces skip every marker inside it, including a's, but still include a's text 3-4 as its
    // own piece.
    EXPECT_EQ(Pieces(marked[0]), "[1,2)[3,5)[6,7)");
    EXPECT_EQ(Pieces(marked[1]), "[3,5)");
    // e's start marker is at 8 and its end marker at 9, so its one piece is empty.
    EXPECT_EQ(Pieces(marked[2]), "[9,9)");
    // Every marker cuts the story element's text, so neighbouring markers leave empty pieces.
    EXPECT_EQ(Pieces(Element(marked[0])->GetParent()), "[0,0)[1,2)[3,5)[6,7)[8,8)[9,9)[10,10)");
    EXPECT_EQ(Pieces(Tag(photo, "photo")), "-");
    // Stepping back from the end reaches the last piece.
    auto last = XMLContentIterator::End(marked[0]);
    // End() is decrementable, so walking back from it reaches p's last piece, "z" at 6, ending at
    // 7.
    --last;
    EXPECT_EQ((*last).End(), 7);
    // Dereferencing End() gives a range whose start is -1, not a real piece.
    EXPECT_EQ((*XMLContentIterator::End(marked[0])).Start(), -1);
}

TEST_F(TextElementTest, DuplicatingATextElementCopiesItsTextRightAfterIt)
{
    const std::vector<XMLReference> marked = Fill("A [f|x[g|1]] B");
    // Sets a value on g in its own undoable step before the undo count is read, so the count below
    // measures the duplication alone.
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Set Element Value")};
        InterfacePtr<ITestElementValue>(marked[1].GetUIDRef(), UseDefaultIID())->Set(7);
    });
    const XMLReference story = Element(marked[0])->GetParent();
    const int32 steps = UndoCount();
    std::vector<XMLReference> made;
    ASSERT_EQ(Duplicate(marked[0], made), kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    // The copy is inserted right after the original's end marker, before " B", and becomes the
    // story element's second child.
    EXPECT_EQ(Shown(), "A [f|x[g|1]][f|x[g|1]] B");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Element(story)->GetNthChild(1), made[0]);
    EXPECT_EQ(Element(made[1])->GetParent(), made[0]);
    // The copied g carries the value 7 that was set on the original g.
    EXPECT_EQ(InterfacePtr<ITestElementValue>(made[1].GetUIDRef(), UseDefaultIID())->Get(), 7);
    // The copy's text is its own.
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 11, 1, "2"), kSuccess);
    EXPECT_EQ(Shown(), "A [f|x[g|1]][f|x[g|2]] B");
    ASSERT_TRUE(mHost.Undo(db()));
    // Two undos, first the replacement and then the duplication, leave only the original f.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Shown(), "A [f|x[g|1]] B");
    EXPECT_FALSE(Element(made[0]));
    EXPECT_EQ(Element(story)->GetChildCount(), 1);
    // Story and page-item elements are not duplicated.
    EXPECT_EQ(Duplicate(story, made), kFailure);
}

TEST_F(TextElementTest, DeletingAndDuplicatingFramesTakeTheStorysElementsAlong)
{
    const std::vector<XMLReference> marked = Fill("Price: [vl-field-price|4980]");
    // Gives the field a value in its own step so that the frame duplication below can be checked
    // for copying it.
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Set Element Value")};
        InterfacePtr<ITestElementValue>(marked[0].GetUIDRef(), UseDefaultIID())->Set(3);
    });
    const XMLReference story = Element(marked[0])->GetParent();
    UIDRef copy;
    // Duplicating the frame gives a new story, and with it a second story element under the root
    // whose field is a new element, not the original.
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, mFrame, PMPoint(0, 200), copy), kSuccess);
    const UIDRef copiedStory = host::TextActions::StoryOf(copy);
    EXPECT_EQ(host::TextActions::DescribeStory(copiedStory), "Price: [vl-field-price|4980]");
    InterfacePtr<IIDXMLElement> root = Element(Root());
    ASSERT_EQ(root->GetChildCount(), 2);
    const XMLReference copiedStoryElement = root->GetNthChild(1);
    EXPECT_EQ(Element(copiedStoryElement)->GetContentItem(), copiedStory.GetUID());
    const XMLReference copiedField = Element(copiedStoryElement)->GetNthChild(0);
    EXPECT_NE(copiedField, marked[0]);
    EXPECT_EQ(InterfacePtr<IIDXMLElement>(copiedField.Instantiate())->GetStory(),
              copiedStory.GetUID());
    EXPECT_EQ(InterfacePtr<ITestElementValue>(copiedField.GetUIDRef(), UseDefaultIID())->Get(), 3);

    // Deleting the original frame takes its story element and the field with it; only the copy's
    // story element remains under the root.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(mFrame)), kSuccess);
    EXPECT_FALSE(Element(story));
    EXPECT_FALSE(Element(marked[0]));
    EXPECT_EQ(Element(Root())->GetChildCount(), 1);
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Shown(), "Price: [vl-field-price|4980]");
    EXPECT_EQ(Element(marked[0])->GetParent(), story);
}

TEST_F(TextElementTest, MarkersAndElementsSurviveSaveCloseAndReopen)
{
    // The first character and the space take indexes 0 and 1, so vl-field-a's start marker is at 2
    // and index 3 lies inside it.
    const std::vector<XMLReference> marked = Fill("\U0001F600 [vl-field-a|\U0001F601] [b|c]");
    const std::string before = Structure();
    const std::string path = mHost.PathOf("marked.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    IDataBase* reopenedDB = ::GetDataBase(reopened);
    // Elements and stories keep their UIDs across save and reopen, so the old UIDs are resolved
    // against the reopened database.
    const UIDRef story(reopenedDB, mStory.GetUID());
    EXPECT_EQ(host::TextActions::DescribeStory(story), "\U0001F600 [vl-field-a|\U0001F601] [b|c]");
    EXPECT_EQ(host::DescribeStructure(reopened), before);
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    EXPECT_EQ(model->FindMarker(marked[0].GetUID(), kFalse), 2);
    EXPECT_EQ(model->GetElementHoldingIndex(3), marked[0].GetUID());
    // Untagging b in the reopened document removes its markers and leaves its text "c" in place.
    EXPECT_EQ(host::XMLActions::Untag(mHost, XMLReference(reopenedDB, marked[1].GetUID())),
              kSuccess);
    EXPECT_EQ(host::TextActions::DescribeStory(story), "\U0001F600 [vl-field-a|\U0001F601] c");
}

TEST_F(TextElementTest, ReplacingTakesTheElementsWhollyInsideAndKeepsTheOthersMarkers)
{
    struct Row {
        const char* name;
        int32 start;
        int32 length;
        const char* after;
        int32 elementsLeft;
    };
    // "[a|x[b|y]] [c|z]": a 0..5 holding b 2..4, c 7..9.
    const Row rows[] = {
        {"a whole element and its child", 0, 6, "-- [c|z]", 1},
        {"a child with the text around it", 1, 5, "[a|--] [c|z]", 2},
        {"across an end and a start marker", 3, 5, "[a|x[b|--]][c|z]", 3},
        {"everything", 0, 10, "--", 0},
    };
    const std::vector<XMLReference> marked = Fill("[a|x[b|y]] [c|z]");
    const XMLReference story = Element(marked[0])->GetParent();
    // Counts how many of the three original references still resolve after a replacement.
    auto countElements = [&] {
        int32 count = 0;
        for (const XMLReference& element : marked) {
            count += Element(element) ? 1 : 0;
        }
        return count;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(host::TextActions::Replace(mHost, mStory, row.start, row.length, "--"), kSuccess);
        EXPECT_EQ(Shown(), row.after);
        EXPECT_EQ(countElements(), row.elementsLeft);
        // Each row is undone before the next, so every row starts from the same three elements and
        // parents.
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(Shown(), "[a|x[b|y]] [c|z]");
        EXPECT_EQ(countElements(), 3);
        EXPECT_EQ(Element(marked[1])->GetParent(), marked[0]);
        EXPECT_EQ(Element(story)->GetChildCount(), 2);
    }
}

TEST_F(TextElementTest, AStoryIsTaggedOnceAndItsElementHoldsTheTextElements)
{
    XMLReference story;
    // Tags the story by hand before any Fill, so the Fill below has to reuse this story element.
    ASSERT_EQ(host::XMLActions::Tag(mHost, mStory, "Story", Root(), -1, story), kSuccess);
    EXPECT_EQ(Element(story)->GetContentKind(), IIDXMLElement::ContentKind::kStory);
    EXPECT_EQ(Element(story)->GetContentItem(), mStory.GetUID());
    XMLReference again;
    // A story that already has an element cannot be tagged again.
    EXPECT_EQ(host::XMLActions::Tag(mHost, mStory, "Story", Root(), -1, again), kFailure);
    const std::vector<XMLReference> marked = Fill("[f|1]");
    EXPECT_EQ(Element(marked[0])->GetParent(), story);
    // The root still has one child, so Fill added no second story element.
    EXPECT_EQ(Element(Root())->GetChildCount(), 1);
    // A text element has no content item of its own; it lies in the story.
    EXPECT_EQ(Element(marked[0])->GetContentItem(), kInvalidUID);
    EXPECT_TRUE(Element(marked[0])->IsInStory());
}
