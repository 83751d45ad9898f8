#include "binding/frames/FrameFitting.h"
#include "binding/interfaces/IvlFacade.h"

#include "binding/frames/FrameOverset.h"
#include "binding/frames/FrameResizeHelpers.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/strings/PMString.h"
#include "tests/binding/frames/FrameTestSupport.h"

namespace {

using FrameFittingTest = FrameTest;

// 37 x's in a 100 x 30 frame at 12 pt: 3 lines of 16, overset; 2 lines fit from 19 a line on.
constexpr int32 kOverset = 37;
// 100 x's: overset whatever the options do.
constexpr int32 kNeverFits = 100;
const PMRect kFrameBounds(10, 10, 110, 40);

// Each kind alone on the 37 x's: the attribute it lowers, in its stored unit, once the text
// fits.
TEST_F(FrameFittingTest, EachKindLowersItsAttributeInItsUnitUntilTheTextFits)
{
    struct Row {
        const char* name;
        int32 kind;
        PMReal limit;
        PMReal step;
        ClassID attribute;
        PMReal expected;
    };
    const Row rows[] = {
        {"point size: 11, 10", 0, 9.5, 1, kTextAttrPointSizeBoss, 10.0},
        // A step below the smallest the option's box takes (stored by an older build) goes in
        // steps of 0.01: 19 x's a line fit from 10.526 points down, so 10.52.
        {"point size, step 0.001: 11.99 ... 10.52", 0, 9.5, 0.001, kTextAttrPointSizeBoss, 10.52},
        {"horizontal scale: 95 %, 90 %, 85 %", 1, 70, 5, kTextAttrHorizontalScaleBoss, 0.85},
        // 3 lines of 14.4 x scale fit in 30 from 69 % down.
        {"vertical scale: 90 % ... 60 %", 2, 50, 10, kTextAttrVerticalScaleBoss, 0.6},
        // From the auto leading 14.4 (12 x 120 %) down to 10 or less.
        {"leading: 13.4 ... 9.4", 3, 5, 1, kTextAttrLeadingBoss, 9.4},
        // Each -25/1000 em takes 0.3 points off a character: 19 a line at -75.
        {"tracking: -25, -50, -75", 4, -100, 25, kTextAttrTrackingBoss, -0.075},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = AddTextFrame(kFrameBounds, kOverset);
        AddOption(frame, row.kind, row.limit, row.step);
        mLayout->Finish();
        EXPECT_EQ(Run([&] { return VL::ResolveOverset(frame); }), kSuccess);
        const std::optional<PMReal> value = AttributeAt(frame, row.attribute);
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, row.expected, 1e-9);
        EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kFalse);
        EXPECT_EQ(UndoCount(), 1);
    }
}

// The horizontal scale makes the text fit; the option after it changes nothing, and the answer
// is that of the last option applied.
TEST_F(FrameFittingTest, LaterOptionsChangeNothingOnceTheTextFits)
{
    struct Row {
        const char* name;
        int32 laterKind;
    };
    const Row rows[] = {
        {"a point size option", 0},
        // Skipped: it is no option at all, so it cannot turn the success into a failure.
        {"an unknown kind", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = AddTextFrame(kFrameBounds, kOverset);
        AddOption(frame, 1, 70, 5);
        AddOption(frame, row.laterKind, 9.5, 1);
        mLayout->Finish();
        const int32 steps = UndoCount();
        EXPECT_EQ(Run([&] { return VL::ResolveOverset(frame); }), kSuccess);
        EXPECT_NEAR(*AttributeAt(frame, kTextAttrHorizontalScaleBoss), 0.85, 1e-9);
        EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
        EXPECT_EQ(UndoCount(), steps + 1);
    }
}

TEST_F(FrameFittingTest, AnOptionWithRollbackThatCannotMakeTheTextFitLeavesNoTrace)
{
    const UIDRef frame = AddTextFrame(kFrameBounds, kNeverFits);
    AddOption(frame, 0, 9.5, 1, /*rollback=*/kTrue);
    mLayout->Finish();
    (void)Run([&] { return VL::ResolveOverset(frame); });
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(FrameFittingTest, FramesWithoutOptionsOrWithUnknownKindsAnswerFailure)
{
    const UIDRef none = AddTextFrame(kFrameBounds, kOverset);
    const UIDRef unknown = AddTextFrame(PMRect(10, 100, 110, 130), kOverset);
    AddOption(unknown, 7, 9.5, 1);
    AddOption(unknown, -1, 9.5, 1);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ResolveOverset(none); }), kFailure);
    EXPECT_EQ(Run([&] { return VL::ResolveOverset(unknown); }), kFailure);
    EXPECT_EQ(Run([&] { return VL::ResolveOverset(UIDRef()); }), kFailure);
    EXPECT_EQ(AttributeAt(unknown, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);
}

