/*
 * Tests the four frame-definition panels against the fixture's bound items. It checks which panels
 * each selection enables, and how their boxes, drop-downs and resize options show and write the
 * definition stored on an element. It also counts the undo steps a change makes and checks each
 * panel view's size limits. SetUp shows every panel once and keeps a WidgetRobot for each. Tests
 * select items and click or choose through a robot, then read the stored value back in one host
 * call. They reselect or idle the host before reading the panels again, so the widgets reflect
 * what is stored.
 */
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "host/core/notification/ISubject.h"
#include "host/document/IDocument.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "resources/VLID.h"
#include "tests/binding/suites/SuiteTestSupport.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The four panels, in the order the tables below list their states.
const WidgetID kPanels[] = {kVLTextFieldDefPanelWidgetID, kVLTextFrmDefPanelWidgetID,
                            kVLImgFrmDefPanelWidgetID, kVLFrameResizeOptPanelWidgetID};

// The widgets a panel enables when the selection is of its kind (the resize panel's options
// follow its group boxes).
const std::map<WidgetID, std::vector<WidgetID>> kEnabledWidgets = {
    {kVLTextFieldDefPanelWidgetID,
     {kVLTextFieldDeleteBlankItemWidgetID, kVLTextFieldAutoAppendLFWidgetID}},
    {kVLTextFrmDefPanelWidgetID,
     {kVLFrmDefDeleteBlankItemWidgetID, kVLTextFrmDeleteBlankLineWidgetID}},
    {kVLImgFrmDefPanelWidgetID,
     {kVLFrmDefDeleteBlankItemWidgetID, kVLImgFrmPlaceIndexWidgetID, kVLImgFrmScaleTypeWidgetID}},
    {kVLFrameResizeOptPanelWidgetID, {kVLResizeGroup1WidgetID, kVLResizeGroup2WidgetID}},
};

// Every box on the resize panel, both groups and their options, in a fixed order; the ticked-box
// test scans all of them and sorts the result before comparing.
const WidgetID kResizeBoxes[] = {
    kVLResizeGroup1WidgetID,        kVLResizeGroup1Option1WidgetID, kVLResizeGroup1Option2WidgetID,
    kVLResizeGroup1Option3WidgetID, kVLResizeGroup1Option4WidgetID, kVLResizeGroup2WidgetID,
    kVLResizeGroup2Option1WidgetID, kVLResizeGroup2Option2WidgetID, kVLResizeGroup2Option3WidgetID,
    kVLResizeGroup2Option4WidgetID,
};

}  // namespace

// The lamps with two bound text frames (the note frame and a label frame bound to the second
// lamp's price), the photo frame bound to the first lamp's photo, the story's first number
// bound as a text element with the code "price", and an unbound graphic frame (mFrame2); the
// four frame-definition panels shown.
class FrameDefPanelsTest : public SuiteTest {
protected:
    // The SuiteTest base is constructed before this member, so mHost already exists when mPalettes
    // takes it.
    FrameDefPanelsTest() : mPalettes(mHost) {}

    void SetUp() override
    {
        // Must run first: mLayout, mStory, mNoteFrame, mFrame, mFrame2 and mTextFrame used below
        // and in the tests are not set in this class.
        SuiteTest::SetUp();
        // The label frame gets its own story text before it is bound, so the price binding below
        // has content.
        mLabelFrame = mLayout->AddTextFrame(PMRect(400, 500, 600, 550));
        ASSERT_EQ(
            host::TextActions::Type(mHost, host::TextActions::StoryOf(mLabelFrame), 0, "149.00"),
            kSuccess);
        // A failed ASSERT inside SetUp only returns from SetUp, so the bindings below rely on each
        // earlier step having passed.
        mNote = BindItem(mNoteFrame, "//Lamps/L-1/note");
        mLabel = BindItem(mLabelFrame, "//Lamps/L-2/price");
        mPhoto = BindItem(mFrame, "//Lamps/L-1/photo");
        // Binds the story's characters 7 to 11 as a text element; the selection tests put the
        // caret at 9, inside it, and at 2, outside it.
        mPrice = BindText(mTextFrame, 7, 11, "//Lamps/L-1/price");
        // Every host access in this fixture goes through mHost.Call, including this read of the
        // element's code.
        ASSERT_EQ(mHost.Call([&] { return VL::DataFieldElement(mPrice).GetCode(); }),
                  WideString(PMString("price")));
        // Each panel is shown once and stays shown for the whole test, so its robot's root view
        // stays valid until TearDown.
        for (WidgetID panel : kPanels) {
            InterfacePtr<IControlView> root = mPalettes.ShowPanel(panel);
            ASSERT_NE(root, nullptr);
            mRobots[panel] = std::make_unique<host::WidgetRobot>(mHost, root.get());
        }
    }

