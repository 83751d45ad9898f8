/*
 * Tests IvlSuite over the lamp data and a real layout. Cases cover the defaults with nothing
 * selected, applying records to text, image and note frames in one undo step, and placing image
 * fields in graphic frames. Others cover link deletion and moving, and tagging untagged stories
 * and tables when a caret receives a field. Story and NoteStory describe story text, where a bound
 * field shows as [tag|value]. RootChildren lists the tags under the document's XML root, so tests
 * can check which elements an apply added and their sibling order.
 */
#include "tests/binding/suites/SuiteTestSupport.h"

#include "binding/interfaces/IvlFacade.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/testkit/TableActions.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

class vlSuiteTest : public SuiteTest {
protected:
    std::string Story() const { return host::TextActions::DescribeStory(mStory); }
    std::string NoteStory() const
    {
        return host::TextActions::DescribeStory(host::TextActions::StoryOf(mNoteFrame));
    }

    // The tags of the root element's children.
    std::vector<std::string> RootChildren()
    {
        // Reads the root's children in index order inside a host call, so the result also reflects
        // sibling order.
        return mHost.Call([&] {
            std::vector<std::string> tags;
            InterfacePtr<IIDXMLElement> root(
                host::XMLActions::RootOf(mLayout->GetDocument()).Instantiate());
            for (int32 i = 0; i < root->GetChildCount(); ++i) {
                tags.push_back(TagOf(root->GetNthChild(i)));
            }
            return tags;
        });
    }
};

// With nothing selected, every test answers kFalse except CanDeleteLinks, which answers kTrue, and
// every operation answers kFailure.
TEST_F(vlSuiteTest, NothingSelectedAnswersTheDefaults)
{
    host::SelectionActions::DeselectAll(mHost);
    std::vector<TF::FieldBase*> fields = FieldsOf("//Lamps/L-1");
    TF::Field* price = FieldAt("//Lamps/L-1/price");
    struct Test {
        const char* name;
        // The lambdas capture nothing, so even the generic ones with auto* parameters convert to
        // this function pointer type.
        bool16 (*ask)(IvlSuite&, std::vector<TF::FieldBase*>*, TF::Field*);
        bool16 answer;
    } const tests[] = {
        {"CanApplyDataFields",
         [](IvlSuite& s, std::vector<TF::FieldBase*>* f, TF::Field*) {
             return s.CanApplyDataFields(f);
         },
         kFalse},
        {"CanApplyFormat", [](IvlSuite& s, auto*, TF::Field*) { return s.CanApplyFormat(nullptr); },
         kFalse},
        {"CanUpdateTextDataField",
         [](IvlSuite& s, auto*, TF::Field*) { return s.CanUpdateTextDataField(); }, kFalse},
        {"CanApplyDataField",
         [](IvlSuite& s, auto*, TF::Field* f) { return s.CanApplyDataField(f); }, kFalse},
        {"SelectionHasElementItems",
         [](IvlSuite& s, auto*, TF::Field*) { return s.SelectionHasElementItems(); }, kFalse},
        {"SelectionElementItemsState",
         [](IvlSuite& s, auto*, TF::Field*) { return s.SelectionElementItemsState(); }, kFalse},
        {"CanDeleteLinks", [](IvlSuite& s, auto*, TF::Field*) { return s.CanDeleteLinks(); },
         kTrue},
    };
    for (const Test& t : tests) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(WithSuite([&](IvlSuite& s) { return t.ask(s, &fields, price); }), t.answer);
    }
    struct Operation {
        const char* name;
        ErrorCode (*run)(IvlSuite&, std::vector<TF::FieldBase*>*, TF::Field*);
    } const operations[] = {
        {"ApplyDataFields", [](IvlSuite& s, std::vector<TF::FieldBase*>* f,
                               TF::Field*) { return s.ApplyDataFields(f, kTrue); }},
        {"ApplyFormat", [](IvlSuite& s, auto*, TF::Field*) { return s.ApplyFormat(nullptr); }},
        {"UpdateTextDataField",
         [](IvlSuite& s, auto*, TF::Field*) { return s.UpdateTextDataField(); }},
        {"ApplyDataField", [](IvlSuite& s, auto*, TF::Field* f) { return s.ApplyDataField(f); }},
        {"MoveSelectionToPoint",
         [](IvlSuite& s, auto*, TF::Field*) {
             return s.MoveSelectionToPoint(PMPoint(0, 0), PMRect::kTopLeft);
         }},
        {"DeleteRecordLinks", [](IvlSuite& s, auto*, TF::Field*) { return s.DeleteRecordLinks(); }},
        {"DeleteMappingLinks",
         [](IvlSuite& s, auto*, TF::Field*) { return s.DeleteMappingLinks(); }},
    };
    for (const Operation& o : operations) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(WithSuite([&](IvlSuite& s) { return o.run(s, &fields, price); }), kFailure);
    }
    // Each getter is handed a non-empty value first, showing whether it clears or keeps it.
    // GetSelectedItems keeps its one item, while the element, record, field and data-field-element
    // getters reset their outputs.
    WithSuite([&](IvlSuite& s) {
        UIDList items(UIDRef(db(), mFrame.GetUID()));
        s.GetSelectedItems(ILayoutTarget::kAddStandoffs, items);
        EXPECT_EQ(items.Length(), 1);  // no layout selection: left as it was
        XMLReference element(db(), mFrame.GetUID());
        s.GetSelectionXMLElement(element);
        EXPECT_EQ(element, XMLReference());
        std::vector<TF::Record*> records{nullptr};
        s.GetSelectedRecords(records);
        EXPECT_TRUE(records.empty());
        std::vector<TF::FieldBase*> selected{price};
        s.GetSelectedFields(selected);
        EXPECT_TRUE(selected.empty());
        std::vector<VL::DataFieldElement> elements{VL::DataFieldElement(element)};
        s.GetSelectedDataFieldElements(elements);
        EXPECT_TRUE(elements.empty());
    });
}