// A two-column frame whose text ends in its second column fits: its options change nothing.
TEST_F(FrameFittingTest, AFrameWhoseLastColumnShowsTheRestIsLeftAlone)
{
    const UIDRef frame = AddTextFrame(PMRect(10, 10, 222, 40), kOverset, /*columns=*/2);
    AddOption(frame, 0, 9.5, 1);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ResolveOverset(frame); }), kSuccess);
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(FrameFittingTest, DeletesOnlyBlankTextFramesThatAskForIt)
{
    const UIDRef blank = AddTextFrame(kFrameBounds, 0);
    const UIDRef oneCharacter = AddTextFrame(PMRect(10, 50, 110, 80), 1);
    const UIDRef kept = AddTextFrame(PMRect(10, 100, 110, 130), 0);
    const UIDRef graphic = mLayout->AddGraphicFrame(PMRect(10, 150, 110, 200));
    mLayout->Finish();
    Run([&] {
        CmdUtils::SequenceContext sequence{PMString("Set Frame Definition")};
        InterfacePtr<IvlTmplFmtDefData> definition(kept, UseDefaultIID());
        definition->SetDeleteBlankItemFlag(kFalse);
    });
    EXPECT_EQ(Run([&] { return VL::DeleteBlankTextFrame(blank); }), kSuccess);
    EXPECT_FALSE(Exists(blank));
    for (const UIDRef& item : {oneCharacter, kept, graphic}) {
        EXPECT_EQ(Run([&] { return VL::DeleteBlankTextFrame(item); }), kFailure);
        EXPECT_TRUE(Exists(item));
    }
}

TEST_F(FrameFittingTest, DeletesTheBlankTextFramesOfAGroupAnsweringForTheLastItem)
{
    const UIDRef blank = AddTextFrame(kFrameBounds, 0);
    const UIDRef full = AddTextFrame(PMRect(10, 50, 110, 80), 3);
    const UIDRef lastBlank = AddTextFrame(PMRect(10, 100, 110, 130), 0);
    const UIDRef group = mLayout->Group({blank, full, lastBlank});
    const UIDRef allBlank = mLayout->Group(
        {AddTextFrame(PMRect(200, 10, 300, 40), 0), AddTextFrame(PMRect(200, 50, 300, 80), 0)});
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::DeleteBlankTextFrame(group); }), kSuccess);
    EXPECT_FALSE(Exists(blank));
    EXPECT_TRUE(Exists(full));
    EXPECT_FALSE(Exists(lastBlank));
    EXPECT_TRUE(Exists(group));
    // Its last item gone, the group goes too.
    EXPECT_EQ(Run([&] { return VL::DeleteBlankTextFrame(allBlank); }), kSuccess);
    EXPECT_FALSE(Exists(allBlank));
}

TEST_F(FrameFittingTest, GrowsLeftThenUpKeepingTheBottomRightCorner)
{
    // 100 x's in a frame near the page's top-left corner: never fits before both edges pass it.
    const UIDRef frame = AddTextFrame(PMRect(5, 5, 105, 35), kNeverFits);
    SetResizeWord(frame, VL::kGrowLeft | VL::kGrowUp);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ApplyFrameResizeFlags(frame); }), kSuccess);
    // One point past the page's left and top edges, the limit without layout-frame data too.
    EXPECT_EQ(BoundsOf(frame), PMRect(-1, -1, 105, 35));
    EXPECT_EQ(UndoCount(), 2);
}