    void TearDown() override
    {
        // The robots are destroyed before the base tears down what it set up, reversing the order
        // of SetUp.
        mRobots.clear();
        SuiteTest::TearDown();
    }

    // at() throws std::out_of_range for a panel id that SetUp did not show.
    host::WidgetRobot& Panel(WidgetID panel) { return *mRobots.at(panel); }

    // Whether each panel (in kPanels order) has its widgets enabled: "1" or "0" per panel;
    // "?" when a panel's widgets disagree.
    std::string EnabledPanels()
    {
        std::string states;
        for (WidgetID panel : kPanels) {
            int enabled = 0;
            const std::vector<WidgetID>& widgets = kEnabledWidgets.at(panel);
            for (WidgetID widget : widgets) {
                enabled += Panel(panel).Read(widget).mEnabled ? 1 : 0;
            }
            // Example: two of the text frame panel's two widgets enabled gives '1', none gives
            // '0', one of two gives '?'.
            states += enabled == 0 ? '0' : enabled == static_cast<int>(widgets.size()) ? '1' : '?';
        }
        return states;
    }

    // Joins every panel's dump in kPanels order; tests print it as the failure message.
    std::string Dump()
    {
        std::string text;
        for (WidgetID panel : kPanels) {
            text += Panel(panel).Dump();
        }
        return text;
    }

    bool IsTicked(WidgetID panel, WidgetID box)
    {
        // Any state other than kSelected, including a mixed one, reads as not ticked.
        return Panel(panel).Read(box).mTriState == ITriStateControlData::kSelected;
    }

    // A value of an element's frame definition, read as one call into the host.
    template <class Value>
    Value Read(const XMLReference& element, Value (IvlTmplFmtDefData::*getter)() const)
    {
        return mHost.Call([&] {
            InterfacePtr<IIDXMLElement> instance(element.Instantiate());
            InterfacePtr<IvlTmplFmtDefData> data(instance, UseDefaultIID());
            EXPECT_NE(data, nullptr);
            // When the element lacks the interface, the EXPECT records a failure and a
            // default-constructed Value is returned, so the test goes on to its next check.
            return data ? ((*data).*getter)() : Value();
        });
    }

    // Runs the operation on the definition commands utility inside one host call; the operation
    // must return kSuccess.
    template <class Operation>
    void WithDefinitionCmds(Operation&& operation)
    {
        mHost.Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            // This ASSERT only returns from the lambda, so a missing utility fails the test
            // without running the operation.
            ASSERT_NE(cmds, nullptr);
            EXPECT_EQ(operation(*cmds), kSuccess);
        });
    }

    // Selects the items again, so that the panels read what is stored.
    void Reselect(std::initializer_list<UIDRef> items)
    {
        // Deselecting first makes the following Select a new selection, even when the items are
        // the same as before.
        host::SelectionActions::DeselectAll(mHost);
        Select(items);
    }

    host::PaletteActions mPalettes;
    // One robot per shown panel, keyed by the panel's widget ID and filled in SetUp.
    std::map<WidgetID, std::unique_ptr<host::WidgetRobot>> mRobots;
    UIDRef mLabelFrame;
    XMLReference mNote;
    XMLReference mLabel;
    XMLReference mPhoto;
    XMLReference mPrice;
};

