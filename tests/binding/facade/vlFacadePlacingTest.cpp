/*
 * Tests placing data fields through the facade: inserting fields into a story's text, binding
 * frames to fields and formats, fitting images by an element's definition, writing values under a
 * not-difference rule, selecting page items and unbinding. The fixture extends ImageFileTest with
 * helpers that read the story back as tagged text, load a second data file whose price field id
 * has spaces and parentheses, and read a frame's placed content bounds and linked file name. Every
 * facade call goes through WithFacade. The expected story strings show each tagged range as
 * "[tag|text]".
 */
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/selection/SelectionHelpers.h"
#include "dataengine/tf/Format.h"
#include "host/core/database/UIDList.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModel.h"
#include "host/testkit/SelectionActions.h"
#include "tests/binding/ImageFileTestSupport.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Data whose price format has an id that is no XML name (a CSV header, say), and whose photo
// is empty.
const char* const kAwkwardData = R"xml(<edition>
  <sale-items name="Items">
    <sale-item item-id="A-1" item-name="Bowl" format-ref="item">
      <property name="PRICE (JPY)" value="5200"/>
      <property name="photo" value=""/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="item" name="Item">
      <field id="PRICE (JPY)" seq="1" name="Price (JPY)"/>
      <field id="photo" seq="2" name="Photo" image="true"/>
    </form>
  </format-def>
</edition>
)xml";

}  // namespace

class vlFacadePlacingTest : public ImageFileTest {
protected:
    // The story as text with its tagged ranges marked, e.g. "[vl-field-price|89.00]" for text
    // "89.00" tagged vl-field-price.
    std::string Story() const { return host::TextActions::DescribeStory(mStory); }

    // The story's text model, for the facade's text ranges.
    InterfacePtr<ITextModel> Model() const
    {
        return InterfacePtr<ITextModel>(mStory, UseDefaultIID());
    }

    // Writes kAwkwardData into the host's folder and makes it the workspace's data file. It
    // asserts the load and that FieldAt resolves the price field by its spaced id, so a test
    // calling this can use that path directly.
    void LoadAwkwardData()
    {
        const std::string path = mHost.PathOf("awkward.xml");
        // The temporary stream is destroyed at the end of this full expression, which flushes and
        // closes the file before SetDataFile reads it.
        std::ofstream(path, std::ios::binary) << kAwkwardData;
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        mHost.Call([&] { data->SetDataFile(PMString(path)); });
        ASSERT_TRUE(data->IsLoaded());
        ASSERT_NE(FieldAt("//Items/A-1/PRICE (JPY)"), nullptr);
    }

    // The pasteboard bounds of the frame's placed content.
    PMRect ContentBounds(const UIDRef& frame)
    {
        return WithFacade([&](IvlFacade& facade) {
            InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
            // The frame's first hierarchy child is taken as its placed content; a frame without a
            // hierarchy or without children gives the empty rect (0, 0, 0, 0).
            return hierarchy && hierarchy->GetChildCount() > 0
                       ? facade.GetPasteboardBounds(
                             UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0)))
                       : PMRect(0, 0, 0, 0);
        });
    }

    std::string LinkedFileName(const UIDRef& frame)
    {
        // Only the file's name, without its folder, e.g. "l-100-1.png".
        return mHost.Call([&] { return GetFrameLinkedFile(frame).GetFileNameUTF8(); });
    }
};

