/*
 * Tests the test kit's layout builder against a started TestHost. One test sends failures to a
 * sink that writes into a string stream, then checks that each request the builder cannot carry
 * out returns UIDRef::gNull and is reported with its item, bounds, layer and spread. The other
 * builds a layer and a text frame, checks that Finish clears the modified flag, the undo steps and
 * the dirty count, and checks how coordinates are formatted.
 */
#include "host/testkit/LayoutBuilder.h"

#include "host/core/database/IDataBase.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(LayoutBuilder, ReportsWhatItCannotBuildThroughTheFailureSink)
{
    std::ostringstream out;
    host::StreamFailureSink sink(out);
    host::TestHost testHost(host::TestHostOptions().ReportTo(sink));
    ASSERT_TRUE(testHost.Start());
    host::LayoutBuilder layout(testHost);
    // An unknown layer, a rectangle of zero width and AddSpread(0) each fail, which makes the
    // three failures counted below.
    EXPECT_EQ(layout.OnLayer("missing").AddGraphicFrame(PMRect(0, 0, 10, 10)), UIDRef::gNull);
    EXPECT_EQ(layout.OnLayer("Layer 1").AddRectangle(PMRect(0, 0, 0, 10)), UIDRef::gNull);
    EXPECT_EQ(layout.AddSpread(0), UIDRef::gNull);
    EXPECT_EQ(sink.GetFailureCount(), 3);
    EXPECT_NE(out.str().find("the layout builder cannot make a page item ClassID(0x3fa5) at "
                             "(0, 0, 10, 10) (layer \"missing\", spread 0)"),
              std::string::npos)
        << out.str();
}

TEST(LayoutBuilder, FinishLeavesTheDocumentAsIfFreshlyOpened)
{
    host::TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    host::LayoutBuilder layout(testHost);
    layout.AddLayer("A");
    const UIDRef frame = layout.OnLayer("A").AddTextFrame(PMRect(0, 0, 100, 20), 3);
    IDataBase* db = layout.GetDataBase();
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(db->GetUndoHistory().GetUndoCount(), 2);
    // Finish brings the database back to unmodified, with no undo steps and no dirty count, while
    // the frame stays on layer "A".
    layout.Finish();
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(db->GetUndoHistory().GetUndoCount(), 0);
    EXPECT_EQ(host::TestHost::GetDirtyCount(db), 0);
    EXPECT_EQ(host::LayerNameOf(frame), "A");
    // Coordinates keep at most three decimals with trailing zeros dropped, so 1/3 gives 0.333 and
    // 12.5 stays 12.5, and -0.0001 prints as "0" with no sign.
    EXPECT_EQ(host::FormatCoordinate(1.0 / 3.0), "0.333");
    EXPECT_EQ(host::FormatCoordinate(-0.0001), "0");
    EXPECT_EQ(host::FormatCoordinate(12.5), "12.5");
}