// The first apply binds L-1: 89.00 in the story, l-1-1.png in the frame, and the note frame stays.
// Applying L-2 writes 149.00 and l-2-1.png in a single undo step. Because L-2's note is empty, it
// also deletes the note frame, and one undo brings all three back.
TEST_F(vlSuiteTest, ApplyingAnotherRecordWritesItsTextAndImageInOneStep)
{
    BindText(mTextFrame, 7, 11, "//Lamps/L-1/price");
    BindText(mNoteFrame, 0, 1, "//Lamps/L-1/note");
    BindItem(mFrame, "//Lamps/L-1/photo");
    std::vector<TF::FieldBase*> first = FieldsOf("//Lamps/L-1");
    Select({mTextFrame, mFrame, mNoteFrame});
    ASSERT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&first, kTrue); }), kSuccess);
    ASSERT_EQ(Story(), "Price: [vl-field-price|89.00] 4980 4990");
    ASSERT_EQ(LinkedFileName(mFrame), "l-1-1.png");
    ASSERT_TRUE(Exists(mNoteFrame));

    std::vector<TF::FieldBase*> second = FieldsOf("//Lamps/L-2");
    Select({mTextFrame, mFrame, mNoteFrame});
    EXPECT_TRUE(WithSuite([&](IvlSuite& s) { return s.CanApplyDataFields(&second); }));
    const int32 steps = UndoCount();
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&second, kTrue); }), kSuccess);
    EXPECT_EQ(Story(), "Price: [vl-field-price|149.00] 4980 4990");
    EXPECT_EQ(LinkedFileName(mFrame), "l-2-1.png");
    EXPECT_FALSE(Exists(mNoteFrame));  // its note is empty, and it deletes blank items
    EXPECT_EQ(UndoCount(), steps + 1);

    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Story(), "Price: [vl-field-price|89.00] 4980 4990");
    EXPECT_EQ(LinkedFileName(mFrame), "l-1-1.png");
    EXPECT_TRUE(Exists(mNoteFrame));
}

