#include "binding/differences/DifferenceMarks.h"

#include "binding/document/LayerAndSwatchHelpers.h"
#include "dataengine/tf/DifferenceState.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TableActions.h"
#include "tests/binding/CheckedShopTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* const kMarkerLayer = "Difference Marks";

class DifferenceMarksTest : public CheckedShopTest {
protected:
    UIDRef DrawMarks()
    {
        return mHost.Call([] { return DrawDocumentDifferenceMarks(); });
    }
};

TEST_F(DifferenceMarksTest, EachElementGetsItsStatesMarksOnANewMarkerLayer)
{
    Edit(mPrice, "99.00");
    Check();
    const UIDRef first = DrawMarks();
    ASSERT_NE(first, UIDRef::gNull);
    const std::string equal = Look("VERSOLIN_DIFFMARK_EQUAL");
    const std::string different = Look("VERSOLIN_DIFFMARK_DIFF");
    // In the order of the data paths: category, photo, price, title (over two lines).
    const std::vector<std::string> expected = {
        "(502, 114.4, 520, 128.8) " + equal,     "(100, 100, 300, 400) " + equal,
        "(466, 114.4, 496, 128.8) " + different, "(400, 100, 598, 114.4) " + equal,
        "(400, 114.4, 460, 128.8) " + equal,
    };
    EXPECT_EQ(MarksOn(kMarkerLayer), expected);
    EXPECT_EQ(host::LayerNameOf(mFrame), "Layer 1");

    // A second run starts from a new layer: only its own marks are left.
    Edit(mPrice, "12.50");
    Check();
    const UIDRef second = DrawMarks();
    ASSERT_NE(second, UIDRef::gNull);
    EXPECT_NE(second, first);
    // The first run's layer is gone.
    EXPECT_TRUE(mHost.Call(
        [&] { return InterfacePtr<IDocumentLayer>(first, UseDefaultIID()) == nullptr; }));
    const std::vector<std::string> marks = MarksOn(kMarkerLayer);
    ASSERT_EQ(marks.size(), expected.size());
    for (const std::string& mark : marks) {
        EXPECT_NE(mark.find(equal), std::string::npos) << mark;
    }
    EXPECT_EQ(host::DescribeSwatches(mLayout->GetDocument()).find("DATAONLY"), std::string::npos);
}

TEST_F(DifferenceMarksTest, AnUnknownStateDrawsNothingAndMakesNoSwatch)
{
    const UIDRef layer =
        mHost.Call([&] { return RecreateLayer(mLayout->GetDocument(), PMString(kMarkerLayer)); });
    ASSERT_NE(layer, UIDRef::gNull);
    const std::string swatches = host::DescribeSwatches(mLayout->GetDocument());
    for (const int32 state : {4, -1}) {
        EXPECT_EQ(mHost.Call([&] {
            return DrawDifferenceMarkRect(layer, mFrame, PMRect(0, 0, 10, 10), state);
        }),
                  kFailure);
    }
    EXPECT_TRUE(MarksOn(kMarkerLayer).empty());
    EXPECT_EQ(host::DescribeSwatches(mLayout->GetDocument()), swatches);
}

TEST_F(DifferenceMarksTest, AMarkWhoseColouringFailsIsUndoneWhole)
{
    const UIDRef locked = mLayout->AddLayer("Locked", host::LayerLock::kLocked);
    ASSERT_NE(locked, UIDRef::gNull);
    const int32 undoSteps = UndoCount();
    EXPECT_EQ(mHost.Call([&] {
        const ErrorCode result = DrawDifferenceMarkRect(locked, mFrame, PMRect(0, 0, 10, 10), 3);
        const ErrorCode global = ErrorUtils::PMGetGlobalErrorCode();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        return result == kFailure && global == kFailure;
    }),
              true);
    EXPECT_TRUE(MarksOn("Locked").empty());
    // The swatch made before the drawing stays (two steps: the colour and its adding).
    EXPECT_EQ(UndoCount(), undoSteps + 2);
    EXPECT_NE(host::DescribeSwatches(mLayout->GetDocument()).find("VERSOLIN_DIFFMARK_DIFF"),
              std::string::npos);
}

