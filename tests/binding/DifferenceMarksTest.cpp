/*
 * Tests the drawing of difference marks on top of CheckedShopTest's bound record, after a check
 * has compared the document with its data. The first test edits a bound text, runs the check and
 * draws the marks. It reads back each rectangle on the marker layer as its bounds and look, then
 * redraws and expects a new layer to replace the old one. Two tests call DrawDifferenceMarkRect
 * directly: one with states outside the known ones, and one on a locked layer, which makes drawing
 * fail after the swatch is made. The last test maps data-engine flag words to mark states through
 * DiffMarkStateOf.
 */
#include "binding/DifferenceMarks.h"

#include "binding/LayerAndSwatchHelpers.h"
#include "dataengine/tf/DifferenceState.h"
#include "host/core/ErrorUtils.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/binding/CheckedShopTestSupport.h"

#include <string>
#include <vector>

namespace {

// The layer name the marks are drawn on; MarksOn reads rectangles from the layer with this name.
const char* const kMarkerLayer = "Difference Marks";

class DifferenceMarksTest : public CheckedShopTest {
protected:
    // Answers the marker layer it made, or gNull when drawing failed.
    UIDRef DrawMarks()
    {
        return mHost.Call([] { return DrawDocumentDifferenceMarks(); });
    }
};

TEST_F(DifferenceMarksTest, EachElementGetsItsStatesMarksOnANewMarkerLayer)
{
    // Changing the shown price away from the data's 12.50 makes the price the one differing
    // element after Check.
    Edit(mPrice, "99.00");
    Check();
    const UIDRef first = DrawMarks();
    ASSERT_NE(first, UIDRef::gNull);
    const std::string equal = Look("VERSOLIN_DIFFMARK_EQUAL");
    const std::string different = Look("VERSOLIN_DIFFMARK_DIFF");
    // In the order of the data paths: category, photo, price, title (over two lines).
    const std::vector<std::string> expected = {
        "(502, 114.4, 520, 128.8) " + equal,
        "(100, 100, 300, 400) " + equal,
        "(466, 114.4, 496, 128.8) " + different,
        "(400, 100, 598, 114.4) " + equal,
        "(400, 114.4, 460, 128.8) " + equal,
    };
    EXPECT_EQ(MarksOn(kMarkerLayer), expected);
    // The marks are new items on the marker layer; the bound frame stays on its own layer.
    EXPECT_EQ(host::LayerNameOf(mFrame), "Layer 1");

    // A second run starts from a new layer: only its own marks are left.
    Edit(mPrice, "12.50");
    Check();
    const UIDRef second = DrawMarks();
    ASSERT_NE(second, UIDRef::gNull);
    // A different layer UID shows the old layer was replaced, not reused.
    EXPECT_NE(second, first);
    // The first run's layer is gone.
    EXPECT_TRUE(mHost.Call(
        [&] { return InterfacePtr<IDocumentLayer>(first, UseDefaultIID()) == nullptr; }));
    const std::vector<std::string> marks = MarksOn(kMarkerLayer);
    ASSERT_EQ(marks.size(), expected.size());
    for (const std::string& mark : marks) {
        EXPECT_NE(mark.find(equal), std::string::npos) << mark;
    }
    // No element was data-only, so no swatch for that state was made.
    EXPECT_EQ(host::DescribeSwatches(mLayout->GetDocument()).find("DATAONLY"), std::string::npos);
}

TEST_F(DifferenceMarksTest, AnUnknownStateDrawsNothingAndMakesNoSwatch)
{
    // A fresh, empty marker layer to draw on directly.
    const UIDRef layer = mHost.Call(
        [&] { return RecreateLayer(mLayout->GetDocument(), PMString(kMarkerLayer)); });
    ASSERT_NE(layer, UIDRef::gNull);
    const std::string swatches = host::DescribeSwatches(mLayout->GetDocument());
    // States outside the known mark states must fail without drawing a rectangle or adding a
    // swatch.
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
    // Drawing on a locked layer fails after the swatch has already been made.
    const UIDRef locked = mLayout->AddLayer("Locked", host::LayerLock::kLocked);
    ASSERT_NE(locked, UIDRef::gNull);
    const int32 undoSteps = UndoCount();
    EXPECT_EQ(mHost.Call([&] {
                  // State 3 is drawn with the VERSOLIN_DIFFMARK_DIFF swatch, which is found after
                  // the failure.
                  const ErrorCode result =
                      DrawDifferenceMarkRect(locked, mFrame, PMRect(0, 0, 10, 10), 3);
                  // The global error code is read and then reset inside the same call, so the
                  // failure does not leak into the host calls that follow.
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

TEST(DiffMarkStateOf, FlagWordsGiveTheMarkStates)
{
    struct Case {
        std::int32_t flags;
        int32 state;
    };
    // A document-only or different flag set next to the equal flag outweighs equal, so both give
    // the different mark. kDiffBothFieldSets alone gives the equal mark.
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