// The bindings are made in an order that puts the photo element between two Story elements. Both
// passes must keep it in that middle slot with the same element, including the second pass over an
// already placed image.
TEST_F(vlSuiteTest, RefreshingAnImageFrameKeepsItsElementInItsPlaceAmongItsSiblings)
{
    BindText(mNoteFrame, 0, 1, "//Lamps/L-1/note");
    const XMLReference photo = BindItem(mFrame, "//Lamps/L-1/photo");
    BindText(mTextFrame, 7, 11, "//Lamps/L-1/price");
    const std::vector<std::string> order = RootChildren();
    ASSERT_EQ(order, (std::vector<std::string>{"Story", "vl-field-photo", "Story"}));
    std::vector<TF::FieldBase*> first = FieldsOf("//Lamps/L-1");
    // The second apply finds the image placed and refreshes the frame.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Select({mFrame});
        ASSERT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&first, kTrue); }),
                  kSuccess);
        EXPECT_EQ(RootChildren(), order);
        EXPECT_EQ(WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); }),
                  photo);
        EXPECT_EQ(LinkedFileName(mFrame), "l-1-1.png");
    }
}

TEST_F(vlSuiteTest, AnImageFieldGoesToTheLastGraphicFrameAndNeedsOne)
{
    // Exactly one image file is expected for L-2's photo, the one later checked in mFrame.
    TF::Field* photo = FieldAt("//Lamps/L-2/photo");
    const std::vector<TF::ImageFileField*> images = ImagesOf("//Lamps/L-2/photo");
    ASSERT_EQ(images.size(), 1u);
    // Text frames only: nothing to place into, which is a failure.
    Select({mTextFrame, mNoteFrame});
    EXPECT_FALSE(WithSuite([&](IvlSuite& s) { return s.CanApplyDataField(images[0]); }));
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataField(images[0]); }), kFailure);
    // A plain field is refused; an image file goes to the later graphic frame.
    Select({mFrame2, mTextFrame, mFrame});
    EXPECT_TRUE(WithSuite([&](IvlSuite& s) { return s.CanApplyDataField(images[0]); }));
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataField(photo); }), kFailure);
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataField(images[0]); }), kSuccess);
    EXPECT_EQ(LinkedFileName(mFrame), "l-2-1.png");
    EXPECT_EQ(LinkedFileName(mFrame2), "");
}

TEST_F(vlSuiteTest, AnImageFrameOfDataNoLongerLoadedKeepsItsBinding)
{
    // The flag is turned off first so that an apply bringing no photo value leaves the frame in
    // place.
    const XMLReference element = BindItem(mFrame, "//Lamps/L-1/photo");
    mHost.Call([&] {  // the frame stays when no value reaches it
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        EXPECT_EQ(cmds->SetImgFrmDeleteBlankItemFlag(element, kFalse), kSuccess);
    });
    std::vector<TF::FieldBase*> first = FieldsOf("//Lamps/L-1");
    Select({mFrame});
    ASSERT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&first, kTrue); }), kSuccess);
    ASSERT_EQ(LinkedFileName(mFrame), "l-1-1.png");
    // Another form's data: the lamps' photo format is no longer known.
    InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    const std::string chairs = mHost.PathOf("chairs.xml");
    // A one-record data file whose form has no photo field.
    std::ofstream(chairs, std::ios::binary)
        << "<edition><sale-items name=\"Chairs\"><sale-item item-id=\"C-1\" format-ref=\"chair\">"
           "<property name=\"title\" value=\"Stool\"/></sale-item></sale-items><format-def>"
           "<form id=\"chair\" name=\"Chair\"><field id=\"title\" seq=\"1\" name=\"Title\"/>"
           "</form></format-def></edition>";
    mHost.Call([&] { data->SetDataFile(PMString(chairs)); });
    std::vector<TF::FieldBase*> other{FieldAt("//Chairs/C-1/title")};
    ASSERT_NE(other[0], nullptr);
    // Applying the chair title keeps the frame's element, its tag and its linked file.
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&other, kTrue); }), kSuccess);
    const XMLReference after =
        WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); });
    EXPECT_EQ(after, element);
    EXPECT_EQ(TagOf(after), "vl-field-photo");
    EXPECT_EQ(LinkedFileName(mFrame), "l-1-1.png");
}

