#pragma once

#include "binding/differences/DocumentDifferenceCheck.h"
#include "binding/document/LayerAndSwatchHelpers.h"
#include "binding/interfaces/IvlFacade.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Record.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/DataFieldTestSupport.h"
#include "tests/config/LoadTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

// One record whose title, price, category and photo are bound into the document: the title,
// price and category as text elements of the story "Brass desk lamp with linen shade and
// dimmer 12.50 1/2" (the title wraps after "shade ", so it spans two lines of the 200 pt wide
// text frame), the photo as the graphic frame's element with "a.jpg" placed in it, while the
// data names it "img/a.jpg".
class CheckedShopTest : public DataFieldTest {
protected:
    static constexpr const char* kShop = R"(<edition version="2.1" update-date="2025-02-03">
  <sale-items name="Shop">
    <sale-item item-id="P-1" item-name="Desk lamp" format-ref="goods" create-date="2025-01-10">
      <property name="title" value="Brass desk lamp with linen shade and dimmer"/>
      <property name="price" value="12.50"/>
      <property name="category" value="1/2"/>
      <property name="photo" value="img/a.jpg"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="goods" name="Goods">
      <field id="title" seq="1" name="Title"/>
      <field id="price" seq="2" name="Price"/>
      <field id="category" seq="3" name="Category"/>
      <field id="photo" seq="4" name="Photo" image="true"/>
    </form>
  </format-def>
</edition>
)";

    void SetUp() override
    {
        DataFieldTest::SetUp();
        const std::string path = mHost.PathOf("shop.xml");
        WriteTestFile(path, kShop);
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_NE(FieldAt("//Shop/P-1/price"), nullptr);

        mStory = host::TextActions::StoryOf(mTextFrame);
        ASSERT_EQ(host::TextActions::Type(mHost, mStory, 0,
                                          "Brass desk lamp with linen shade and dimmer 12.50 1/2"),
                  kSuccess);
        // From the end, so that the markers of one element do not move the ranges before it.
        mCategory = BindText(50, 3, "category");
        mPrice = BindText(44, 5, "price");
        mTitle = BindText(0, 43, "title");

        std::filesystem::create_directories(mHost.PathOf("images"));
        const std::string image = mHost.PathOf("images/a.jpg");
        ASSERT_TRUE(host::WriteTestImage(image, host::TestImageFormat::kJPEG, 20, 10));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, mFrame, image), kSuccess);
        TF::Field* photo = FieldAt("//Shop/P-1/photo");
        ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(mFrame, WideString(), FormatOf(photo), photo,
                                                    &mPhoto);
                  }),
                  kSuccess);
    }

    void TearDown() override
    {
        mData.reset();
        DataFieldTest::TearDown();
    }

    XMLReference BindText(int32 start, int32 length, const std::string& name)
    {
        TF::Field* field = FieldAt("//Shop/P-1/" + name);
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateTextElement(InDesign::TextRange(mStory, start, length),
                                                    WideString(), FormatOf(field), field, &made);
                  }),
                  kSuccess);
        return made;
    }

    // Replaces the text an element shows.
    void Edit(const XMLReference& element, const std::string& text)
    {
        const VL::DataFieldElement bound(element);
        const int32 start = mHost.Call([&] { return bound.GetTextStart(); });
        const int32 length = mHost.Call([&] { return bound.GetTextLength(); });
        ASSERT_EQ(host::TextActions::Replace(mHost, mStory, start, length, text), kSuccess);
    }

    void Check()
    {
        ASSERT_EQ(mHost.Call([] { return CheckFrontDocument(); }), kSuccess);
    }

    // The rectangles on the first spread's part of the layer, each as its pasteboard bounds and
    // graphic attributes.
    std::vector<std::string> MarksOn(const char* layerName)
    {
        return mHost.Call([&] {
            std::vector<std::string> marks;
            const UIDRef layer = FindLayerByName(mLayout->GetDocument(), PMString(layerName));
            InterfacePtr<IDocumentLayer> documentLayer;
            if (layer != UIDRef::gNull) {
                documentLayer = InterfacePtr<IDocumentLayer>(layer, UseDefaultIID());
            }
            InterfacePtr<ISpread> spread(mLayout->GetSpread(0), UseDefaultIID());
            InterfacePtr<IHierarchy> spreadLayer(
                spread && documentLayer ? spread->QueryLayer(documentLayer.get()) : nullptr);
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            for (int32 i = 0; spreadLayer && i < spreadLayer->GetChildCount(); ++i) {
                const UIDRef mark(db(), spreadLayer->GetChildUID(i));
                marks.push_back(host::FormatRect(facade->GetPasteboardBounds(mark)) + " " +
                                host::DescribeAttributes(mark));
            }
            return marks;
        });
    }

    // How a mark in the swatch looks.
    static std::string Look(const char* swatch)
    {
        return std::string("fill \"") + swatch + "\", stroke \"" + swatch +
               "\", stroke-weight 1, opacity 50";
    }

    // The flag word the check recorded for the data object at the path.
    uint32 StateOf(const std::string& path)
    {
        return mHost.Call(
            [&] { return mData->GetObjectDiffState(FindFieldByPathText(Wide(path))); });
    }
    uint32 RecordFlags()
    {
        return mHost.Call(
            [&] { return mData->GetRecordDiffFlags(FieldAt("//Shop/P-1/price")->getRecord()); });
    }

    InterfacePtr<IvlDataRecordSetContena> mData;
    UIDRef mStory;
    XMLReference mTitle;
    XMLReference mPrice;
    XMLReference mCategory;
    XMLReference mPhoto;
};
