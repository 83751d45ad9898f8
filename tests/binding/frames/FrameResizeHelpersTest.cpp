#include "binding/frames/FrameResizeHelpers.h"

#include "binding/frames/FrameOverset.h"
#include "host/document/layout/ISpread.h"
#include "tests/binding/frames/FrameTestSupport.h"

namespace {

using FrameResizeHelpersTest = FrameTest;

// 100 x's: overset in any frame these tests grow.
constexpr int32 kFrameResizeHelpersNeverFits = 100;
// 37 x's: 3 lines of 16 at 12 pt; 2 lines (fitting 30 points) from 114 points wide.
constexpr int32 kFitsAt114 = 37;

TEST_F(FrameResizeHelpersTest, TheSpreadIsTheLimitOnlyForItemsWithLayoutFrameData)
{
    // Every page item carries the layout-frame data; a page does not.
    const UIDRef frame = AddTextFrame(PMRect(500, 5, 600, 35), kFrameResizeHelpersNeverFits);
    mLayout->Finish();
    const UIDRef page = Run([&] {
        InterfacePtr<ISpread> spread(mLayout->GetSpread(0), UseDefaultIID());
        return UIDRef(db(), spread ? spread->GetNthPageUID(0) : kInvalidUID);
    });
    ASSERT_TRUE(page.GetUID().IsValid());
    EXPECT_EQ(Run([&] { return VL::GetSpreadBoundsOfItem(page); }), PMRect(0, 0, 0, 0));
    EXPECT_EQ(Run([&] { return VL::GetSpreadBoundsOfItem(frame); }), PMRect(0, 0, 612, 792));
    EXPECT_EQ(Run([&] { return VL::GrowFrameRightWhileOverset(frame); }), kSuccess);
    // One point at most past the page's right edge, the top-left corner kept.
    EXPECT_EQ(BoundsOf(frame), PMRect(500, 5, 613, 35));
}

// Each growth on a frame in the middle of the page, with the page as limit: it stops when the
// text fits, keeping the corner opposite its edge.
TEST_F(FrameResizeHelpersTest, EachGrowthMovesItsEdgeUntilTheTextFits)
{
    using Growth = ErrorCode (*)(const UIDRef&);
    struct Row {
        const char* name;
        Growth grow;
        PMRect expected;
    };
    // 37 x's need 114 points of width at 30 high, or 3 lines (43.2 points) at 100 wide.
    const Row rows[] = {
        {"left", &VL::GrowFrameLeftWhileOverset, PMRect(286, 300, 400, 330)},
        {"right", &VL::GrowFrameRightWhileOverset, PMRect(300, 300, 414, 330)},
        {"up", &VL::GrowFrameUpWhileOverset, PMRect(300, 286, 400, 330)},
        {"down", &VL::GrowFrameDownWhileOverset, PMRect(300, 300, 400, 344)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = AddTextFrame(PMRect(300, 300, 400, 330), kFitsAt114);
        mLayout->Finish();
        EXPECT_EQ(Run([&] { return row.grow(frame); }), kSuccess);
        EXPECT_EQ(BoundsOf(frame), row.expected);
        EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kFalse);
        EXPECT_EQ(UndoCount(), 1);
        // A frame that fits: 1 at once, unchanged.
        EXPECT_EQ(Run([&] { return row.grow(frame); }), kFailure);
        EXPECT_EQ(BoundsOf(frame), row.expected);
    }
}

TEST_F(FrameResizeHelpersTest, ADownGrowthStopsOnePointPastTheSpread)
{
    const UIDRef frame = AddTextFrame(PMRect(10, 700, 110, 730), 400);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::GrowFrameDownWhileOverset(frame); }), kSuccess);
    EXPECT_EQ(BoundsOf(frame), PMRect(10, 700, 110, 793));
    EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kTrue);
}

TEST_F(FrameResizeHelpersTest, GrowthsOnALockedLayerAnswerTheResizeError)
{
    mLayout->AddLayer("Locked", host::LayerLock::kLocked);
    const UIDRef frame = mLayout->OnLayer("Locked").AddTextFrame(PMRect(300, 300, 400, 330));
    ASSERT_EQ(host::TextActions::Type(*mHost, host::TextActions::StoryOf(frame), 0,
                                      std::string(kFrameResizeHelpersNeverFits, 'x')),
              kSuccess);
    mLayout->Finish();
    using Growth = ErrorCode (*)(const UIDRef&);
    for (Growth grow : {&VL::GrowFrameLeftWhileOverset, &VL::GrowFrameRightWhileOverset,
                        &VL::GrowFrameUpWhileOverset, &VL::GrowFrameDownWhileOverset}) {
        EXPECT_EQ(Run([&] { return grow(frame); }), kFailure);
        EXPECT_EQ(BoundsOf(frame), PMRect(300, 300, 400, 330));
    }
}

// A graphic frame (100, 100, 200, 200) and its content, by the resize word, with the page as
// limit.
TEST_F(FrameResizeHelpersTest, FitsTheEdgesToTheContentByTheFlags)
{
    struct Row {
        const char* name;
        int32 flags;
        PMRect content;
        PMRect expected;
    };
    const int32 growAll = VL::kGrowLeft | VL::kGrowRight | VL::kGrowUp | VL::kGrowDown;
    const int32 shrinkAll = VL::kShrinkLeft | VL::kShrinkRight | VL::kShrinkUp | VL::kShrinkDown;
    const Row rows[] = {
        {"grow to larger content", growAll, PMRect(80, 90, 250, 260), PMRect(80, 90, 250, 260)},
        {"grow stops at the page", growAll, PMRect(-50, -40, 700, 900), PMRect(0, 0, 612, 792)},
        {"grow keeps a frame round smaller content", growAll, PMRect(120, 130, 180, 170),
         PMRect(100, 100, 200, 200)},
        {"shrink to smaller content", shrinkAll, PMRect(120, 130, 180, 170),
         PMRect(120, 130, 180, 170)},
        {"shrink keeps a frame inside larger content", shrinkAll, PMRect(80, 90, 250, 260),
         PMRect(100, 100, 200, 200)},
        // Both left flags: only the growing rule, which leaves the left edge.
        {"grow wins over shrink", VL::kGrowLeft | VL::kShrinkLeft | VL::kShrinkRight,
         PMRect(120, 130, 180, 170), PMRect(100, 100, 180, 200)},
        {"no flags", 0, PMRect(80, 90, 250, 260), PMRect(100, 100, 200, 200)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = mLayout->AddGraphicFrame(PMRect(100, 100, 200, 200));
        mLayout->AddPlacedContent(frame, row.content);
        mLayout->Finish();
        EXPECT_EQ(Run([&] { return VL::FitFrameEdgesToContent(frame, row.flags); }), kSuccess);
        EXPECT_EQ(BoundsOf(frame), row.expected);
    }
}

TEST_F(FrameResizeHelpersTest, AFrameWithoutContentIsNotFitted)
{
    const UIDRef frame = mLayout->AddGraphicFrame(PMRect(100, 100, 200, 200));
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::FitFrameEdgesToContent(frame, VL::kGrowLeft); }), kFailure);
    EXPECT_EQ(BoundsOf(frame), PMRect(100, 100, 200, 200));
    EXPECT_EQ(UndoCount(), 0);
}

}  // namespace