TEST_F(vlSuiteTest, LinksOfTheSelectedItemsAreClearedOrRemoved)
{
    // Only mFrame is bound, so for this mixed selection SelectionElementItemsState is true while
    // SelectionHasElementItems is false.
    const XMLReference photo = BindItem(mFrame, "//Lamps/L-1/photo");
    Select({mFrame, mFrame2});
    EXPECT_TRUE(WithSuite([](IvlSuite& s) { return s.CanDeleteLinks(); }));
    EXPECT_TRUE(WithSuite([](IvlSuite& s) { return s.SelectionElementItemsState(); }));
    EXPECT_FALSE(WithSuite([](IvlSuite& s) { return s.SelectionHasElementItems(); }));
    const int32 steps = UndoCount();
    // DeleteRecordLinks empties the element's record key in one undo step but keeps the element;
    // DeleteMappingLinks then removes the element from the frame.
    EXPECT_EQ(WithSuite([](IvlSuite& s) { return s.DeleteRecordLinks(); }), kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(mHost.Call([&] { return Utf8(VL::DataFieldElement(photo).GetRecordKey()); }), "");
    EXPECT_EQ(WithSuite([](IvlSuite& s) { return s.DeleteMappingLinks(); }), kSuccess);
    EXPECT_EQ(WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); }),
              XMLReference());
    // Moving: the items' common top-left onto the point.
    EXPECT_EQ(WithSuite([](IvlSuite& s) {
                  return s.MoveSelectionToPoint(PMPoint(50, 60), PMRect::kTopLeft);
              }),
              kSuccess);
    // The selection's union keeps its 200 by 600 size, so with its top-left at (50, 60) the bounds
    // become (50, 60, 250, 660).
    EXPECT_EQ(WithFacade([](IvlFacade& facade) { return facade.GetSelectionBounds(); }),
              PMRect(50, 60, 250, 660));
}

// A caret at 7 in the untagged story yields one data-field element, a default XMLReference, and
// CanDeleteLinks is false.
TEST_F(vlSuiteTest, ACaretInAnUntaggedStoryGetsTheStoryTaggedOnce)
{
    ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 7, 7));
    EXPECT_FALSE(WithSuite([](IvlSuite& s) { return s.CanDeleteLinks(); }));
    const std::vector<XMLReference> before = WithSuite([](IvlSuite& s) {
        std::vector<VL::DataFieldElement> elements;
        s.GetSelectedDataFieldElements(elements);
        std::vector<XMLReference> refs;
        for (const VL::DataFieldElement& e : elements) {
            refs.push_back(e.GetXMLReference());
        }
        return refs;
    });
    EXPECT_EQ(before, std::vector<XMLReference>{XMLReference()});
    const std::vector<std::string> roots = RootChildren();

    std::vector<TF::FieldBase*> price{FieldAt("//Lamps/L-1/price")};
    // The first apply adds one Story element at the root's end and inserts the field at the caret.
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&price, kFalse); }), kSuccess);
    std::vector<std::string> tagged = roots;
    tagged.push_back("Story");
    EXPECT_EQ(RootChildren(), tagged);
    EXPECT_EQ(Story(), "Price: [vl-field-price|89.00]4980 4980 4990");

    ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 0, 0));
    // A second apply at offset 0 inserts the field again but adds no second Story element, because
    // the story is already tagged.
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&price, kFalse); }), kSuccess);
    EXPECT_EQ(RootChildren(), tagged);
    EXPECT_EQ(Story(), "[vl-field-price|89.00]Price: [vl-field-price|89.00]4980 4980 4990");
}