// Offset 7 with length 0 is the caret just after "Price: " (7 characters), so the three fields
// land there in list order, each as its own tagged range, before the existing "4980 4980 4990".
TEST_F(vlFacadePlacingTest, InsertsFieldsOneAfterTheOtherAndNothingWithoutFormats)
{
    std::vector<TF::FieldBase*> fields{FieldAt("//Lamps/L-100/price"),
                                       FieldAt("//Lamps/L-100/title"),
                                       FieldAt("//Lamps/L-100/photo")};
    ASSERT_EQ(WithFacade([&](IvlFacade& facade) {
                  return facade.InsertDataFieldsInText(Model().get(), 7, 0, &fields);
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Price: [vl-field-price|89.00][vl-field-title|Reading lamp]"
                       "[vl-field-photo|l-100.jpg]4980 4980 4990");

    // Field sets, null entries and an empty list place nothing.
    std::vector<TF::FieldBase*> noFormats{FindFieldByPathText(Wide("//Lamps/L-100/specs")),
                                          nullptr};
    // A list holding only a field set and a null entry, and an empty list: each must return
    // kFailure.
    std::vector<TF::FieldBase*> none;
    for (std::vector<TF::FieldBase*>* list : {&noFormats, &none}) {
        EXPECT_EQ(WithFacade([&](IvlFacade& facade) {
                      return facade.InsertDataFieldsInText(Model().get(), 0, 0, list);
                  }),
                  kFailure);
    }
    // The story is exactly as before the failed calls, so neither left a partial tag or text
    // behind.
    EXPECT_EQ(Story(), "Price: [vl-field-price|89.00][vl-field-title|Reading lamp]"
                       "[vl-field-photo|l-100.jpg]4980 4980 4990");
}

TEST_F(vlFacadePlacingTest, AFieldThatCannotBeTaggedLeavesTheSelectedTextAsItWas)
{
    // The price field's id "PRICE (JPY)" has a space and parentheses; the expectations below show
    // it can be neither inserted nor bound.
    LoadAwkwardData();
    std::vector<TF::FieldBase*> fields{FieldAt("//Items/A-1/PRICE (JPY)")};
    // Range 7, 4 selects the first "4980"; the failed insert must leave it, so the story stays
    // "Price: 4980 4980 4990".
    EXPECT_NE(WithFacade([&](IvlFacade& facade) {
                  return facade.InsertDataFieldsInText(Model().get(), 7, 4, &fields);
              }),
              kSuccess);
    EXPECT_EQ(Story(), "Price: 4980 4980 4990");
    // The same field into a frame: the failed binding is reported, nothing is bound.
    EXPECT_NE(WithFacade([&](IvlFacade& facade) {
                  return facade.PlaceFieldInFrame(mFrame, FieldAt("//Items/A-1/PRICE (JPY)"));
              }),
              kSuccess);
    // A nil element on the frame shows the failed PlaceFieldInFrame bound nothing.
    EXPECT_EQ(WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); }),
              XMLReference());
}

// ImagesOf must yield exactly one image-file field for the photo; one PlaceFieldInFrame call both
// tags the unbound frame and links its image.
TEST_F(vlFacadePlacingTest, AnImageFileFieldBindsAnUnboundFrameAndPlacesItsImageInOneCall)
{
    UseImageFiles(1);
    const std::vector<TF::ImageFileField*> images = ImagesOf("//Lamps/L-100/photo");
    ASSERT_EQ(images.size(), 1u);
    ASSERT_EQ(
        WithFacade([&](IvlFacade& facade) { return facade.PlaceFieldInFrame(mFrame, images[0]); }),
        kSuccess);
    const XMLReference element =
        WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); });
    EXPECT_EQ(TagOf(element), "vl-field-photo");
    // The element's data path carries the image's index, "[1]", on top of the field's path.
    EXPECT_EQ(Utf8(VL::DataFieldElement(element).GetDataPath()), "//Lamps/L-100/photo[1]");
    EXPECT_EQ(LinkedFileName(mFrame), "l-100-1.png");
}

// The frame is bound first through CreateItemElement; each case then sets the element's scale type
// and place index and re-places the image with UpdateDataFieldElement.
TEST_F(vlFacadePlacingTest, UpdatingAFrameElementFitsAndPlacesTheImageByItsDefinition)
{
    UseImageFiles(1);
    const std::vector<TF::ImageFileField*> images = ImagesOf("//Lamps/L-100/photo");
    ASSERT_EQ(images.size(), 1u);
    XMLReference element;
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.CreateItemElement(mFrame, WideString(),
                                                FormatOf(FieldAt("//Lamps/L-100/photo")),
                                                FieldAt("//Lamps/L-100/photo"), &element);
              }),
              kSuccess);
    struct Case {
        const char* name;
        int32 scaleType;
        PMRect::PointIndex placeIndex;
        // Worked for the 200 x 300 frame and the 100 x 100 image: fit scales to 200 x 200 at the
        // top-left, (100, 100, 300, 300); fill scales to 300 x 300 against the bottom-right, left
        // 300 - 300 = 0, top 400 - 300 = 100; fit to frame stretches to the frame itself; no fit
        // keeps 100 x 100 at the bottom-left, (100, 300, 200, 400).
        PMRect content;  // the frame is (100, 100, 300, 400), the image 100 x 100
    } const cases[] = {
        {"fill, bottom-right", 2, PMRect::kBottomRight, PMRect(0, 100, 300, 400)},
        {"fit, top-left", 1, PMRect::kTopLeft, PMRect(100, 100, 300, 300)},
        {"fit to frame, centre", 3, PMRect::kCenter, PMRect(100, 100, 300, 400)},
        {"no fit, bottom-left", 0, PMRect::kBottomLeft, PMRect(100, 300, 200, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHost.Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> definition(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            // Both values are set in every case, so a case never depends on what the previous case
            // left on the element.
            EXPECT_EQ(definition->SetImgScaleType(element, c.scaleType), kSuccess);
            EXPECT_EQ(definition->SetImgPlaceIndex(element, c.placeIndex), kSuccess);
        });
        ASSERT_EQ(WithFacade([&](IvlFacade& facade) {
                      return facade.UpdateDataFieldElement(element, images[0]);
                  }),
                  kSuccess);
        // The bounds come from the frame's first child after the update, so a re-place that added
        // content would not be read here.
        EXPECT_EQ(ContentBounds(mFrame), c.content);
    }
}