TEST_F(DifferenceMarksTest, AnExistingMarkSwatchOfAnotherColourIsUsedAsItIs)
{
    UID own;
    ASSERT_EQ(host::GraphicsActions::CreateSwatch(mHost, mLayout->GetDocument(),
                                                  "VERSOLIN_DIFFMARK_DIFF", 1.0, 0.5, 0.0, own),
              kSuccess);
    const std::string swatches = host::DescribeSwatches(mLayout->GetDocument());
    ASSERT_NE(swatches.find("\"VERSOLIN_DIFFMARK_DIFF\" space 5 (1, 0.5, 0)"), std::string::npos);
    Edit(mPrice, "99.00");
    Check();
    ASSERT_NE(DrawMarks(), UIDRef::gNull);
    // The price's mark is in the document's own swatch, whose colour nobody changed.
    const std::vector<std::string> marks = MarksOn(kMarkerLayer);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[2], "(466, 114.4, 496, 128.8) " + Look("VERSOLIN_DIFFMARK_DIFF"));
    const std::string after = host::DescribeSwatches(mLayout->GetDocument());
    EXPECT_NE(after.find("\"VERSOLIN_DIFFMARK_DIFF\" space 5 (1, 0.5, 0)"), std::string::npos);
    EXPECT_EQ(after.find("\"VERSOLIN_DIFFMARK_DIFF\" space 5 (0, 0, 1)"), std::string::npos);
    EXPECT_EQ(after.find("VERSOLIN_DIFFMARK_DIFF"), after.rfind("VERSOLIN_DIFFMARK_DIFF"));
}

TEST_F(DifferenceMarksTest, TheMarkOfAnItemOnASecondSpreadIsPlacedOnThatSpread)
{
    const UIDRef secondSpread = mLayout->AddSpread();
    const UIDRef far = mLayout->OnSpread(1).AddGraphicFrame(PMRect(100, 1000, 200, 1100));
    ASSERT_NE(far, UIDRef::gNull);
    const UIDRef layer =
        mHost.Call([&] { return RecreateLayer(mLayout->GetDocument(), PMString(kMarkerLayer)); });
    ASSERT_EQ(mHost.Call([&] {
        return DrawDifferenceMarkRect(layer, far, PMRect(100, 1000, 150, 1050), 0);
    }),
              kSuccess);
    EXPECT_TRUE(MarksOn(kMarkerLayer).empty());  // none on the first spread
    mHost.Call([&] {
        InterfacePtr<ISpread> spread(secondSpread, UseDefaultIID());
        InterfacePtr<IDocumentLayer> markerLayer(layer, UseDefaultIID());
        InterfacePtr<IHierarchy> part(spread ? spread->QueryLayer(markerLayer.get()) : nullptr);
        ASSERT_TRUE(part);
        ASSERT_EQ(part->GetChildCount(), 1);
        const UIDRef mark(db(), part->GetChildUID(0));
        InterfacePtr<IHierarchy> markHierarchy(mark, UseDefaultIID());
        EXPECT_EQ(markHierarchy->GetSpreadUID(), secondSpread.GetUID());
        EXPECT_EQ(host::LayerNameOf(mark), kMarkerLayer);
        EXPECT_EQ(host::DescribeAttributes(mark), Look("VERSOLIN_DIFFMARK_EQUAL"));
    });
}