TEST_F(FrameDefPanelsTest, EachSelectionEnablesThePanelsOfItsKind)
{
    struct Row {
        const char* name;
        std::function<void()> select;
        // Text field, text frame, image frame, frame resize.
        const char* enabled;
    };
    // The rows run in order on one fixture, so each row's select must replace the selection the
    // row before left behind. Example: "0111" is the label frame plus the photo frame, which
    // enables the text frame, image frame and resize panels.
    const Row rows[] = {
        {"nothing selected", [&] { host::SelectionActions::DeselectAll(mHost); }, "0000"},
        {"a bound text frame", [&] { Select({mNoteFrame}); }, "0101"},
        {"text inside the coded element",
         [&] { ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 9, 9)); }, "1000"},
        {"text outside any element",
         [&] { ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 2, 2)); }, "0000"},
        {"the bound graphic frame", [&] { Select({mFrame}); }, "0011"},
        {"an unbound graphic frame", [&] { Select({mFrame2}); }, "0000"},
        {"an unbound text frame", [&] { Select({mTextFrame}); }, "0000"},
        // Several items: every selected frame of a panel's kind must be bound.
        {"both bound text frames",
         [&] {
             Select({mNoteFrame, mLabelFrame});
         },
         "0101"},
        {"a bound and an unbound text frame",
         [&] {
             Select({mNoteFrame, mTextFrame});
         },
         "0000"},
        {"a bound text and graphic frame",
         [&] {
             Select({mLabelFrame, mFrame});
         },
         "0111"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.select();
        // Dump() is printed only when the states differ.
        EXPECT_EQ(EnabledPanels(), row.enabled) << Dump();
    }
}

TEST_F(FrameDefPanelsTest, TheTextFieldPanelShowsAndChangesTheElementsOwnFlags)
{
    WithDefinitionCmds([&](IvlTmplFmtDefCmds& cmds) {
        // The two codes are ORed, which gives kSuccess only when both are kSuccess, since kSuccess
        // is zero.
        return cmds.SetTextFieldDeleteBlankItemFlag(mPrice, kFalse) |
               cmds.SetAutoAppendLF(mPrice, kTrue);
    });
    // Caret at 9, inside the coded element bound at 7 to 11.
    ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 9, 9));
    EXPECT_FALSE(IsTicked(kVLTextFieldDefPanelWidgetID, kVLTextFieldDeleteBlankItemWidgetID));
    EXPECT_TRUE(IsTicked(kVLTextFieldDefPanelWidgetID, kVLTextFieldAutoAppendLFWidgetID));

    // Each click is its own command, so the two clicks below must add exactly two undo steps.
    const int32 steps = UndoCount();
    ASSERT_TRUE(Panel(kVLTextFieldDefPanelWidgetID).Click(kVLTextFieldDeleteBlankItemWidgetID));
    ASSERT_TRUE(Panel(kVLTextFieldDefPanelWidgetID).Click(kVLTextFieldAutoAppendLFWidgetID));
    EXPECT_EQ(Read(mPrice, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kTrue);
    EXPECT_EQ(Read(mPrice, &IvlTmplFmtDefData::GetAutoAppendLF), kFalse);
    EXPECT_EQ(UndoCount(), steps + 2);
    // Idling lets the panel refresh from the stored flags before the boxes are read again.
    mHost.Idle();
    EXPECT_TRUE(IsTicked(kVLTextFieldDefPanelWidgetID, kVLTextFieldDeleteBlankItemWidgetID));
    EXPECT_FALSE(IsTicked(kVLTextFieldDefPanelWidgetID, kVLTextFieldAutoAppendLFWidgetID));
}

