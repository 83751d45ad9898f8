#include "tests/layouttools/overset/OversetOptionTestSupport.h"

#include <string>
#include <utility>

TEST_F(OversetOptionTest, ANewOptionOpensWithNoKindAndNoGroupAndCancelAddsNothing)
{
    ShowNote();
    mHost.Expect(kVLOverSetOptionDialogRsrcID, [](host::DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kVLOverSetKindWidgetID).mSelected, -1);
        EXPECT_EQ(dialog.Read(kVLOverSetKindWidgetID).mShownEntries,
                  (std::vector<std::string>{"Point size", "Horizontal scale", "Vertical scale",
                                            "Leading", "Tracking"}));
        EXPECT_EQ(VisibleGroups(dialog), "");
        EXPECT_EQ(dialog.Read(kVLOverSetRollbackWidgetID).mTriState, 0);
        Fill(dialog, {0, "8", "1"});
        dialog.Cancel();
    });
    const int32 steps = UndoCount();
    ASSERT_TRUE(mPanel->Click(kVLOverSetAddButtonWidgetID));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(UndoCount(), steps);
}

// An option being edited shows its kind's group filled and its rollback box; kinds 1 and 2
// share a group.
TEST_F(OversetOptionTest, AnEditedOptionOpensWithItsGroupFilled)
{
    ShowNote();
    Add({1, "70", "5", true});
    mHost.Expect(kVLOverSetOptionDialogRsrcID, [](host::DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kVLOverSetKindWidgetID).mSelected, 1);
        EXPECT_EQ(VisibleGroups(dialog), "1");
        EXPECT_EQ(dialog.Read(kVLOverSetScaleLimitWidgetID).mShownText, "70");
        EXPECT_EQ(dialog.Read(kVLOverSetScaleStepWidgetID).mShownText, "5");
        EXPECT_EQ(dialog.Read(kVLOverSetRollbackWidgetID).mTriState, 2);
        EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, 2));
        EXPECT_EQ(VisibleGroups(dialog), "1");
        EXPECT_EQ(dialog.Read(kVLOverSetScaleLimitWidgetID).mShownText, "70");
        dialog.Cancel();
    });
    ASSERT_TRUE(mTree->DoubleClick(0));
}

// Each kind shows its own group; what was typed in a hidden group stays there, and only the
// group of the kind chosen at OK is read. Unticking rollback drops the bracketed part.
TEST_F(OversetOptionTest, SwitchingKindsKeepsTypedValuesAndReadsOnlyTheChosenGroup)
{
    ShowNote();
    mHost.Expect(kVLOverSetOptionDialogRsrcID, [](host::DialogRobot& dialog) {
        const struct {
            int32 kind;
            const char* shown;
        } kinds[] = {{0, "0"}, {1, "1"}, {2, "1"}, {3, "3"}, {4, "4"}};
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.kind);
            EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, kind.kind));
            EXPECT_EQ(VisibleGroups(dialog), kind.shown);
        }
        Fill(dialog, {0, "9", "0.5", true});
        Fill(dialog, {3, "11", "1", true});
        EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, 0));
        EXPECT_EQ(dialog.Read(kVLOverSetPointSizeLimitWidgetID).mShownText, "9");
        EXPECT_EQ(dialog.Read(kVLOverSetPointSizeStepWidgetID).mShownText, "0.5");
        EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, 3));
        EXPECT_TRUE(dialog.Click(kVLOverSetRollbackWidgetID));
        EXPECT_FALSE(dialog.Ok().IsValid());
    });
    ASSERT_TRUE(mPanel->Click(kVLOverSetAddButtonWidgetID));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leading (limit=11 step=1)"}));
    EXPECT_EQ(NoteOptions(), "3/11/1/-");
}

