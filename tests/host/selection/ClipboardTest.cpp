/*
 * Tests copy, cut and paste of page items through SelectionActions and the session's clipboard
 * controller. Each test starts from the SelectionTest fixture's layout and copies a selection. It
 * then pastes into the same document or a new one and reads back bounds, spread, layer, XML
 * structure, names, undo history and per-item test data. AddTaggedFrame builds the usual source
 * item, which carries both item data and element data, so a paste can be checked for both. The
 * clipboard outlives the close of its document and keeps one read-back database across pastes
 * until the next copy.
 */
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemName.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/Scrap.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/XMLActions.h"
#include "host/testkit/XMLReadBack.h"
#include "host/ui/actions/IActionManager.h"
#include "tests/host/selection/SelectionTestSupport.h"

namespace SelectionActions = host::SelectionActions;

namespace {

// Fixture that adds a tagged-frame builder and a clipboard accessor to SelectionTest.
class ClipboardTest : public SelectionTest {
protected:
    // A graphic frame with page-item data 7, tagged "vl-field-photo" with element data 42.
    UIDRef AddTaggedFrame(host::LayoutBuilder& layout, const PMRect& bounds)
    {
        const UIDRef frame = layout.AddGraphicFrame(bounds);
        XMLReference element;
        // Tags the frame under the document's root element; the element created is returned
        // through element, which is used below to set its data.
        EXPECT_EQ(host::XMLActions::Tag(mHost, frame, "vl-field-photo",
                                        host::XMLActions::RootOf(layout.GetDocument()), -1,
                                        element),
                  kSuccess);
        // The direct interface edits are made inside mHost.Call, as the other direct model edits
        // in these tests are.
        mHost.Call([&] {
            InterfacePtr<ITestItemValue>(frame, UseDefaultIID())->Set(7);
            InterfacePtr<IIDXMLElement> tagged(element.Instantiate());
            InterfacePtr<ITestElementValue>(tagged, UseDefaultIID())->Set(42);
        });
        return frame;
    }
    static InterfacePtr<IClipboardController> Clipboard()
    {
        // Queried from the execution context's session on each call, so tests call it again after
        // each copy instead of holding one pointer.
        return InterfacePtr<IClipboardController>(GetExecutionContextSession(), UseDefaultIID());
    }
};

TEST_F(ClipboardTest, APastedCopyIsANewItemWithItsOwnElementAndTheCopiedData)
{
    ASSERT_TRUE(mStarted);
    const UIDRef original = AddTaggedFrame(mLayout, PMRect(40, 50, 140, 150));
    SelectionActions::Select(mHost, List({original}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    EXPECT_EQ(Clipboard()->GetItemCount(), 1);

    // The clipboard keeps its content when its document closes.
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    host::LayoutBuilder target(mHost);
    target.AddRectangle(PMRect(0, 0, 20, 20));  // takes a UID the copy must not reuse
    ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);

    const UIDList pasted = SelectionActions::GetSelectedItems();
    ASSERT_EQ(pasted.Length(), 1);
    // The pasted item belongs to the new target database, not to the closed source database.
    EXPECT_EQ(pasted.GetDataBase(), target.GetDataBase());
    const UIDRef copy = pasted.GetRef(0);
    // The same bounds as the original, (40, 50, 140, 150), mean the paste keeps the item's
    // position.
    EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(copy)), "(40, 50, 140, 150)");
    EXPECT_EQ(InterfacePtr<ITestItemValue>(copy, UseDefaultIID())->Get(), 7);
    const XMLReference element = host::XMLActions::ElementOf(copy);
    InterfacePtr<IIDXMLElement> copiedElement(element.Instantiate());
    ASSERT_TRUE(copiedElement);
    EXPECT_EQ(element.GetDataBase(), target.GetDataBase());
    // The copied element points at the copy's UID, so the copy did not link back to the original.
    EXPECT_EQ(copiedElement->GetContentItem(), copy.GetUID());
    EXPECT_EQ(InterfacePtr<ITestElementValue>(copiedElement, UseDefaultIID())->Get(), 42);
    // The target's structure holds exactly one element, and it points at the copy, so the element
    // arrived with the paste.
    EXPECT_EQ(host::DescribeStructure(target.GetDocument()),
              "Root\n  vl-field-photo -> #" + std::to_string(copy.GetUID().Get()) + "\n");