TEST_F(vlSuiteTest, AFrameGivenAnEmptyValueIsWrittenThroughTheSelection)
{
    // mFrame deletes blank items, so writing an empty value through the facade removes it and
    // leaves nothing selected. One undo restores the frame with its earlier l-1-1.png link.
    const XMLReference photo = BindItem(mFrame, "//Lamps/L-1/photo");
    std::vector<TF::FieldBase*> first = FieldsOf("//Lamps/L-1");
    Select({mFrame});
    ASSERT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&first, kTrue); }), kSuccess);
    ASSERT_EQ(LinkedFileName(mFrame), "l-1-1.png");
    host::SelectionActions::DeselectAll(mHost);
    TF::Field* empty = FieldAt("//Lamps/L-2/photo");
    empty->setValue("");
    // The frame is selected and the value applied as the user would: nothing reaches the
    // frame, which deletes blank items, so it goes; the selection is left empty.
    EXPECT_EQ(WithFacade([&](IvlFacade& facade) { return facade.WriteFieldValue(photo, empty); }),
              kSuccess);
    // The field's value is put back before the checks, so it does not stay empty.
    empty->setValue("l-2.jpg");
    EXPECT_FALSE(Exists(mFrame));
    EXPECT_EQ(mHost.Call([] { return host::SelectionActions::GetSelectedItems().Length(); }), 0);
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(Exists(mFrame));
    EXPECT_EQ(LinkedFileName(mFrame), "l-1-1.png");
}

TEST_F(vlSuiteTest, ACaretInAnUntaggedTableGetsTheTableTaggedAndTheFieldIntoItsCell)
{
    UIDRef table;
    ASSERT_EQ(host::TableActions::Insert(mHost, mStory, -1, 1, 2, &table), kSuccess);
    ASSERT_TRUE(host::TableActions::SelectInCell(mHost, table, 0, 1, 0, 0));
    std::vector<TF::FieldBase*> price{FieldAt("//Lamps/L-1/price")};
    // With the caret in the table's second cell, the apply tags the story and the table and puts
    // the field into that cell.
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&price, kFalse); }), kSuccess);
    const std::string cells = "row 1: [Cell|] / [Cell|[vl-field-price|89.00]]";
    const std::string described = host::TableActions::Describe(table);
    // Text before the first '<' is dropped, so only the table's tagged contents are compared.
    EXPECT_EQ(described.substr(described.find("<")), "<Table>: " + cells);
    ASSERT_FALSE(RootChildren().empty());
    EXPECT_EQ(RootChildren().back(), "Story");

    // A tagged table is left as it is: the next field goes into the first cell's element.
    ASSERT_TRUE(host::TableActions::SelectInCell(mHost, table, 0, 0, 0, 0));
    const int32 steps = db()->GetUndoHistory().GetUndoCount();
    // With the table already tagged, the second apply adds exactly one undo step and fills the
    // first cell.
    EXPECT_EQ(WithSuite([&](IvlSuite& s) { return s.ApplyDataFields(&price, kFalse); }), kSuccess);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), steps + 1);
    const std::string again = host::TableActions::Describe(table);
    EXPECT_EQ(again.substr(again.find("<")),
              "<Table>: row 1: [Cell|[vl-field-price|89.00]] / [Cell|[vl-field-price|89.00]]");

    // The field in the cell is the selection's element like any text field's.
    ASSERT_TRUE(host::TableActions::SelectInCell(mHost, table, 0, 1, 1, 1));
    // A selection inside the field in the second cell reports the price field as its selected
    // field.
    const std::vector<TF::FieldBase*> selected = WithSuite([](IvlSuite& s) {
        std::vector<TF::FieldBase*> fields;
        s.GetSelectedFields(fields);
        return fields;
    });
    EXPECT_EQ(selected, price);

    // Each apply is one undo step: the first took the story's and the table's tagging with it.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    const std::string undone = host::TableActions::Describe(table);
    EXPECT_EQ(undone.substr(undone.find(":")), ": row 1:  / ");
    const std::vector<std::string> roots = RootChildren();
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "Story"), 0);
}