// The facade with a configuration whose one not-difference rule drops "EUR " from prices.
class vlFacadeNotDiffTest : public vlFacadePlacingTest {
protected:
    void SetUp() override
    {
        // The configuration file is written into the plugin bundle's Resources folder before the
        // base fixture's SetUp runs, so it already exists throughout that setup.
        std::ofstream(mHost.GetSettings().mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml",
                      std::ios::binary)
            << "<plugin-config version=\"1.0\"><not-difference>"
               "<notdiff-char key=\"\" value1=\"EUR \" value2=\"\" target=\"price\"/>"
               "</not-difference></plugin-config>";
        vlFacadePlacingTest::SetUp();
    }
};

TEST_F(vlFacadeNotDiffTest, WritingAValueLeavesTextThatDiffersOnlyByANotDifferenceRule)
{
    // The price field's value is "89.00"; each case first overwrites the element's text, then
    // writes the field's value.
    const XMLReference element = Bind(0, "//Lamps/L-100/price");
    TF::Field* price = FieldAt("//Lamps/L-100/price");  // "89.00"
    struct Case {
        const char* shown;
        const char* after;
    } const cases[] = {
        {"EUR 89.00", "EUR 89.00"},
        {"89.00", "89.00"},
        {"EUR 89.50", "89.00"},
        {"", "89.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ASSERT_EQ(mHost.Call([&] {
            InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
            // The element's text is set directly through the data-field utilities, standing in for
            // an edit made in the document.
            return utils->SetElementText(element, std::make_shared<WideString>(Wide(c.shown)));
        }),
                  kSuccess);
        EXPECT_EQ(
            WithFacade([&](IvlFacade& facade) { return facade.WriteFieldValue(element, price); }),
            kSuccess);
        EXPECT_EQ(Utf8(VL::DataFieldElement(element).GetContentText()), c.after);
    }
}

TEST_F(vlFacadePlacingTest, AnEmptyValueForAFrameGoesThroughTheSelectionsDataFieldSuite)
{
    // In the awkward data the photo field's value is empty, so the write below carries an empty
    // value.
    LoadAwkwardData();
    TF::Field* photo = FieldAt("//Items/A-1/photo");  // empty
    XMLReference element;
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.CreateItemElement(mFrame, WideString(), FormatOf(photo), photo,
                                                &element);
              }),
              kSuccess);
    host::SelectionActions::Select(mHost, UIDList(mTextFrame));
    // The frame is selected and the layout selection's suite applies the value: nothing
    // reaches the frame, which deletes blank items, so it goes; nothing is left selected.
    EXPECT_EQ(WithFacade([&](IvlFacade& facade) { return facade.WriteFieldValue(element, photo); }),
              kSuccess);
    // After the write the selection is empty and mFrame's UID is no longer valid in the database.
    EXPECT_EQ(host::SelectionActions::GetSelectedItems().Length(), 0);
    EXPECT_FALSE(mHost.Call([&] { return db()->IsValidUID(mFrame.GetUID()); }));
}

TEST_F(vlFacadePlacingTest, SelectsAndDeselectsPageItems)
{
    // Names each selected item in selection order: "frame " for mFrame, "text " for anything else.
    auto selected = [&] {
        const UIDList items = host::SelectionActions::GetSelectedItems();
        std::string names;
        for (int32 i = 0; i < items.Length(); ++i) {
            names += items[i] == mFrame.GetUID() ? "frame " : "text ";
        }
        return names;
    };
    mHost.Call([&] { SelectPageItem(mFrame, kTrue); });
    EXPECT_EQ(selected(), "frame ");
    // With the third argument kTrue the text frame is added to the current selection, giving
    // "frame text ".
    mHost.Call([&] { SelectPageItems(UIDList(mTextFrame), kTrue, kTrue); });
    EXPECT_EQ(selected(), "frame text ");
    mHost.Call([&] { SelectPageItem(mFrame, kFalse); });
    EXPECT_EQ(selected(), "text ");
    // With the third argument kFalse the list replaces the selection: the text frame drops out and
    // only the frame remains.
    mHost.Call([&] { SelectPageItems(UIDList(mFrame), kTrue, kFalse); });
    EXPECT_EQ(selected(), "frame ");
    EXPECT_NE(mHost.Call([] { return GetSelectionManager(); }), nullptr);
}