TEST_F(FrameDefPanelsTest, UntickingDeleteBlankItemChangesBothTextFramesInOneStep)
{
    const int32 steps = UndoCount();
    Select({mNoteFrame, mLabelFrame});
    // Selection alone must not add an undo step, or the step count checked below would be off.
    EXPECT_EQ(UndoCount(), steps) << "selecting frames issued a command";
    ASSERT_TRUE(IsTicked(kVLTextFrmDefPanelWidgetID, kVLFrmDefDeleteBlankItemWidgetID)) << Dump();
    // The delete-blank-line box is hidden, not merely disabled, for this two-frame selection.
    EXPECT_FALSE(
        Panel(kVLTextFrmDefPanelWidgetID).Read(kVLTextFrmDeleteBlankLineWidgetID).mVisible);

    InterfacePtr<ISubject> document(mHost.GetFrontDocument(), UseDefaultIID());
    // Records the document's broadcasts on the frame-definition protocol while the box is clicked.
    host::BroadcastRecorder heard(document, IID_IVLTMPLFMTDEFDATA);
    ASSERT_TRUE(Panel(kVLTextFrmDefPanelWidgetID).Click(kVLFrmDefDeleteBlankItemWidgetID));
    int commands = 0;
    for (const host::Broadcast& broadcast : heard.GetBroadcasts()) {
        commands += broadcast.mMessage == kVLTFDSetDeleteBlankItemFlgCmdBoss ? 1 : 0;
    }
    EXPECT_EQ(commands, 2) << heard.Describe();
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kFalse);
    EXPECT_EQ(Read(mLabel, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kFalse);
    // The box must read unticked right after the click and still after the idle refresh.
    EXPECT_FALSE(IsTicked(kVLTextFrmDefPanelWidgetID, kVLFrmDefDeleteBlankItemWidgetID));
    mHost.Idle();
    EXPECT_FALSE(IsTicked(kVLTextFrmDefPanelWidgetID, kVLFrmDefDeleteBlankItemWidgetID));

    EXPECT_EQ(UndoCount(), steps + 1);
    // Undoing the one step must restore both elements' flags together.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kTrue);
    EXPECT_EQ(Read(mLabel, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kTrue);
    mHost.Idle();
    EXPECT_TRUE(IsTicked(kVLTextFrmDefPanelWidgetID, kVLFrmDefDeleteBlankItemWidgetID));
}

TEST_F(FrameDefPanelsTest, TheResizeBoxesMakeTheWordAndShowItAgain)
{
    struct Row {
        const char* name;
        int32 stored;
        std::vector<WidgetID> clicks;
        int32 word;
        // The boxes ticked when the frame is selected again.
        std::vector<WidgetID> ticked;
    };
    // Each row stores a word, reselects, clicks, checks the word, then reselects and checks the
    // ticks. Example: stored 0x1000 plus a click on group 1's option 2 gives 0x1002, and both
    // boxes show ticked.
    const Row rows[] = {
        {"the first group alone", 0, {kVLResizeGroup1WidgetID}, 0x1000, {kVLResizeGroup1WidgetID}},
        {"its option 2",
         0x1000,
         {kVLResizeGroup1Option2WidgetID},
         0x1002,
         {kVLResizeGroup1WidgetID, kVLResizeGroup1Option2WidgetID}},
        {"a stored second group", 0x10000000, {}, 0x10000000, {kVLResizeGroup2WidgetID}},
        // An option's bits without its group's bit show nothing.
        {"an option without its group", 0x0002, {}, 0x0002, {}},
        {"both groups, shrinking up",
         0,
         {kVLResizeGroup2WidgetID, kVLResizeGroup1WidgetID, kVLResizeGroup2Option3WidgetID},
         0x10041000,
         {kVLResizeGroup1WidgetID, kVLResizeGroup2WidgetID, kVLResizeGroup2Option3WidgetID}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The word is stored again for every row, so no row depends on what the previous row left.
        WithDefinitionCmds(
            [&](IvlTmplFmtDefCmds& cmds) { return cmds.SetFrameResizeOption(mNote, row.stored); });
        Reselect({mNoteFrame});
        for (WidgetID box : row.clicks) {
            ASSERT_TRUE(Panel(kVLFrameResizeOptPanelWidgetID).Click(box));
        }
        EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), row.word);
        Reselect({mNoteFrame});
        std::vector<WidgetID> ticked;
        for (WidgetID box : kResizeBoxes) {
            if (IsTicked(kVLFrameResizeOptPanelWidgetID, box)) {
                ticked.push_back(box);
            }
        }
        // Only the set of ticked boxes matters, so both lists are sorted before comparing.
        std::sort(ticked.begin(), ticked.end());
        std::vector<WidgetID> expected = row.ticked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ticked, expected) << Panel(kVLFrameResizeOptPanelWidgetID).Dump();
    }
}