// The left growth alone makes the text fit: the up growth is not asked (it would answer 1).
TEST_F(FrameFittingTest, StopsGrowingOnceTheTextFits)
{
    const UIDRef frame = AddTextFrame(PMRect(50, 5, 150, 35), kOverset);
    SetResizeWord(frame, VL::kGrowLeft | VL::kGrowUp);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ApplyFrameResizeFlags(frame); }), kSuccess);
    // 19 characters a line from 114 points on.
    EXPECT_EQ(BoundsOf(frame), PMRect(36, 5, 150, 35));
    EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kFalse);
}

TEST_F(FrameFittingTest, ResizeWordsWithoutAWholeFlagChangeNothing)
{
    const UIDRef frame = AddTextFrame(PMRect(50, 5, 150, 35), kOverset);
    SetResizeWord(frame, 0x0001);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ApplyFrameResizeFlags(frame); }), kFailure);
    EXPECT_EQ(BoundsOf(frame), PMRect(50, 5, 150, 35));
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(FrameFittingTest, AFrameOnALockedLayerEndsWithTheResizeError)
{
    mLayout->AddLayer("Locked", host::LayerLock::kLocked);
    const UIDRef frame = mLayout->OnLayer("Locked").AddTextFrame(PMRect(50, 5, 150, 35));
    ASSERT_EQ(host::TextActions::Type(*mHost, host::TextActions::StoryOf(frame), 0,
                                      std::string(kOverset, 'x')),
              kSuccess);
    SetResizeWord(frame, VL::kGrowLeft | VL::kGrowRight | VL::kGrowUp | VL::kGrowDown);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ApplyFrameResizeFlags(frame); }), kFailure);
    EXPECT_EQ(BoundsOf(frame), PMRect(50, 5, 150, 35));
    EXPECT_EQ(Run([] { return ErrorUtils::PMGetGlobalErrorCode(); }), kSuccess);
}

TEST_F(FrameFittingTest, FitsAGraphicFrameToItsContent)
{
    const UIDRef frame = mLayout->AddGraphicFrame(PMRect(100, 100, 200, 200));
    mLayout->AddPlacedContent(frame, PMRect(80, 90, 250, 260));
    SetResizeWord(frame, VL::kGrowLeft | VL::kGrowRight | VL::kGrowUp | VL::kGrowDown);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ApplyFrameResizeFlags(frame); }), kSuccess);
    EXPECT_EQ(BoundsOf(frame), PMRect(80, 90, 250, 260));
}

// The facade on the utils boss hands each frame operation to the function of the same name.
TEST_F(FrameFittingTest, TheFacadeDoesTheFrameOperations)
{
    const UIDRef blank = AddTextFrame(kFrameBounds, 0);
    const UIDRef overset = AddTextFrame(PMRect(10, 50, 110, 80), kOverset);
    AddOption(overset, 0, 9.5, 1);
    const UIDRef growing = AddTextFrame(PMRect(50, 100, 150, 130), kOverset);
    SetResizeWord(growing, VL::kGrowLeft);
    mLayout->Finish();
    const auto withFacade = [&](auto operation) {
        return Run([&] {
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            return facade ? operation(*facade) : kFailure;
        });
    };
    EXPECT_EQ(withFacade([&](IvlFacade& facade) { return facade.DeleteBlankTextFrame(blank); }),
              kSuccess);
    EXPECT_FALSE(Exists(blank));
    EXPECT_EQ(withFacade([&](IvlFacade& facade) { return facade.ResolveOverset(overset); }),
              kSuccess);
    EXPECT_EQ(Run([&] { return VL::IsFrameOverset(overset); }), kFalse);
    EXPECT_EQ(withFacade([&](IvlFacade& facade) { return facade.ApplyFrameResizeFlags(growing); }),
              kSuccess);
    EXPECT_LT(BoundsOf(growing).Left(), 50);
    EXPECT_EQ(BoundsOf(growing).Right(), 150);
}

}  // namespace