TEST_F(vlFacadePlacingTest, AnswersForRangesAndItemsAndBindsAndUnbindsThem)
{
    // A plain rectangle and a group of plain rectangles are not data frame items; a group counts
    // once it holds a graphic frame, as do mFrame and mTextFrame.
    WithFacade([&](IvlFacade& facade) {
        const UIDRef rectangle = mLayout->AddRectangle(PMRect(0, 0, 10, 10));
        const UIDRef plain =
            mLayout->Group({rectangle, mLayout->AddRectangle(PMRect(20, 0, 30, 10))});
        const UIDRef holding = mLayout->Group({mLayout->AddRectangle(PMRect(0, 20, 10, 30)),
                                               mLayout->AddGraphicFrame(PMRect(20, 20, 30, 30))});
        EXPECT_TRUE(facade.IsDataFrameItem(mFrame));
        EXPECT_TRUE(facade.IsDataFrameItem(mTextFrame));
        EXPECT_FALSE(facade.IsDataFrameItem(rectangle));
        EXPECT_FALSE(facade.IsDataFrameItem(plain));
        EXPECT_TRUE(facade.IsDataFrameItem(holding));
    });

    // Untagged text and text tagged otherwise are outside data fields: a field can go there.
    XMLReference note;
    // Tags characters 0 to 5, "Price", as "note", so the checks below cover text tagged otherwise
    // (2, 1) and untagged text (8, 2).
    ASSERT_EQ(host::TextActions::Mark(mHost, mStory, 0, 5, "note", note), kSuccess);
    EXPECT_TRUE(
        WithFacade([&](IvlFacade& f) { return f.TextRangeHasDataField(Model().get(), 8, 2); }));
    EXPECT_TRUE(
        WithFacade([&](IvlFacade& f) { return f.TextRangeHasDataField(Model().get(), 2, 1); }));

    // A format at a caret: its name as placeholder; the range then is a data field, which
    // removing unbinds (its text stays).
    TF::Format* price = dynamic_cast<TF::Format*>(FormatOf(FieldAt("//Lamps/L-100/price")));
    // A zero-length range takes the format's name, "Price", as its placeholder text, tagged with
    // the format's tag.
    ASSERT_EQ(WithFacade([&](IvlFacade& f) {
                  return f.ApplyFormatToTextRange(Model().get(), 9, 0, price);
              }),
              kSuccess);
    EXPECT_EQ(Story(), "[note|Price]: [vl-field-price|Price]4980 4980 4990");
    EXPECT_TRUE(
        WithFacade([&](IvlFacade& f) { return f.TextRangeHasDataField(Model().get(), 11, 2); }));
    EXPECT_TRUE(
        WithFacade([&](IvlFacade& f) { return f.CanUpdateTextRangeField(Model().get(), 11, 2); }));
    // Updating a data-field range here removes its tag and keeps its text; afterwards the range is
    // no longer updatable and a second update returns kFailure.
    EXPECT_EQ(
        WithFacade([&](IvlFacade& f) { return f.UpdateTextRangeField(Model().get(), 11, 2); }),
        kSuccess);
    EXPECT_EQ(Story(), "[note|Price]: Price4980 4980 4990");
    EXPECT_FALSE(
        WithFacade([&](IvlFacade& f) { return f.CanUpdateTextRangeField(Model().get(), 11, 2); }));
    EXPECT_EQ(
        WithFacade([&](IvlFacade& f) { return f.UpdateTextRangeField(Model().get(), 11, 2); }),
        kFailure);

    // A frame bound to a format, then to another (retagged), then unbound.
    TF::Format* title = dynamic_cast<TF::Format*>(FormatOf(FieldAt("//Lamps/L-100/title")));
    WithFacade([&](IvlFacade& facade) {
        // Attaching to a bound frame retags it: after the second attach the element's code is
        // "title". UpdateItemDataField then unbinds, and on an unbound frame it returns kFailure.
        EXPECT_EQ(facade.AttachDataFieldToItem(mFrame, price), kSuccess);
        EXPECT_EQ(TagOf(facade.GetItemElement(mFrame)), "vl-field-price");
        EXPECT_EQ(facade.AttachDataFieldToItem(mFrame, title), kSuccess);
        EXPECT_EQ(Utf8(VL::DataFieldElement(facade.GetItemElement(mFrame)).GetCode()), "title");
        EXPECT_EQ(facade.UpdateItemDataField(mFrame), kSuccess);
        EXPECT_EQ(facade.GetItemElement(mFrame), XMLReference());
        EXPECT_EQ(facade.UpdateItemDataField(mFrame), kFailure);
        EXPECT_EQ(facade.NoOperation(), kSuccess);
    });
}