    // A second paste makes other new items; one undo step takes each paste back.
    ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
    const UIDList second = SelectionActions::GetSelectedItems();
    ASSERT_EQ(second.Length(), 1);
    // The second paste makes a new UID rather than reusing the first copy's UID.
    EXPECT_NE(second.At(0), copy.GetUID());
    // Undo in the target database takes back only the second paste: its UID becomes invalid, the
    // selection empties, and the structure is the same as after the first paste.
    ASSERT_TRUE(mHost.Undo(target.GetDataBase()));
    EXPECT_FALSE(target.GetDataBase()->IsValidUID(second.At(0)));
    EXPECT_EQ(Selected(), "nothing");
    EXPECT_EQ(host::DescribeStructure(target.GetDocument()),
              "Root\n  vl-field-photo -> #" + std::to_string(copy.GetUID().Get()) + "\n");
}

TEST_F(ClipboardTest, ATextFrameIsCopiedWithItsStoryAndItsElements)
{
    ASSERT_TRUE(mStarted);
    // The y bounds are written as offsets from 864 and come to 36 and 86.
    const UIDRef frame = mLayout.AddTextFrame(PMRect(36, 900 - 864, 200, 950 - 864));
    const UIDRef story = host::TextActions::StoryOf(frame);
    // The bracketed part gives the story the vl-field-amount element that the structure check
    // below expects to find on the copy.
    ASSERT_EQ(host::TextActions::Fill(mHost, story, "Price: [vl-field-amount|4980] JPY"), kSuccess);
    SelectionActions::Select(mHost, List({frame}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);

    host::LayoutBuilder target(mHost);
    // The paste goes into the new document that target just created.
    ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
    const UIDList pasted = SelectionActions::GetSelectedItems();
    ASSERT_EQ(pasted.Length(), 1);
    const UIDRef copiedStory = host::TextActions::StoryOf(pasted.GetRef(0));
    // The copied frame's story is a new story in the target database, not the source story.
    ASSERT_EQ(copiedStory.GetDataBase(), target.GetDataBase());
    EXPECT_EQ(host::TextActions::DescribeStory(copiedStory), "Price: [vl-field-amount|4980] JPY");
    const std::string storyName = "story #" + std::to_string(copiedStory.GetUID().Get());
    // The copy brings a Story element for its story, with the amount element nested under it and
    // pointing at the copied text.
    EXPECT_EQ(host::DescribeStructure(target.GetDocument()),
              "Root\n  Story -> " + storyName + "\n    vl-field-amount -> text of " + storyName +
                  "\n");
    // The original story is untouched.
    EXPECT_EQ(host::TextActions::DescribeStory(story), "Price: [vl-field-amount|4980] JPY");
}

// The clipboard's bytes are read back into a database once, by the first paste; each later paste
// copies from that database, which no edit of a pasted copy reaches. A new copy replaces it.
TEST_F(ClipboardTest, RepeatedPastesReadTheClipboardOnceAndEachGetsTheCopiedContent)
{
    ASSERT_TRUE(mStarted);
    const UIDRef frame = mLayout.AddTextFrame(PMRect(36, 36, 200, 86));
    ASSERT_EQ(host::TextActions::Fill(mHost, host::TextActions::StoryOf(frame),
                                      "Price: [vl-field-amount|4980] JPY"),
              kSuccess);
    SelectionActions::Select(mHost, List({frame}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    // A copy alone leaves the read-back database empty; the first paste is what fills it.
    EXPECT_EQ(Clipboard()->GetScrap().mReadBack, nullptr);

    host::LayoutBuilder target(mHost);
    const IDataBase* readBack = nullptr;
    // Three pastes in a row. Each paste must show the original text even though the copy from the
    // previous pass was changed to "changed".
    for (int paste = 0; paste < 3; ++paste) {
        SCOPED_TRACE(paste);
        ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
        const UIDList pasted = SelectionActions::GetSelectedItems();
        ASSERT_EQ(pasted.Length(), 1);
        const UIDRef copiedStory = host::TextActions::StoryOf(pasted.GetRef(0));
        EXPECT_EQ(host::TextActions::DescribeStory(copiedStory),
                  "Price: [vl-field-amount|4980] JPY");
        // The copy edited: the next paste must not see it.
        ASSERT_EQ(host::TextActions::Fill(mHost, copiedStory, "changed"), kSuccess);
        // The same database pointer after every paste shows that the clipboard bytes were read
        // only once.
        const IDataBase* now = Clipboard()->GetScrap().mReadBack.get();
        ASSERT_NE(now, nullptr);
        // The first pass has no earlier pointer to compare against.
        if (readBack != nullptr) {
            EXPECT_EQ(now, readBack);
        }
        readBack = now;
    }
    SelectionActions::Select(mHost, List({frame}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    // A new copy drops the read-back database, so the next paste reads the new bytes.
    EXPECT_EQ(Clipboard()->GetScrap().mReadBack, nullptr);
}

TEST_F(ClipboardTest, PastedItemsKeepTheirPlaceOnTheSpreadAndTheirLayerByName)
{
    ASSERT_TRUE(mStarted);
    // Spread 1's page lies 864 units below spread 0's page on the pasteboard, which is why the
    // items below add 864 to y.
    mLayout.AddSpread(1);
    mLayout.AddLayer("Photos");
    const UIDRef photo =
        mLayout.OnLayer("Photos").OnSpread(1).AddGraphicFrame(PMRect(36, 864 + 36, 136, 864 + 136));
    const UIDRef plain =
        mLayout.OnLayer("Layer 1").OnSpread(1).AddRectangle(PMRect(200, 864 + 36, 300, 864 + 136));
    SelectionActions::Select(mHost, List({photo, plain}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);

    struct Case {
        const char* mWhat;
        bool mWithPhotos;
        const char* mPhotoLayer;
    };
    const Case cases[] = {{"with a layer of the same name", true, "Photos"},
                          {"without one", false, "Layer 1"}};
    // Each case pastes into a fresh document with nothing selected, so the copies land on its
    // first spread. The 864 offset is removed: (36, 900, 136, 1000) comes back as (36, 36, 136,
    // 136).
    for (const Case& test : cases) {
        host::LayoutBuilder target(mHost);
        if (test.mWithPhotos) {
            target.AddLayer("Photos");
        }
        ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess) << test.mWhat;
        const UIDList pasted = SelectionActions::GetSelectedItems();
        ASSERT_EQ(pasted.Length(), 2) << test.mWhat;
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(pasted.GetRef(0))), "(36, 36, 136, 136)")
            << test.mWhat;
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(pasted.GetRef(1))), "(200, 36, 300, 136)")
            << test.mWhat;
        // A layer is matched by name. The photo goes to Photos when the target has a layer of that
        // name, and to Layer 1 when it does not.
        EXPECT_EQ(host::LayerNameOf(pasted.GetRef(0)), test.mPhotoLayer) << test.mWhat;
        EXPECT_EQ(host::LayerNameOf(pasted.GetRef(1)), "Layer 1") << test.mWhat;
    }
}

TEST_F(ClipboardTest, APasteLandsOnTheSpreadOfTheItemsSelectedLast)
{
    ASSERT_TRUE(mStarted);
    mLayout.AddSpread(1);
    mLayout.AddSpread(1);
    const UIDRef first = mLayout.OnSpread(0).AddRectangle(PMRect(10, 10, 20, 20));
    // On spread 1, y 864 + 50 is 50 relative to that spread's page; spread 2 adds 1728 in the same
    // way.
    const UIDRef second = mLayout.OnSpread(1).AddRectangle(PMRect(40, 864 + 50, 140, 864 + 150));
    const UIDRef third = mLayout.OnSpread(2).AddRectangle(PMRect(10, 1728 + 10, 20, 1728 + 20));
    mLayout.Finish();
    const auto spreadIndexOf = [&](const UIDRef& item) {
        InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
        InterfacePtr<ISpreadList> spreads(mLayout.GetDocument(), UseDefaultIID());
        // Returns -1 when either interface is missing, so a failed lookup fails the comparison
        // instead of dereferencing null.
        return hierarchy && spreads ? spreads->GetSpreadIndex(hierarchy->GetSpreadUID()) : -1;
    };

    // The copy is taken on the second spread; what is selected before the paste says where it
    // goes, whatever the view showed before.
    struct Case {
        const char* mWhat;
        std::vector<std::vector<UIDRef>> mSelections;  // one after the other
        int32 mSpreadIndex;
    };
    // The expected index is the spread of the last non-empty selection; when a single selection
    // spans two spreads, the first listed item decides.
    const Case cases[] = {
        {"the copied item itself", {{second}}, 1},
        {"an item on the third spread", {{third}}, 2},
        {"back to the first spread after the third", {{third}, {first}}, 0},
        {"items on two spreads: the first one's", {{third, first}}, 2},
        {"nothing selected after the second spread's item", {{second}, {}}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mWhat);
        // Selecting first and then second puts the copy on spread 1; selecting first again makes
        // spread 0 the starting point for every case.
        SelectionActions::Select(mHost, List({first}));
        SelectionActions::Select(mHost, List({second}));
        ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
        SelectionActions::Select(mHost, List({first}));
        for (const std::vector<UIDRef>& selection : test.mSelections) {
            // The lists are built in db(), the fixture layout's database. An empty inner vector
            // gives an empty list, and that case expects the spread of the selection made before
            // it.
            UIDList items(db());
            for (const UIDRef& item : selection) {
                items.Insert(item.GetUID());
            }
            SelectionActions::Select(mHost, items);
        }
        ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
        const UIDList pasted = SelectionActions::GetSelectedItems();
        ASSERT_EQ(pasted.Length(), 1);
        EXPECT_EQ(spreadIndexOf(pasted.GetRef(0)), test.mSpreadIndex);
        // The copy keeps its place relative to its spread's page.
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(pasted.GetRef(0))),
                  host::FormatRect(PMRect(40, 864 * test.mSpreadIndex + 50, 140,
                                          864 * test.mSpreadIndex + 150)));
    }
}