TEST_F(DifferenceMarksTest, AFieldInATableCellIsCheckedAndMarkedOverItsLineInTheCell)
{
    // A table of one row and two cells after the text (its row 28.8 pt below the frame's top),
    // tagged; the second cell holds a second price field, which then differs from the data.
    UIDRef table;
    ASSERT_EQ(host::TableActions::Insert(mHost, mStory, -1, 1, 2, &table), kSuccess);
    ASSERT_EQ(host::TableActions::Tag(mHost, table), kSuccess);
    ASSERT_EQ(host::TableActions::TypeInCell(mHost, table, 0, 1, "12.50"), kSuccess);
    const RangeData cell = mHost.Call([&] { return host::TableActions::CellText(table, 0, 1); });
    const XMLReference inCell = BindText(cell.Start(), cell.Length(), "price");
    Edit(inCell, "99.00");
    Check();
    ASSERT_NE(DrawMarks(), UIDRef::gNull);
    const std::vector<std::string> marks = MarksOn(kMarkerLayer);
    // The cell's left is the frame's left plus half its width.
    const std::string cellMark = "(500, 128.8, 530, 143.2) " + Look("VERSOLIN_DIFFMARK_DIFF");
    EXPECT_NE(std::find(marks.begin(), marks.end(), cellMark), marks.end())
        << ::testing::PrintToString(marks);
    const std::string described = host::TableActions::Describe(table);
    EXPECT_NE(described.find("[Cell|[vl-field-price|99.00]]"), std::string::npos) << described;
}

// The text frame made one line high: the title's first line shows, its second line, the price
// and the category are overset, on no line. A differing field there is marked over the frame
// that shows the text is left over; a field that shows whole gets its line marks only.
TEST_F(DifferenceMarksTest, AFieldInOversetTextIsMarkedOnItsFrame)
{
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(mTextFrame), 200, 20, PMRect::kTopLeft),
              kSuccess);
    Edit(mPrice, "99.00");
    const std::string columns = host::CompositionActions::DescribeColumns(mTextFrame);
    ASSERT_NE(columns.find("overset"), std::string::npos) << columns;
    Check();
    ASSERT_EQ(StateOf("//Shop/P-1/price") & TF::kDiffDifferent, TF::kDiffDifferent);
    ASSERT_NE(DrawMarks(), UIDRef::gNull);
    const std::string equal = Look("VERSOLIN_DIFFMARK_EQUAL");
    const std::string different = Look("VERSOLIN_DIFFMARK_DIFF");
    const std::string frame = "(400, 100, 600, 120) ";
    // In the order of the data paths: category, photo, price, title.
    const std::vector<std::string> expected = {
        frame + equal,     "(100, 100, 300, 400) " + equal,
        frame + different, "(400, 100, 598, 114.4) " + equal,
        frame + equal,
    };
    EXPECT_EQ(MarksOn(kMarkerLayer), expected);

    // Grown back, nothing is overset: line marks alone, the price's over its line.
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(mTextFrame), 200, 200, PMRect::kTopLeft),
              kSuccess);
    Check();
    ASSERT_NE(DrawMarks(), UIDRef::gNull);
    const std::vector<std::string> marks = MarksOn(kMarkerLayer);
    ASSERT_EQ(marks.size(), 5u) << ::testing::PrintToString(marks);
    EXPECT_EQ(marks[2], "(466, 114.4, 496, 128.8) " + different);
}

TEST(DiffMarkStateOf, FlagWordsGiveTheMarkStates)
{
    struct Case {
        std::int32_t flags;
        int32 state;
    };
    const Case cases[] = {
        {TF::kDiffEqual, kDiffMarkEqual},
        {TF::kDiffDifferent, kDiffMarkDifferent},
        {TF::kDiffEqual | TF::kDiffDocumentOnly, kDiffMarkDifferent},
        {TF::kDiffEqual | TF::kDiffDifferent, kDiffMarkDifferent},
        {TF::kDiffDocumentOnly, kDiffMarkDocumentOnly},
        {TF::kDiffDataOnly, kDiffMarkDataOnly},
        {TF::kDiffBothFieldSets, kDiffMarkEqual},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiffMarkStateOf(c.flags), c.state) << c.flags;
    }
}

}  // namespace
