#pragma once

#include "binding/differences/DocumentDifferenceCheck.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "tests/config/LoadTestSupport.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The shop's data: three records of the set "Shop" and one sale-information record.
inline constexpr const char* kReportShop = R"(<edition version="2.1" update-date="2025-02-03">
  <sale-items name="Shop" label="Shop list">
    <sale-item item-id="A-1" item-name="Lamp" format-ref="goods" create-date="2025-01-10">
      <property name="price" value="12.50" label="Price"/>
      <property name="colour" value="brass"/>
    </sale-item>
    <sale-item item-id="A&amp;B" item-name="Chair &amp; stool" format-ref="goods"
               create-date="2025-01-11" update-date="2025-02-01" sort-index="2">
      <property name="price" value="40"/>
    </sale-item>
    <sale-item item-id="A-3" item-name="Stool" format-ref="goods" create-date="2025-01-12">
      <property name="price" value="7"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="goods" name="Goods">
      <field id="price" seq="1" name="Price"/>
      <field id="colour" seq="2" name="Colour" image="True"/>
    </form>
  </format-def>
  <sale-header id="H-1">
    <sale-info format-ref="banner" id="b1" index="1">
      <property name="headline" value="Spring sale"/>
    </sale-info>
  </sale-header>
</edition>
)";

// A garden centre's data in two record sets: "Roses" (R-1 with a note of three lines, one of
// them after a tab, and R-2) and "Trees" (T-1); the form "item" heads the package's CSV.
inline constexpr const char* kGardenCentre = R"(<edition version="2.1" update-date="2025-03-01">
  <sale-items name="Roses" label="Roses">
    <sale-item item-id="R-1" item-name="Rambler" format-ref="item" create-date="2025-01-10">
      <property name="price" value="12.50"/>
      <property name="note" value="climbs&#9;fast&#10;second line&#13;&#10;third"/>
    </sale-item>
    <sale-item item-id="R-2" item-name="Shrub" format-ref="item" create-date="2025-01-11">
      <property name="price" value="8"/>
    </sale-item>
  </sale-items>
  <sale-items name="Trees" label="Trees">
    <sale-item item-id="T-1" item-name="Oak" format-ref="item" create-date="2025-01-12">
      <property name="price" value="99"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="item" name="Item">
      <field id="price" seq="1" name="Price"/>
      <field id="note" seq="2" name="Note"/>
    </form>
  </format-def>
</edition>
)";

// Whether a file is well-formed XML for expat: empty when it is, else the error with its line.
inline std::string XMLProblemOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "cannot open " + path;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        &XML_ParserFree);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK) {
        return "";
    }
    return std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
           std::to_string(XML_GetCurrentLineNumber(parser.get()));
}

