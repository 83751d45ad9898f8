/*
 * Checks the point-size and leading shrink helpers against real composition. Each test adds text
 * frames filled with x's, mostly in one fixed frame, and finishes the layout. It then runs the
 * helper inside the host through Run and reads back the applied attribute, the overset state or
 * the undo count. The cases cover stepping down until the text fits, stopping at the limit,
 * rollback when nothing fits, refused steps, frames without a story, a value already at its limit,
 * mixed sizes and leading that starts from auto-leading. Most cases also count undo steps, showing
 * that a refused or unneeded shrink leaves none and a successful one leaves exactly one.
 */
#include "binding/frames/TextAttributeHelpers.h"

#include "binding/frames/FrameOverset.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/ids/CompositionIDs.h"
#include "tests/binding/frames/FrameTestSupport.h"

#include <limits>

namespace {

using TextAttributeHelpersTest = FrameTest;

// 37 x's in a 100 x 30 frame: 3 lines at 12 and 11 pt, 2 lines (fitting) from 10 pt down.
constexpr int32 kFitsAtTen = 37;
// 100 x's: overset even at 9.5 pt.
constexpr int32 kTextAttributeHelpersNeverFits = 100;
// Left, top, right, bottom: 100 points wide and 30 high, the frame the two character counts above
// are measured against.
const PMRect kTextAttributeHelpersFrameBounds(10, 10, 110, 40);

TEST_F(TextAttributeHelpersTest, ShrinksStepByStepUntilTheTextFits)
{
    const UIDRef frame = AddTextFrame(kTextAttributeHelpersFrameBounds, kFitsAtTen);
    // Finishing the layout composes the text first, so the helper starts from the frame's real
    // overset state.
    mLayout->Finish();
    // From the default 12 pt in steps of 1: 12 and 11 overset and 10 fits, so the helper stops at
    // 10, well before the 9.5 limit.
    const ErrorCode result =
        Run([&] { return VL::ShrinkPointSize(frame, 1.0, 9.5, /*rollback=*/kFalse); });
    EXPECT_EQ(result, kSuccess);
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 10.0);
    // The second read, at the end of the text, shows that the new size covers the whole story and
    // not just its first character.
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss, /*last=*/true), 10.0);
    EXPECT_EQ(Columns(frame), "[0, 37) fits");
    // All the steps of the shrink together make a single undo step.
    EXPECT_EQ(UndoCount(), 1);
    // A successful shrink leaves no global error behind.
    EXPECT_EQ(Run([] { return ErrorUtils::PMGetGlobalErrorCode(); }), kSuccess);
}

TEST_F(TextAttributeHelpersTest, StopsAtTheLimitWhenTheTextNeverFits)
{
    const UIDRef frame =
        AddTextFrame(kTextAttributeHelpersFrameBounds, kTextAttributeHelpersNeverFits);
    mLayout->Finish();
    // The steps go 12, 11, 10; the next step, 9, would pass 9.5, so the size ends on the limit
    // itself. The text still oversets, yet the call answers kSuccess.
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(frame, 1.0, 9.5, kFalse); }), kSuccess);
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 9.5);
    EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kTrue);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(TextAttributeHelpersTest, RollbackLeavesTheStoryAsItWasWhenTheTextStillDoesNotFit)
{
    const UIDRef frame =
        AddTextFrame(kTextAttributeHelpersFrameBounds, kTextAttributeHelpersNeverFits);
    mLayout->Finish();
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(frame, 1.0, 9.5, /*rollback=*/kTrue); }),
              kSuccess);
    // With rollback, text that oversets even at 9.5 puts the size back to the default 12, and no
    // undo step remains.
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);

    // With rollback, a shrink that makes the text fit stays.
    const UIDRef fitting = AddTextFrame(PMRect(10, 100, 110, 130), kFitsAtTen);
    mLayout->Finish();
    // The second frame is the fitting case: its 10 pt result is kept and adds the one undo step
    // counted below.
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(fitting, 1.0, 9.5, kTrue); }), kSuccess);
    EXPECT_EQ(AttributeAt(fitting, kTextAttrPointSizeBoss), 10.0);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(TextAttributeHelpersTest, StepsTheToleranceSwallowsAnswerFailureWithoutACommand)
{
    const UIDRef frame = AddTextFrame(kTextAttributeHelpersFrameBounds, kFitsAtTen);
    mLayout->Finish();
    // Zero, a step small enough for the tolerance to treat as zero, a negative step and NaN are
    // each refused before anything changes.
    const PMReal steps[] = {0.0, 1e-9, -1.0, std::numeric_limits<PMReal>::quiet_NaN()};
    for (PMReal step : steps) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(frame, step, 9.5, kFalse); }), kFailure);
        EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
        // A refused step runs no command, so no undo step is recorded.
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(TextAttributeHelpersTest, ChangesNothingWhenTheTextFitsOrTheFrameHasNoStory)
{
    const UIDRef fits = AddTextFrame(kTextAttributeHelpersFrameBounds, 10);
    const UIDRef graphic = mLayout->AddGraphicFrame(PMRect(10, 100, 110, 150));
    mLayout->Finish();
    // Ten characters fit at once, so the fit is found before the step is judged: even a zero step
    // answers kSuccess and changes nothing.
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(fits, 0.0, 9.5, kFalse); }), kSuccess);
    // A graphic frame has no story to shrink, which answers kFailure.
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(graphic, 1.0, 9.5, kFalse); }), kFailure);
    EXPECT_EQ(AttributeAt(fits, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(TextAttributeHelpersTest, AValueAlreadyAtTheLimitAnswersFailureAndStays)
{
    const UIDRef frame =
        AddTextFrame(kTextAttributeHelpersFrameBounds, kTextAttributeHelpersNeverFits);
    mLayout->Finish();
    // The limit equals the current 12 pt, leaving no room to step down, so the call answers
    // kFailure and the size stays.
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(frame, 1.0, 12.0, kFalse); }), kFailure);
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 12.0);
    EXPECT_EQ(UndoCount(), 0);
}