TEST_F(FrameDefPanelsTest, AnOptionChosenInOneGroupDisablesItsCounterpart)
{
    host::WidgetRobot& panel = Panel(kVLFrameResizeOptPanelWidgetID);
    Select({mNoteFrame});
    // Group 1 is off in the stored word, so its options start disabled.
    EXPECT_FALSE(panel.Read(kVLResizeGroup1Option1WidgetID).mEnabled) << "group off";
    ASSERT_TRUE(panel.Click(kVLResizeGroup1WidgetID));
    ASSERT_TRUE(panel.Click(kVLResizeGroup2WidgetID));
    ASSERT_TRUE(panel.Click(kVLResizeGroup1Option1WidgetID));
    // Choosing group 1's option 1 disables group 2's option 1 but not its option 2.
    EXPECT_FALSE(panel.Read(kVLResizeGroup2Option1WidgetID).mEnabled) << panel.Dump();
    EXPECT_TRUE(panel.Read(kVLResizeGroup2Option2WidgetID).mEnabled);
    // 0x10001001 is group 2's bit 0x10000000, group 1's bit 0x1000 and group 1's option 1 bit 0x1.
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), 0x10001001);
    ASSERT_TRUE(panel.Click(kVLResizeGroup1Option1WidgetID));
    EXPECT_TRUE(panel.Read(kVLResizeGroup2Option1WidgetID).mEnabled) << panel.Dump();
    // Unticking the option removes only its 0x1 bit.
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), 0x10001000);
    // A second group turned off disables its options, which then do not count: the refresh
    // after the change shows the stored word, without the option.
    ASSERT_TRUE(panel.Click(kVLResizeGroup2Option1WidgetID));
    // Group 2's option 1 adds 0x10000: 0x10001000 becomes 0x10011000.
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), 0x10011000);
    ASSERT_TRUE(panel.Click(kVLResizeGroup2WidgetID));
    EXPECT_FALSE(panel.Read(kVLResizeGroup2Option1WidgetID).mEnabled);
    EXPECT_FALSE(IsTicked(kVLFrameResizeOptPanelWidgetID, kVLResizeGroup2Option1WidgetID));
    // Turning group 2 off drops both its bit and its option's bit, leaving group 1's 0x1000.
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), 0x1000);
}

TEST_F(FrameDefPanelsTest, TheGraphicFrameAloneStoresTheWordOnItsElement)
{
    Select({mFrame});
    ASSERT_TRUE(Panel(kVLFrameResizeOptPanelWidgetID).Click(kVLResizeGroup2WidgetID));
    ASSERT_TRUE(Panel(kVLFrameResizeOptPanelWidgetID).Click(kVLResizeGroup2Option1WidgetID));
    // 0x10010000 is group 2 with its option 1, written to the photo element only; the note's
    // element keeps 0.
    EXPECT_EQ(Read(mPhoto, &IvlTmplFmtDefData::GetFrameResizeOption), 0x10010000);
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetFrameResizeOption), 0);
}

TEST_F(FrameDefPanelsTest, ImageEntriesStandForThePointsLineByLine)
{
    host::WidgetRobot& panel = Panel(kVLImgFrmDefPanelWidgetID);
    Select({mFrame});
    EXPECT_EQ(panel.Read(kVLImgFrmPlaceIndexWidgetID).mSelected, 0) << "point index 4";
    EXPECT_EQ(panel.Read(kVLImgFrmScaleTypeWidgetID).mSelected, 1);
    EXPECT_TRUE(IsTicked(kVLImgFrmDefPanelWidgetID, kVLFrmDefDeleteBlankItemWidgetID));

    // Entry i stands for the point index at i.
    const PMRect::PointIndex points[] = {
        PMRect::kTopLeft,    PMRect::kTopMiddle,    PMRect::kTopRight,
        PMRect::kLeftMiddle, PMRect::kCenter,       PMRect::kRightMiddle,
        PMRect::kBottomLeft, PMRect::kBottomMiddle, PMRect::kBottomRight,
    };
    ASSERT_EQ(panel.Read(kVLImgFrmPlaceIndexWidgetID).mEntries.size(), std::size(points));
    // Counting down from 8 makes the first choice differ from the entry 0 already shown, and each
    // later choice differs from the one before.
    for (int32 entry = 8; entry >= 0; --entry) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(panel.Choose(kVLImgFrmPlaceIndexWidgetID, entry));
        EXPECT_EQ(Read(mPhoto, &IvlTmplFmtDefData::GetImgPlaceIndex), points[entry]);
        // Reselecting makes the panel read the stored index back into the drop-down.
        Reselect({mFrame});
        EXPECT_EQ(panel.Read(kVLImgFrmPlaceIndexWidgetID).mSelected, entry);
    }
    EXPECT_EQ(panel.Read(kVLImgFrmPlaceIndexWidgetID).mShownEntries.at(1), "Top centre");

    WithDefinitionCmds([&](IvlTmplFmtDefCmds& cmds) {
        return cmds.SetImgPlaceIndex(mPhoto, PMRect::kBottomRight);
    });
    Reselect({mFrame});
    // A stored kBottomRight maps back to entry 8, the last in the points table.
    EXPECT_EQ(panel.Read(kVLImgFrmPlaceIndexWidgetID).mSelected, 8);

    ASSERT_TRUE(panel.Choose(kVLImgFrmScaleTypeWidgetID, 2));
    // The scale-type drop-down's entry index is stored as the value itself.
    EXPECT_EQ(Read(mPhoto, &IvlTmplFmtDefData::GetImgScaleType), 2);
    ASSERT_TRUE(panel.Click(kVLFrmDefDeleteBlankItemWidgetID));
    EXPECT_EQ(Read(mPhoto, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kFalse);
    // The text frame's element is not a graphic frame's: it keeps its flag.
    EXPECT_EQ(Read(mNote, &IvlTmplFmtDefData::GetDeleteBlankItemFlag), kTrue);
}

