/*
 * Tests the overset option panel on the lamps' document: adding, editing and deleting rows through
 * the dialog and the tree, the undo steps each makes, the list and buttons following the
 * selection, lazy delivery of changes made by other code, how tree node IDs compare, and the sizes
 * the panel accepts. The fixture's ShowNote selects the note frame and shows the panel, Add
 * answers the dialog with an entry and OK, Rows reads the tree's names and NoteOptions reads the
 * stored options as "kind/limit/step/rollback". Changes from outside the panel go through
 * IvlTmplFmtDefCmds inside mHost.Call.
 */
#include "tests/layouttools/overset/OversetOptionTestSupport.h"

#include "host/core/notification/ISubject.h"
#include "host/testkit/BroadcastRecorder.h"
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"

namespace {

// The row name for Add({1, "70", "5", true}): kind 1 is "Horizontal scale" and the ticked rollback
// adds "[roll back]".
const char* const kScale70 = "Horizontal scale (limit=70 step=5)[roll back]";

// Builds an option with rollback off and a given name; the row then shows that name as it stands,
// e.g. "eight".
VLOversetOptionItem Option(int32 kind, PMReal limit, PMReal step, const char* name)
{
    return VLOversetOptionItem(kind, limit, step, kFalse, WideString(PMString(name)));
}

}  // namespace

TEST_F(OversetOptionTest, AnAddedOptionIsOneRowNamedFromTheDialogAndAddingItAgainChangesNothing)
{
    ShowNote();
    EXPECT_TRUE(Rows().empty());
    // With the note frame selected, both buttons are on even while the list is empty.
    EXPECT_TRUE(ButtonsEnabled(true));
    Add({1, "70", "5", true});
    EXPECT_EQ(Rows(), (std::vector<std::string>{kScale70})) << mTree->Dump();
    // Kind 1, limit 70, step 5, and "r" for the ticked rollback.
    EXPECT_EQ(NoteOptions(), "1/70/5/r");
    const int32 steps = UndoCount();
    // Adding an identical option leaves one row and records no undo step.
    Add({1, "70", "5", true});
    EXPECT_EQ(Rows(), (std::vector<std::string>{kScale70}));
    EXPECT_EQ(UndoCount(), steps);
}

// Limits less than 1 apart are two rows the list tells apart: selecting and deleting one
// leaves the other.
TEST_F(OversetOptionTest, CloseLimitsAreTwoRowsAndDeletingOneLeavesTheOther)
{
    ShowNote();
    Add({0, "12", "1"});
    Add({0, "12.5", "1"});
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Point size (limit=12 step=1)",
                                                "Point size (limit=12.5 step=1)"}));
    // Clicking row 1 selects only it, so delete removes only the 12.5 option.
    ASSERT_TRUE(mTree->Click(1));
    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{1}));
    ASSERT_TRUE(mPanel->Click(kVLOverSetDeleteButtonWidgetID));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Point size (limit=12 step=1)"}));
    EXPECT_EQ(NoteOptions(), "0/12/1/-");
}

TEST_F(OversetOptionTest, ThreeSelectedRowsAreThreeDeleteCommandsUndoneOneAtATime)
{
    ShowNote();
    Add({0, "8", "1"});
    Add({3, "10", "0.5"});
    Add({4, "0", "10"});
    ASSERT_EQ(Rows().size(), 3u);
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_TRUE(mTree->ShiftClick(2));
    // Click, then two shift-clicks, select the rows in the order first, third, second.
    ASSERT_TRUE(mTree->ShiftClick(1));
    const int32 steps = UndoCount();
    ASSERT_TRUE(mPanel->Click(kVLOverSetDeleteButtonWidgetID));
    EXPECT_TRUE(Rows().empty());
    // Each selected row is deleted by a command of its own, three undo steps in all.
    EXPECT_EQ(UndoCount(), steps + 3);
    // Deleted in selection order (first, third, second): undone the other way round.
    struct Step {
        const char* options;
        std::size_t rows;
    };
    // Undoing brings back the last deleted row first: the second row (leading 10), then the third,
    // then the first, each in its old place.
    const Step afterEachUndo[] = {
        {"3/10/0.5/-", 1}, {"3/10/0.5/- 4/0/10/-", 2}, {"0/8/1/- 3/10/0.5/- 4/0/10/-", 3}};
    for (const Step& step : afterEachUndo) {
        SCOPED_TRACE(step.options);
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(NoteOptions(), step.options);
        EXPECT_EQ(Rows().size(), step.rows) << mTree->Dump();
    }
    // With the three deletes undone, the top of the history is the third Add's command, named by
    // its add-item key.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "0x3b7c00kvlAddOversetOptionItemCmdNameKey");
}