// The value at the story's start is lowered and applied over the whole story.
TEST_F(TextAttributeHelpersTest, MixedSizesComeOutInOneSize)
{
    const UIDRef frame = AddTextFrame(kTextAttributeHelpersFrameBounds, kFitsAtTen);
    const UIDRef story = host::TextActions::StoryOf(frame);
    // From character 20 for 17 characters, the last run of the 37, the text is set to 14 pt, so
    // the story mixes 12 and 14 pt and oversets.
    ASSERT_EQ(host::CompositionActions::ApplyAttribute(*mHost, story, 20, 17,
                                                       kTextAttrPointSizeBoss, 14.0),
              kSuccess);
    mLayout->Finish();
    ASSERT_EQ(Run([&] { return VL::IsFrameOverset(frame); }), kTrue);
    EXPECT_EQ(Run([&] { return VL::ShrinkPointSize(frame, 1.0, 9.5, kFalse); }), kSuccess);
    // Starting from 12 and stepping to 10 replaces the 14 pt run as well, so the start and the end
    // of the story both read 10.
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss), 10.0);
    EXPECT_EQ(AttributeAt(frame, kTextAttrPointSizeBoss, /*last=*/true), 10.0);
}

TEST_F(TextAttributeHelpersTest, ReadsTheStoryValueAndZeroWithoutOne)
{
    const UIDRef frame = AddTextFrame(kTextAttributeHelpersFrameBounds, 5);
    const UIDRef empty = AddTextFrame(PMRect(10, 100, 110, 130), 0);
    ASSERT_EQ(host::CompositionActions::ApplyAttribute(*mHost, host::TextActions::StoryOf(frame), 0,
                                                       5, kTextAttrTrackingBoss, -0.05),
              kSuccess);
    // Tracking set over all five characters is read back from the story.
    EXPECT_EQ(Run([&] { return VL::GetStoryRealAttribute(kTextAttrTrackingBoss, frame); }), -0.05);
    // Auto leading was never set on this story, so the value read is the story's own 1.2.
    EXPECT_EQ(Run([&] { return VL::GetStoryRealAttribute(kTextAttrAutoLeadingBoss, frame); }), 1.2);
    // The story range of an empty story is empty: nothing to read.
    EXPECT_EQ(Run([&] { return VL::GetStoryRealAttribute(kTextAttrPointSizeBoss, empty); }), 0.0);
    // A null UIDRef reads as 0.0, like the empty story.
    EXPECT_EQ(Run([&] { return VL::GetStoryRealAttribute(kTextAttrPointSizeBoss, UIDRef()); }),
              0.0);
}

// Leading starts from size x auto-leading while it is auto (negative), from its own value once
// set.
TEST_F(TextAttributeHelpersTest, TheDefaultFormStartsFromTheDefaultWhileTheValueIsAuto)
{
    const UIDRef autoLeading = AddTextFrame(kTextAttributeHelpersFrameBounds, kFitsAtTen);
    const UIDRef setLeading = AddTextFrame(PMRect(10, 100, 110, 130), kFitsAtTen);
    ASSERT_EQ(host::CompositionActions::ApplyAttribute(*mHost,
                                                       host::TextActions::StoryOf(setLeading), 0,
                                                       kFitsAtTen, kTextAttrLeadingBoss, 12.0),
              kSuccess);
    mLayout->Finish();
    // 3 lines fit in 30 points once the leading is 10 or less.
    EXPECT_EQ(Run([&] {
                  // Leading is still auto, so the start is the given default 14.4. Steps of 1.0
                  // give 13.4, 12.4, 11.4, 10.4 and then 9.4, the first value at or below 10.
                  return VL::ShrinkTextAttributeWithDefault(kTextAttrLeadingBoss, autoLeading, 14.4,
                                                            1.0, 5.0, kFalse);
              }),
              kSuccess);
    EXPECT_NEAR(*AttributeAt(autoLeading, kTextAttrLeadingBoss), 9.4, 1e-9);
    EXPECT_EQ(Run([&] {
                  // Leading already set to 12 is its own start: 11, then 10 fits, and the default
                  // 14.4 is not used.
                  return VL::ShrinkTextAttributeWithDefault(kTextAttrLeadingBoss, setLeading, 14.4,
                                                            1.0, 5.0, kFalse);
              }),
              kSuccess);
    EXPECT_NEAR(*AttributeAt(setLeading, kTextAttrLeadingBoss), 10.0, 1e-9);
}

}  // namespace