TEST_F(ClipboardTest, ElementsOfCopiedItemsStayNestedAndPasteGoesToTheTargetsDocument)
{
    ASSERT_TRUE(mStarted);
    const UIDRef a = mLayout.AddRectangle(PMRect(10, 10, 60, 60));
    const UIDRef b = mLayout.AddRectangle(PMRect(70, 10, 120, 60));
    const UIDRef group = mLayout.Group({a, b});
    XMLReference swatches;
    XMLReference colour;
    // The group is tagged Swatches under the root, and b is tagged colour under Swatches, so the
    // elements nest the way the items do.
    ASSERT_EQ(host::XMLActions::Tag(mHost, group, "Swatches",
                                    host::XMLActions::RootOf(mLayout.GetDocument()), -1, swatches),
              kSuccess);
    ASSERT_EQ(host::XMLActions::Tag(mHost, b, "colour", swatches, -1, colour), kSuccess);
    IDocument* target = mLayout.GetDocument();
    // The object count is taken before the source document exists; the items created after this
    // point belong to other databases.
    const std::size_t objects = db()->GetObjectCount();

    // The items come from another document in front; the paste goes to the target's view and
    // becomes that document's selection, not the front one's.
    host::LayoutBuilder source(mHost);
    const UIDRef box = source.AddRectangle(PMRect(0, 0, 5, 5));
    SelectionActions::Select(mHost, List({box}));
    // The copy is made while target is in front. Source is then put in front, and the paste names
    // target explicitly.
    mHost.SetFrontDocument(target);
    SelectionActions::Select(mHost, List({group}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    mHost.SetFrontDocument(source.GetDocument());
    ASSERT_EQ(SelectionActions::Paste(mHost, target), kSuccess);

    // The front document's selection is still only box, so the paste did not touch it.
    EXPECT_EQ(Selected(), Items({box}));
    const std::vector<UID> selected = SelectionActions::GetSelection(target).mItems;
    ASSERT_EQ(selected.size(), 1u);
    const UIDRef copy(db(), selected[0]);
    EXPECT_EQ(db()->GetObjectCount(), objects + 5);  // the group, two rectangles, two elements
    const std::vector<UID> children = [&] {
        std::vector<UID> uids;
        InterfacePtr<IHierarchy> copied(copy, UseDefaultIID());
        // A null hierarchy stops the loop at once, which leaves children empty so that the size
        // check fails.
        for (int32 i = 0; copied && i < copied->GetChildCount(); ++i) {
            uids.push_back(copied->GetChildUID(i));
        }
        return uids;
    }();
    ASSERT_EQ(children.size(), 2u);
    const auto name = [](UID uid) { return "#" + std::to_string(uid.Get()); };
    // The copy's Swatches element follows the original's, and its colour element points at the
    // copy's second child, the counterpart of b.
    EXPECT_EQ(host::DescribeStructure(target), "Root\n  Swatches -> " + name(group.GetUID()) +
                                                   "\n    colour -> " + name(b.GetUID()) +
                                                   "\n  Swatches -> " + name(copy.GetUID()) +
                                                   "\n    colour -> " + name(children[1]) + "\n");
}

TEST_F(ClipboardTest, PastedIntoItsOwnDocumentACopysElementFollowsTheOriginals)
{
    ASSERT_TRUE(mStarted);
    const UIDRef photo = AddTaggedFrame(mLayout, PMRect(40, 50, 140, 150));
    const UIDRef frame = mLayout.AddTextFrame(PMRect(40, 200, 240, 300));
    ASSERT_EQ(host::TextActions::Fill(mHost, host::TextActions::StoryOf(frame), "[price|5]"),
              kSuccess);
    XMLReference note;
    // The note element is added to the root last, after the photo and story elements.
    ASSERT_EQ(host::XMLActions::AddElement(mHost, host::XMLActions::RootOf(mLayout.GetDocument()),
                                           "note", note),
              kSuccess);
    SelectionActions::Select(mHost, List({photo, frame}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);

    const UIDList pasted = SelectionActions::GetSelectedItems();
    ASSERT_EQ(pasted.Length(), 2);
    const auto name = [](UID uid) { return "#" + std::to_string(uid.Get()); };
    const UIDRef story = host::TextActions::StoryOf(frame);
    const UIDRef storyCopy = host::TextActions::StoryOf(pasted.GetRef(1));
    // Each copy's element is placed right after its original's element and before note, not
    // appended at the end of the root.
    EXPECT_EQ(host::DescribeStructure(mLayout.GetDocument()),
              "Root\n  vl-field-photo -> " + name(photo.GetUID()) + "\n  vl-field-photo -> " +
                  name(pasted.At(0)) + "\n  Story -> story " + name(story.GetUID()) +
                  "\n    price -> text of story " + name(story.GetUID()) + "\n  Story -> story " +
                  name(storyCopy.GetUID()) + "\n    price -> text of story " +
                  name(storyCopy.GetUID()) + "\n  note\n");
}

// The names of an item and its descendants, parents first, each ended by "|".
static std::string NamesOf(const UIDRef& item)
{
    // The item is inserted first so that its name comes first; GetDescendents then adds its
    // descendants to the same list.
    UIDList items(item.GetDataBase());
    items.Insert(item.GetUID());
    InterfacePtr<IHierarchy>(item, UseDefaultIID())->GetDescendents(&items, IID_IPMUNKNOWN);
    std::string names;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IPageItemName> name(items.GetRef(i), UseDefaultIID());
        // An item without the name interface prints as "(no name interface)", so a missing
        // interface can be told apart from an empty name.
        names += (name ? name->GetName() : "(no name interface)") + "|";
    }
    return names;
}

// A name says which one item a person or a script means: a copy, pasted or duplicated, has no
// name of its own, and has none after its document is saved and opened again; the original
// keeps its name.
TEST_F(ClipboardTest, ACopyOfANamedItemHasNoNameBeforeAndAfterSaveAndOpen)
{
    ASSERT_TRUE(mStarted);
    enum class Copying { kPaste, kPasteOfAGroup, kDuplicate };
    struct Case {
        const char* mName;
        Copying mCopying;
        const char* mOriginalNames;
        const char* mCopyNames;
    };
    // A group prints three entries: the group, photo and the rectangle, which has no name. All
    // three entries of the group's copy are empty.
    const Case cases[] = {
        {"paste", Copying::kPaste, "photo|", "|"},
        {"paste of a group", Copying::kPasteOfAGroup, "shelf|photo||", "|||"},
        {"duplicate", Copying::kDuplicate, "photo|", "|"},
    };
    // Counts the documents so that each case saves to a file name of its own.
    int32 documents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        host::LayoutBuilder layout(mHost);
        const UIDRef photo = layout.AddGraphicFrame(PMRect(40, 50, 140, 150));
        UIDRef original = photo;
        if (c.mCopying == Copying::kPasteOfAGroup) {
            original = layout.Group({photo, layout.AddRectangle(PMRect(200, 50, 240, 90))});
            mHost.Call(
                [&] { InterfacePtr<IPageItemName>(original, UseDefaultIID())->SetName("shelf"); });
        }
        mHost.Call([&] { InterfacePtr<IPageItemName>(photo, UseDefaultIID())->SetName("photo"); });
        UIDRef copy;
        if (c.mCopying == Copying::kDuplicate) {
            // Duplicates the original offset by (0, 200) and returns the new item in copy.
            ASSERT_EQ(host::LayoutActions::Duplicate(mHost, original, PMPoint(0, 200), copy),
                      kSuccess);
        } else {
            SelectionActions::Select(mHost, List({original}));
            ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
            ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
            const UIDList pasted = SelectionActions::GetSelectedItems();
            ASSERT_EQ(pasted.Length(), 1);
            copy = pasted.GetRef(0);
        }
        EXPECT_EQ(NamesOf(original), c.mOriginalNames);
        EXPECT_EQ(NamesOf(copy), c.mCopyNames);

        const std::string path = mHost.PathOf("named-" + std::to_string(++documents) + ".indd");
        ASSERT_TRUE(mHost.SaveDocumentAs(layout.GetDocument(), path));
        ASSERT_TRUE(mHost.CloseDocument(layout.GetDocument()));
        IDocument* reopened = mHost.OpenDocument(path);
        ASSERT_TRUE(reopened);
        // The original and the copy are found in the reopened database by their UIDs from before
        // the save.
        IDataBase* reopenedDB = ::GetDataBase(reopened);
        EXPECT_EQ(NamesOf(UIDRef(reopenedDB, original.GetUID())), c.mOriginalNames);
        EXPECT_EQ(NamesOf(UIDRef(reopenedDB, copy.GetUID())), c.mCopyNames);
        ASSERT_TRUE(mHost.CloseDocument(reopened));
    }
}

TEST_F(ClipboardTest, CutRemovesTheOriginalInOneUndoStep)
{
    ASSERT_TRUE(mStarted);
    const UIDRef original = AddTaggedFrame(mLayout, PMRect(40, 50, 140, 150));
    mLayout.Finish();
    SelectionActions::Select(mHost, List({original}));
    ASSERT_EQ(SelectionActions::Cut(mHost), kSuccess);
    // Cut deletes the original at once and also removes its element, leaving only the root.
    EXPECT_FALSE(db()->IsValidUID(original.GetUID()));
    EXPECT_EQ(Selected(), "nothing");
    EXPECT_EQ(host::DescribeStructure(mLayout.GetDocument()), "Root\n");
    // A single undo step, named "Cut", covers both the deletion of the item and the removal of its
    // element.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "Cut");

    // Undoing the cut brings back the item and its element at the same UID.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(db()->IsValidUID(original.GetUID()));
    EXPECT_EQ(host::DescribeStructure(mLayout.GetDocument()),
              "Root\n  vl-field-photo -> #" + std::to_string(original.GetUID().Get()) + "\n");
    // The clipboard kept the cut item.
    ASSERT_EQ(SelectionActions::Paste(mHost), kSuccess);
    EXPECT_EQ(SelectionActions::GetSelectedItems().Length(), 1);
}

TEST_F(ClipboardTest, WhatCannotBeCopiedCutOrPastedChangesNothing)
{
    ASSERT_TRUE(mStarted);
    mLayout.AddLayer("Notes", host::LayerLock::kLocked);
    const UIDRef note = mLayout.OnLayer("Notes").AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef frame = mLayout.OnLayer("Layer 1").AddTextFrame(PMRect(0, 0, 100, 100));
    mLayout.Finish();
    const std::size_t objects = db()->GetObjectCount();

    // An empty clipboard: nothing to paste.
    EXPECT_EQ(SelectionActions::Paste(mHost), kFailure);
    // Nothing selected, or text selected: nothing to copy or cut.
    EXPECT_EQ(SelectionActions::Copy(mHost), kFailure);
    // A caret at offset 0 in the frame's story is a text selection, which Copy and Cut both
    // refuse.
    ASSERT_TRUE(SelectionActions::SelectText(mHost, host::TextActions::StoryOf(frame), 0, 0));
    EXPECT_EQ(SelectionActions::Copy(mHost), kFailure);
    EXPECT_EQ(SelectionActions::Cut(mHost), kFailure);
    EXPECT_FALSE(Clipboard()->HasContent());
    // An item on a locked layer can be copied but not cut.
    SelectionActions::Select(mHost, List({note}));
    // Cut of an item on a locked layer fails, and it leaves both the item and the empty clipboard
    // as they were.
    EXPECT_EQ(SelectionActions::Cut(mHost), kFailure);
    EXPECT_TRUE(db()->IsValidUID(note.GetUID()));
    EXPECT_FALSE(Clipboard()->HasContent());
    EXPECT_EQ(SelectionActions::Copy(mHost), kSuccess);
    EXPECT_TRUE(Clipboard()->HasContent());

    // None of these calls, including the successful copy, added objects, undo steps or dirty marks
    // made outside commands.
    EXPECT_EQ(db()->GetObjectCount(), objects);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 0);
    EXPECT_EQ(mHost.GetDirtyCountOutsideCommands(db()), 0);
}