TEST_F(OversetOptionTest, ADoubleClickEditsTheRowAndOnlyAChangeRenamesIt)
{
    ShowNote();
    Add({1, "70", "5", true});
    const int32 steps = UndoCount();
    // Confirmed unchanged: the boxes show the values as entered, so the name is rebuilt the
    // same and the modify command finds the option already listed.
    mHost.Expect(kVLOverSetOptionDialogRsrcID,
                 [](host::DialogRobot& dialog) { EXPECT_FALSE(dialog.Ok().IsValid()); });
    ASSERT_TRUE(mTree->DoubleClick(0));
    // A typed change followed by Cancel stores nothing and leaves the row as it was.
    mHost.Expect(kVLOverSetOptionDialogRsrcID, [](host::DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Type(kVLOverSetScaleLimitWidgetID, "60"));
        dialog.Cancel();
    });
    ASSERT_TRUE(mTree->DoubleClick(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{kScale70}));
    EXPECT_EQ(UndoCount(), steps);

    // A changed limit with OK runs the modify command: one undo step and a name rebuilt with
    // limit=60.
    mHost.Expect(kVLOverSetOptionDialogRsrcID, [](host::DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Type(kVLOverSetScaleLimitWidgetID, "60"));
        EXPECT_FALSE(dialog.Ok().IsValid());
    });
    ASSERT_TRUE(mTree->DoubleClick(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Horizontal scale (limit=60 step=5)[roll back]"}));
    EXPECT_EQ(NoteOptions(), "1/60/5/r");
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0),
              "0x3b7c00kvlModifyOversetOptionItemCmdNameKey");
}

// The list follows the selection: a text frame with a data field can take options; a graphic
// frame or nothing shows an empty list with both buttons off.
TEST_F(OversetOptionTest, TheListAndButtonsFollowTheSelection)
{
    mHost.Call([&] {
        // The option is stored before the panel is shown, so the panel picks it up from the frame.
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        EXPECT_EQ(cmds->AddOversetOptionItem(mNoteFrame, Option(0, 8, 1, "eight")), kSuccess);
    });
    struct Row {
        const char* name;
        std::vector<UIDRef> selected;
        std::vector<std::string> rows;
        bool enabled;
    };
    // A graphic frame or no selection gives an empty list with both buttons off; selecting the
    // note frame again shows its stored row again.
    const Row rows[] = {
        {"nothing", {}, {}, false},
        {"the note frame", {mNoteFrame}, {"eight"}, true},
        {"the photo frame", {mFrame}, {}, false},
        {"the note frame again", {mNoteFrame}, {"eight"}, true},
    };
    ShowPanel();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIDList items(db());
        for (const UIDRef& item : row.selected) {
            items.Insert(item.GetUID());
        }
        // kReplace makes each row's selection stand alone, whatever the previous row selected.
        host::SelectionActions::Select(mHost, items, Selection::kReplace);
        EXPECT_EQ(Rows(), row.rows);
        EXPECT_TRUE(ButtonsEnabled(row.enabled)) << mPanel->Dump();
    }
}

// A change made outside the panel reaches it through the document's lazy delivery of the
// command's message, after the outermost call returns.
TEST_F(OversetOptionTest, ACommandFromElsewhereIsShownAfterItsLazyMessage)
{
    ShowNote();
    InterfacePtr<ISubject> document(mLayout->GetDocument(), UseDefaultIID());
    // The recorder attaches lazily to the document's option-list messages, as the panel's delivery
    // does.
    host::BroadcastRecorder lazy(document.get(), IID_IVLOVERSETOPTIONITEMLIST,
                                 ISubject::kLazyAttachment);
    std::vector<std::string> rowsInside;
    mHost.Call([&] {
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        EXPECT_EQ(cmds->AddOversetOptionItem(mNoteFrame, Option(2, 90, 2, "tall")), kSuccess);
        // Read while the outermost call is still running: the lazy message has not yet arrived, so
        // the list is still empty.
        rowsInside = Rows();
    });
    EXPECT_TRUE(rowsInside.empty());
    // Exactly one lazy delivery, carrying the add command's boss.
    ASSERT_EQ(lazy.GetLazyDeliveries().size(), 1u);
    EXPECT_EQ(lazy.GetLazyDeliveries()[0], (std::vector<ClassID>{kVLAddOversetOptionItemCmdBoss}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"tall"}));
}