TEST_F(FrameDefPanelsTest, UnqualifiedSelectionsLeaveTheWidgetsAsTheyWere)
{
    // kCenter is entry 4 in the points table of the previous test.
    WithDefinitionCmds(
        [&](IvlTmplFmtDefCmds& cmds) { return cmds.SetImgPlaceIndex(mPhoto, PMRect::kCenter); });
    Select({mFrame});
    const host::WidgetState before =
        Panel(kVLImgFrmDefPanelWidgetID).Read(kVLImgFrmPlaceIndexWidgetID);
    EXPECT_EQ(before.mSelected, 4);
    Select({mNoteFrame});
    const host::WidgetState after =
        Panel(kVLImgFrmDefPanelWidgetID).Read(kVLImgFrmPlaceIndexWidgetID);
    // The note frame disables the image panel, yet the drop-down keeps showing entry 4.
    EXPECT_FALSE(after.mEnabled);
    EXPECT_EQ(after.mSelected, 4);
}

TEST_F(FrameDefPanelsTest, ViewsKeepTheirSizeLimits)
{
    struct Row {
        WidgetID panel;
        PMPoint proposed;
        PMPoint taken;
    };
    // Each row proposes a size and expects the size taken. Example: the image panel keeps its
    // height at 70 and raises a width of 100 to 180. The text field panel raises 100 x 10 to 180 x
    // 50. The resize panel raises 150 x 80 to 180 x 100. Larger sizes, fractional ones included,
    // are taken as proposed.
    const Row rows[] = {
        {kVLImgFrmDefPanelWidgetID, PMPoint(240, 30), PMPoint(240, 70)},
        {kVLImgFrmDefPanelWidgetID, PMPoint(240, 300), PMPoint(240, 70)},
        {kVLImgFrmDefPanelWidgetID, PMPoint(100, 70), PMPoint(180, 70)},
        {kVLTextFieldDefPanelWidgetID, PMPoint(100, 10), PMPoint(180, 50)},
        {kVLTextFieldDefPanelWidgetID, PMPoint(181.5, 77.25), PMPoint(181.5, 77.25)},
        {kVLTextFrmDefPanelWidgetID, PMPoint(250, 49), PMPoint(250, 50)},
        {kVLTextFrmDefPanelWidgetID, PMPoint(179.999999999, 300), PMPoint(179.999999999, 300)},
        {kVLFrameResizeOptPanelWidgetID, PMPoint(150, 80), PMPoint(180, 100)},
        {kVLFrameResizeOptPanelWidgetID, PMPoint(200, 333), PMPoint(200, 333)},
    };
    for (const Row& row : rows) {
        // The trace names the panel and the proposed size, since rows repeat panels.
        SCOPED_TRACE(::testing::Message()
                     << row.panel << " " << row.proposed.X() << " x " << row.proposed.Y());
        const PMPoint taken = mPalettes.ResizePanel(row.panel, row.proposed);
        // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so the fractional
        // widths compare as equal.
        EXPECT_DOUBLE_EQ(taken.X(), row.taken.X());
        EXPECT_DOUBLE_EQ(taken.Y(), row.taken.Y());
    }
}