// What the overset resolution cannot use is refused: a step of zero or less or a negative limit
// by its box as it is typed (an alert names the box and its range, the box keeps its text), and
// OK names the box at fault; the dialog stays open, and a corrected entry is taken.
TEST_F(OversetOptionTest, OkRefusesNoKindAStepOfZeroOrLessAndANegativeLimit)
{
    ShowNote();
    struct Row {
        const char* name;
        Entry entry;  // kind -1: no kind chosen
        WidgetID refused;
        // The words the box refused its typed text with; empty when it took both.
        std::string typingRefusal;
    };
    const Row rows[] = {
        {"no kind", {-1, "", ""}, kVLOverSetKindWidgetID, ""},
        {"step 0",
         {0, "8", "0"},
         kVLOverSetPointSizeStepWidgetID,
         "takes a number from 0.01 to 1000000000000000, not \"0\""},
        {"step -1",
         {2, "80", "-1"},
         kVLOverSetScaleStepWidgetID,
         "takes a number from 0.01 to 1000000000000000, not \"-1\""},
        // A step finer than a hundredth would keep the resolution busy for minutes.
        {"step finer than the finest",
         {3, "6", "0.009"},
         kVLOverSetLeadingStepWidgetID,
         "takes a number from 0.01 to 1000000000000000, not \"0.009\""},
        {"step of a ten-millionth",
         {0, "6", "0.0000001"},
         kVLOverSetPointSizeStepWidgetID,
         "takes a number from 0.01 to 1000000000000000, not \"0.0000001\""},
        {"limit -1",
         {4, "-1", "5"},
         kVLOverSetTrackingLimitWidgetID,
         "takes a number from 0 to 1000000000000000, not \"-1\""},
        {"limit not a number",
         {3, "", "1"},
         kVLOverSetLeadingLimitWidgetID,
         "takes a number from 0 to 1000000000000000, not \"\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHost.Expect(kVLOverSetOptionDialogRsrcID, [&row](host::DialogRobot& dialog) {
            if (row.entry.kind >= 0) {
                EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, row.entry.kind));
                const OversetKindGroupIDs ids = GroupOf(row.entry.kind);
                std::string refusals;
                for (const auto& [box, text] :
                     {std::pair{ids.limit, row.entry.limit}, std::pair{ids.step, row.entry.step}}) {
                    std::string refusal;
                    if (dialog.TryType(box, text, refusal) != kSuccess) {
                        refusals += refusal;
                    }
                }
                EXPECT_NE(refusals.find(row.typingRefusal), std::string::npos) << refusals;
            }
            EXPECT_EQ(dialog.Ok(), row.refused);
            EXPECT_TRUE(dialog.GetDialog().IsOpen());
            Fill(dialog, {0, "8", "1"});
            EXPECT_FALSE(dialog.Ok().IsValid());
        });
        ASSERT_TRUE(mPanel->Click(kVLOverSetAddButtonWidgetID));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Point size (limit=8 step=1)"}));
    }
    EXPECT_EQ(NoteOptions(), "0/8/1/-");
}

// The ends of what the boxes take are taken at OK as well: the finest step, the largest step
// and a limit of zero or of the largest number, each for a kind of its own group.
TEST_F(OversetOptionTest, OkTakesTheEndsOfTheStepAndLimitRanges)
{
    ShowNote();
    struct Row {
        const char* name;
        Entry entry;
        const char* shown;
    };
    const Row rows[] = {
        {"finest step", {0, "8", "0.01"}, "Point size (limit=8 step=0.01)"},
        {"finest step of a scale", {1, "70", "0.01"}, "Horizontal scale (limit=70 step=0.01)"},
        {"limit zero", {3, "0", "1"}, "Leading (limit=0 step=1)"},
        {"largest limit and step",
         {4, "1000000000000000", "1000000000000000"},
         "Tracking (limit=1000000000000000 step=1000000000000000)"},
    };
    std::vector<std::string> shown;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHost.Expect(kVLOverSetOptionDialogRsrcID, [&row](host::DialogRobot& dialog) {
            Fill(dialog, row.entry);
            EXPECT_FALSE(dialog.Ok().IsValid());
        });
        ASSERT_TRUE(mPanel->Click(kVLOverSetAddButtonWidgetID));
        shown.push_back(row.shown);
        EXPECT_EQ(Rows(), shown);
    }
}