// An option equal to the default option is a row like any other: the root is known by its own
// flag, so the row has no children and is not taken for the root.
TEST_F(OversetOptionTest, AnOptionEqualToTheDefaultIsAnOrdinaryRow)
{
    ShowNote();
    mHost.Call([&] {
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        // A default option has an empty name, so it shows as the row "".
        EXPECT_EQ(cmds->AddOversetOptionItem(mNoteFrame, VLOversetOptionItem()), kSuccess);
        EXPECT_EQ(cmds->AddOversetOptionItem(mNoteFrame, Option(0, 8, 1, "eight")), kSuccess);
    });
    EXPECT_EQ(Rows(), (std::vector<std::string>{"", "eight"}));
    // Row 0 is the default-equal option; deleting it leaves "eight", so it was not treated as the
    // root.
    ASSERT_TRUE(mTree->Click(0));
    ASSERT_TRUE(mPanel->Click(kVLOverSetDeleteButtonWidgetID));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"eight"}));
}

TEST(vlOversetOptionNodeIDClass, RowsCompareByTheirOptionsAndTheRootDiffersFromEveryRow)
{
    const XMLReference element(nullptr, UID(7));
    // The third argument true marks this node as the root, whatever option it holds.
    const vlOversetOptionNodeIDClass root(element, VLOversetOptionItem(), true);
    const VLOversetOptionItem options[] = {
        VLOversetOptionItem(),
        Option(0, 12.0, 1, "a"),
        Option(0, 12.5, 1, "a"),
        Option(0, 12.0, 1, "b"),
    };
    for (const VLOversetOptionItem& option : options) {
        SCOPED_TRACE(PMString(option.name).GetUTF8String());
        const vlOversetOptionNodeIDClass row(element, option, false);
        // The root sorts before every row, even one holding the default option.
        EXPECT_LT(root.Compare(&row), 0);
        EXPECT_GT(row.Compare(&root), 0);
        EXPECT_EQ(row.Compare(&row), 0);
    }
    const vlOversetOptionNodeIDClass first(element, options[1], false);
    const vlOversetOptionNodeIDClass second(element, options[2], false);
    const vlOversetOptionNodeIDClass other(XMLReference(nullptr, UID(8)), options[1], false);
    // Limits of 12 and 12.5 with the same name compare as different, 12 first.
    EXPECT_LT(first.Compare(&second), 0);
    // The same option on another element compares as different, so the element takes part in the
    // comparison.
    EXPECT_NE(first.Compare(&other), 0);
    // A clone compares equal to the node it came from.
    std::unique_ptr<NodeIDClass> copy(second.Clone());
    EXPECT_EQ(copy->Compare(&second), 0);
}

TEST_F(OversetOptionTest, ThePanelKeepsAWidthOf180AndAHeightOf100PlusWholeRows)
{
    ShowPanel();
    struct Row {
        PMPoint proposed;
        PMPoint taken;
    };
    // The height snaps down to 100 plus whole rows of 20: 155 gives 140, 179.9 gives 160, and 99
    // rises to the minimum 100. A width of 150 rises to 180, while 200 and 250.5 are kept.
    const Row rows[] = {
        {PMPoint(200, 155), PMPoint(200, 140)},
        {PMPoint(200, 99), PMPoint(200, 100)},
        {PMPoint(150, 120), PMPoint(180, 120)},
        {PMPoint(250.5, 179.9), PMPoint(250.5, 160)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.proposed));
        // ResizePanel answers the size the panel actually takes for the proposed one.
        EXPECT_EQ(mPalettes.ResizePanel(kVLOverSetOptionPanelWidgetID, row.proposed), row.taken);
    }
}