TEST_F(ClipboardTest, TheHostsPasteActionsPasteTheClipboardAndSelectWhatTheyPasted)
{
    ASSERT_TRUE(mStarted);
    const UIDRef original = AddTaggedFrame(mLayout, PMRect(40, 50, 140, 150));
    // Chooses the action through the application's action manager in the session's active context
    // and returns the manager's result.
    const auto choose = [&](ActionID action) {
        return mHost.Call([&] {
            ISession* session = GetExecutionContextSession();
            InterfacePtr<IApplication> application(session->QueryApplication());
            InterfacePtr<IActionManager> actions(application, UseDefaultIID());
            return actions->ChooseAction(session->GetActiveContext(), action);
        });
    };
    using Result = IActionManager::ChooseResult;

    // An empty clipboard leaves both actions disabled.
    EXPECT_EQ(choose(kPasteActionID), Result::kDisabled);
    EXPECT_EQ(choose(kPasteInPlaceActionID), Result::kDisabled);

    SelectionActions::Select(mHost, List({original}));
    ASSERT_EQ(SelectionActions::Copy(mHost), kSuccess);
    // Each paste action puts its copy at the original's bounds and adds one undo step.
    for (const ActionID action : {kPasteActionID, kPasteInPlaceActionID}) {
        SCOPED_TRACE(action.Get());
        // The undo count is read again for each action because the first action's paste has
        // already added a step.
        const int32 undoSteps = db()->GetUndoHistory().GetUndoCount();
        EXPECT_EQ(choose(action), Result::kPerformed);
        const UIDList pasted = SelectionActions::GetSelectedItems();
        ASSERT_EQ(pasted.Length(), 1);
        EXPECT_NE(pasted.At(0), original.GetUID());
        EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(pasted.GetRef(0))), "(40, 50, 140, 150)");
        EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), undoSteps + 1);
    }
}

}  // namespace
