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
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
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