inline std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A host running the plug-in with a document of two spreads of two 612 x 792 pages each (the
// first one below where the new document's own spread lay, so no page starts at the origin),
// and
// helpers that bind text frames to the session's fields.
class ReportDocumentTest : public ::testing::Test {
protected:
    ReportDocumentTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mLayout->AddSpread(2);
        mLayout->AddSpread(2);
        // The new document's own spread of one page goes; the two new ones stay below it.
        mHost.Call([&] {
            InterfacePtr<ISpreadList> spreads(mLayout->GetDocumentRef(), UseDefaultIID());
            spreads->RemoveSpread(spreads->GetNthSpreadUID(0));
        });
        mLayout->Finish();
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        ASSERT_NE(mData, nullptr);
    }

    void TearDown() override
    {
        mData.reset();
        mLayout.reset();
        mHost.Stop();
    }

    void LoadShop()
    {
        const std::string path = mHost.PathOf("shop.xml");
        WriteTestFile(path, kReportShop);
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_NE(FieldAt("//Shop/A-1/price"), nullptr);
    }

    // The top-left corner of a page (0 to 3) on the pasteboard.
    PMPoint PageOrigin(int32 page) const
    {
        const PMReal spreadTop = 792.0 + 72.0;
        return PMPoint((page % 2) * 612.0, spreadTop * (1 + page / 2));
    }

    // A graphic frame at (left, top, right, bottom) relative to the page, bound as a whole to
    // the field at `path` (the report's page model takes the places of page-item elements).
    void Place(int32 page, const PMRect& relative, const std::string& path)
    {
        const PMPoint origin = PageOrigin(page);
        const UIDRef frame = mLayout->OnSpread(page / 2).AddGraphicFrame(
            PMRect(origin.X() + relative.Left(), origin.Y() + relative.Top(),
                   origin.X() + relative.Right(), origin.Y() + relative.Bottom()));
        TF::Field* field = FieldAt(path);
        ASSERT_NE(field, nullptr) << path;
        XMLReference made;
        EXPECT_EQ(mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            return cmds->CreateItemElement(frame, WideString(), GetFormatOfField(field), field,
                                           &made);
        }),
                  kSuccess);
    }

    void Check()
    {
        ASSERT_EQ(mHost.Call([] { return CheckFrontDocument(); }), kSuccess);
    }

    // The garden centre's prices placed in text: R-1's in a text frame on page 0 (at 50, 60 on
    // the page, 200 x 100); R-2's at the end of a story that starts in a one-line frame on
    // page 1 and goes on in a frame on page 2 (at 300, 400, 100 x 100), which shows the price;
    // T-1's in a text frame on page 3, on the second spread (at 20, 30, 200 x 100). The notes
    // are placed nowhere.
    void PlaceGardenCentreInText()
    {
        const std::string path = mHost.PathOf("garden.xml");
        WriteTestFile(path, kGardenCentre);
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_NE(FieldAt("//Trees/T-1/price"), nullptr);

        PlaceTextFrame(0, PMRect(50, 60, 250, 160), "Rambler 12.50", 8, 5, "//Roses/R-1/price");
        const UIDRef first = PlaceTextFrame(1, PMRect(10, 20, 110, 40), "", 0, 0, "");
        const UIDRef next = PlaceTextFrame(2, PMRect(300, 400, 400, 500), "", 0, 0, "");
        ASSERT_EQ(host::CompositionActions::Link(mHost, first, next), kSuccess);
        // The first frame's line holds "aaaa bbbb cccc " and no more.
        BindText(host::TextActions::StoryOf(first), "aaaa bbbb cccc dd 8", 18, 1,
                 "//Roses/R-2/price");
        ASSERT_EQ(mHost.Call([&] { return host::CompositionActions::DescribeColumns(first); }),
                  "[0, 15) fits");
        PlaceTextFrame(3, PMRect(20, 30, 220, 130), "Oak 99", 4, 2, "//Trees/T-1/price");
        Check();
    }

    // A text frame at (left, top, right, bottom) relative to the page, with `text` in its story
    // and [start, start + length) of it bound to the field at `path` (none when empty).
    UIDRef PlaceTextFrame(int32 page, const PMRect& relative, const std::string& text, int32 start,
                          int32 length, const std::string& path)
    {
        const PMPoint origin = PageOrigin(page);
        const UIDRef frame = mLayout->OnSpread(page / 2).AddTextFrame(
            PMRect(origin.X() + relative.Left(), origin.Y() + relative.Top(),
                   origin.X() + relative.Right(), origin.Y() + relative.Bottom()));
        EXPECT_NE(frame, UIDRef::gNull);
        if (!text.empty()) {
            BindText(host::TextActions::StoryOf(frame), text, start, length, path);
        }
        return frame;
    }

    void BindText(const UIDRef& story, const std::string& text, int32 start, int32 length,
                  const std::string& path)
    {
        ASSERT_EQ(host::TextActions::Type(mHost, story, 0, text), kSuccess);
        TF::Field* field = FieldAt(path);
        ASSERT_NE(field, nullptr) << path;
        XMLReference made;
        EXPECT_EQ(mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            return cmds->CreateTextElement(InDesign::TextRange(story, start, length), WideString(),
                                           GetFormatOfField(field), field, &made);
        }),
                  kSuccess);
    }

    TF::Field* FieldAt(const std::string& path)
    {
        return mHost.Call([&] {
            return dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
        });
    }

    host::TestHost mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    InterfacePtr<IvlDataRecordSetContena> mData;
};
