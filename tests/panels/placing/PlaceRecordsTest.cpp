#include "tests/panels/placing/PlacingTestSupport.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "host/core/session/UtilsBoss.h"
#include "host/testkit/DataBaseState.h"
#include "host/testkit/TextActions.h"

#include <optional>

using host::DialogRobot;
using placingtest::PlacingTest;

namespace {

std::vector<std::string> sortedPlaced(std::vector<std::string> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

double valueOf(const DialogRobot& dialog, WidgetID box)
{
    const std::optional<PMReal> value = dialog.Read(box).mValue;
    return value ? static_cast<double>(*value) : -1.0;
}

bool isButtonOn(const DialogRobot& dialog, WidgetID button)
{
    return dialog.Read(button).mTriState == ITriStateControlData::kSelected;
}

}  // namespace

// Several records in a grid: the selected 100 x 50 frame takes the first record, each further
// record a pasted copy moved by the item size (spacing 0), `columns` to a row.
struct GridCase {
    const char* mName;
    const char* mColumns;
    const char* mShownRows;
    std::vector<std::string> mBound;
};

// A failure names the case, not the case's bytes.
void PrintTo(const GridCase& grid, std::ostream* out)
{
    *out << grid.mName;
}

class PlaceInGridTest : public PlacingTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PlaceInGridTest, CopiesTheFrameRowByRowFromItsTopLeftCorner)
{
    const GridCase& grid = GetParam();
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C", "D", "E"});
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [&grid](DialogRobot& dialog) {
        EXPECT_EQ(valueOf(dialog, kVLItemWidthWidgetID), 100.0);
        EXPECT_EQ(valueOf(dialog, kVLItemHeightWidgetID), 50.0);
        EXPECT_EQ(valueOf(dialog, kVLColumnCountWidgetID), 5.0);
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), 1.0);
        EXPECT_TRUE(isButtonOn(dialog, kVLPlaceInGridWidgetID));
        EXPECT_FALSE(dialog.Read(kVLPlaceIntoFramesWidgetID).mEnabled);
        EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
        EXPECT_TRUE(dialog.Type(kVLSpacingYWidgetID, "0"));
        EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, grid.mColumns));
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), std::stod(grid.mShownRows));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Place();
    EXPECT_EQ(sortedPlaced(BoundItems()), sortedPlaced(grid.mBound));
    EXPECT_TRUE(WarningAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Columns, PlaceInGridTest,
    ::testing::Values(
        GridCase{"TwoColumns",
                 "2",
                 "3",
                 {"A (100, 100, 200, 150)", "B (200, 100, 300, 150)", "C (100, 150, 200, 200)",
                  "D (200, 150, 300, 200)", "E (100, 200, 200, 250)"}},
        GridCase{"OneColumn",
                 "1",
                 "5",
                 {"A (100, 100, 200, 150)", "B (100, 150, 200, 200)", "C (100, 200, 200, 250)",
                  "D (100, 250, 200, 300)", "E (100, 300, 200, 350)"}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.mName); });

// A step that fails ends a grid placing there, and what was placed before it stays: the paste
// for B fails, and A, bound to the selected frame before it, keeps its binding.
TEST_F(PlacingTest, AGridStoppedByAFailedPasteKeepsWhatWasPlacedBeforeIt)
{
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C"});
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    host::SelectionActions::FailNextPastes(mHost);
    Place();
    EXPECT_EQ(BoundItems(), std::vector<std::string>{"A (100, 100, 200, 150)"});
}

TEST_F(PlacingTest, CancellingTheOffsetOptionsPlacesNothing)
{
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C"});
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) { dialog.Cancel(); });
    Place();
    EXPECT_EQ(BoundItems(), (std::vector<std::string>{"A (100, 100, 200, 150)"}));
}

TEST_F(PlacingTest, OneSelectedRecordIsBoundToTheSelectionWithoutADialog)
{
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"C"});
    Place();
    EXPECT_EQ(BoundItems(), (std::vector<std::string>{"C (100, 100, 200, 150)"}));
}

TEST_F(PlacingTest, AllAtOnceBindsEveryRecordToTheSelectionInOneStep)
{
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B"});
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Click(kVLPlaceAllAtOnceWidgetID));
        EXPECT_FALSE(dialog.Read(kVLColumnCountWidgetID).mEnabled);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Place();
    // The one frame takes the fields of both records, in list order.
    EXPECT_EQ(BoundItems(),
              (std::vector<std::string>{"A (100, 100, 200, 150)", "B (100, 100, 200, 150)"}));
}

// Undoing every step a placing left brings back the document as it was before the click, boss
// for boss, and redoing them the document as the placing left it, the pasted copies and the
// story's text elements with their ranges included. Placing all at once is one step; a grid is
// a step for the first record's binding and three (paste, move, binding) for each further one.
struct UndoCase {
    const char* mName;
    WidgetID mMode;
    int32 mUndoSteps;
    // The selected frame's story after the placing.
    const char* mStoryAfter;
};

void PrintTo(const UndoCase& row, std::ostream* out)
{
    *out << row.mName;
}

class PlacingUndoTest : public PlacingTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(PlacingUndoTest, UndoAndRedoRestoreTheDocumentExactly)
{
    const UndoCase& row = GetParam();
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    const UIDRef story = host::TextActions::StoryOf(frame);
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C", "D", "E"});
    IDataBase* db = mLayout->GetDataBase();
    const host::DataBaseState before = host::DataBaseState::Of(db);
    const std::string storyBefore = host::TextActions::DescribeStory(story);
    const int32 steps = db->GetUndoHistory().GetUndoCount();
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [&row](DialogRobot& dialog) {
        // Without spacing, so that five columns fit the spread (typed while the grid is on).
        EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
        EXPECT_TRUE(dialog.Click(row.mMode));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Place();
    ASSERT_EQ(db->GetUndoHistory().GetUndoCount(), steps + row.mUndoSteps);
    const host::DataBaseState after = host::DataBaseState::Of(db);
    const std::string storyAfter = host::TextActions::DescribeStory(story);
    EXPECT_EQ(storyAfter, row.mStoryAfter);
    ASSERT_EQ(BoundItems().size(), 5U);

    for (int32 step = 0; step < row.mUndoSteps; ++step) {
        ASSERT_TRUE(mHost.Undo(db));
    }
    EXPECT_EQ(host::DescribeDifference(before, host::DataBaseState::Of(db)), "");
    EXPECT_EQ(host::TextActions::DescribeStory(story), storyBefore);
    for (int32 step = 0; step < row.mUndoSteps; ++step) {
        ASSERT_TRUE(mHost.Redo(db));
    }
    EXPECT_EQ(host::DescribeDifference(after, host::DataBaseState::Of(db)), "");
    EXPECT_EQ(host::TextActions::DescribeStory(story), storyAfter);
    EXPECT_EQ(BoundItems().size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlacingUndoTest,
    ::testing::Values(UndoCase{"AllAtOnce", kVLPlaceAllAtOnceWidgetID, 1,
                               "[vl-field-title|Anvil][vl-field-title|Bucket]"
                               "[vl-field-title|Chisel][vl-field-title|Drill]"
                               "[vl-field-title|Easel]"},
                      UndoCase{"Grid", kVLPlaceInGridWidgetID, 13, "[vl-field-title|Anvil]"}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.mName); });

// The grid check: a selection so wide that three columns overflow the spread. The counts
// follow each other for the ten records the dialog opened with, also after a refused check
// left its adjusted grid (3 x 4) in the data.
TEST_F(PlacingTest, AGridTooWideIsRefusedAndTheCountsStillFollowTheOpeningRecords)
{
    const UIDRef frame = AddBoundFrame(PMRect(36, 36, 286, 86));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
        EXPECT_EQ(valueOf(dialog, kVLColumnCountWidgetID), 10.0);
        EXPECT_TRUE(dialog.Type(kVLRowCountWidgetID, "4"));
        EXPECT_EQ(valueOf(dialog, kVLColumnCountWidgetID), 3.0);
        EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, "3"));
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), 4.0);
        EXPECT_EQ(dialog.Ok(), kVLColumnCountWidgetID);
        EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, "5"));
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), 2.0);
        // No columns is no count: the box refuses it and keeps its text, the rows follow none.
        std::string refusal;
        EXPECT_EQ(dialog.TryType(kVLColumnCountWidgetID, "0", refusal), kFailure);
        EXPECT_EQ(refusal, "The box \"Columns\" takes a whole number from 1 to 2147483647, not "
                           "\"0\".");
        EXPECT_EQ(valueOf(dialog, kVLColumnCountWidgetID), 5.0);
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), 2.0);
        EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, "1"));
        EXPECT_EQ(valueOf(dialog, kVLColumnCountWidgetID), 1.0);
        EXPECT_EQ(valueOf(dialog, kVLRowCountWidgetID), 10.0);
        dialog.Cancel();
    });
    Place();
    EXPECT_EQ(WarningAlerts(), (std::vector<std::string>{"0x3b7c00kVLColumnErrerKey"}));
    EXPECT_EQ(BoundItems(), (std::vector<std::string>{"A (36, 36, 286, 86)"}));
}

// Rows of 300 pt from y 36, two to a row: three rows overflow the page, two would fit.
TEST_F(PlacingTest, AGridTooTallIsRefusedOnTheRows)
{
    struct Row {
        const char* name;
        std::vector<std::string> records;
    };
    const Row rows[] = {
        {"three full rows", {"A", "B", "C", "D", "E", "F"}},
        // Five records take three rows (rounded up), the last one half full.
        {"a last row half full", {"A", "B", "C", "D", "E"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const UIDRef frame = AddBoundFrame(PMRect(36, 36, 136, 336));
        host::SelectionActions::Select(mHost, UIDList(frame));
        SelectRecords(row.records);
        const std::size_t alertsBefore = WarningAlerts().size();
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
            EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, "2"));
            EXPECT_EQ(dialog.Ok(), kVLRowCountWidgetID);
            dialog.Cancel();
        });
        Place();
        const std::vector<std::string> alerts = WarningAlerts();
        EXPECT_EQ(std::vector<std::string>(alerts.begin() + alertsBefore, alerts.end()),
                  (std::vector<std::string>{"0x3b7c00kVLRowErrerKey"}));
    }
}

// Without the layout-frame layer and with a selection that takes no data fields (nothing
// selected), several records open no dialog at all.
TEST_F(PlacingTest, SeveralRecordsWithoutAFrameToTakeThemOpenNoDialog)
{
    AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::DeselectAll(mHost);
    SelectRecords({"A", "B"});
    Place();
    EXPECT_EQ(BoundItems(), (std::vector<std::string>{"A (100, 100, 200, 150)"}));
}

// With the record list shown, each undo and redo step after a grid placing makes the list
// refill its rows, which ask the front document's element index; the index then reads again
// only the elements the step changed, never the whole document (counted in elements read).
TEST_F(PlacingTest, AStepUndoneWithTheRecordListShownReadsOnlyTheElementsItChanged)
{
    ShowPanel();
    const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
    host::SelectionActions::Select(mHost, UIDList(frame));
    SelectRecords({"A", "B", "C", "D", "E"});
    IDataBase* db = mLayout->GetDataBase();
    const int32 stepsBefore = db->GetUndoHistory().GetUndoCount();
    mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
        EXPECT_TRUE(dialog.Click(kVLPlaceInGridWidgetID));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Place();
    const int32 steps = db->GetUndoHistory().GetUndoCount() - stepsBefore;
    ASSERT_EQ(steps, 13);
    struct Reading {
        uint64 mGeneration;
        uint64 mElementsRead;
        uint64 mWholeReads;
    };
    // The index as the session keeps it, without bringing it up to date.
    const auto reading = [&] {
        return mHost.Call([] {
            InterfacePtr<IVLDataFieldElementIndexKeeper> keeper(
                UtilsBoss::QueryUtils<IVLDataFieldElementIndexKeeper>());
            const VL::DataFieldElementIndex& index = keeper->GetIndex();
            return Reading{index.GetGeneration(), index.GetElementsRead(), index.GetWholeReads()};
        });
    };
    const std::size_t elements = mHost.Call([] {
        std::vector<XMLReference> all;
        CollectDocumentElements(all, nullptr);
        return all.size();
    });
    // A step pastes a frame with its story's elements (and the root's list changes), moves it,
    // or binds those elements.
    constexpr uint64 kMostReadInAStep = 6;
    // More than a step may read: a whole reading would show.
    ASSERT_GT(elements, kMostReadInAStep);
    // The steps after which the list asked the index (a move changes no element, so the list
    // keeps its rows).
    int32 asked = 0;
    for (const bool undo : {true, false}) {
        for (int32 step = 0; step < steps; ++step) {
            SCOPED_TRACE(std::string(undo ? "undo " : "redo ") + std::to_string(step));
            const Reading before = reading();
            ASSERT_TRUE(undo ? mHost.Undo(db) : mHost.Redo(db));
            const Reading after = reading();
            asked += after.mGeneration != before.mGeneration ? 1 : 0;
            EXPECT_EQ(after.mWholeReads, before.mWholeReads);
            EXPECT_LE(after.mElementsRead - before.mElementsRead, kMostReadInAStep);
        }
    }
    EXPECT_GT(asked, steps);
}

// A grid placing's many commands do not each make the shown record list bring the front
// document's element index up to date: its rows wait to be filled again after the first, so the
// index catches up once. Counted in elements read, from before the placing until the index is up
// to date again: with the list shown, no more than with it hidden (then only the binding's own
// look-ups read) and what the first command, which makes the rows stale, changed (the elements of
// one pasted frame at most).
TEST_F(PlacingTest, AGridPlacingReadsNoMoreElementsWithTheRecordListShown)
{
    const auto elementsRead = [&] {
        return mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().GetElementsRead(); });
    };
    const auto placeFive = [&] {
        const UIDRef frame = AddBoundFrame(PMRect(100, 100, 200, 150));
        host::SelectionActions::Select(mHost, UIDList(frame));
        SelectRecords({"A", "B", "C", "D", "E"});
        const uint64 before = elementsRead();
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
            EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
            EXPECT_TRUE(dialog.Click(kVLPlaceInGridWidgetID));
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        Place();
        EXPECT_EQ(BoundItems().size(), 5u);
        return elementsRead() - before;
    };
    const uint64 readHidden = placeFive();
    // A new front document, the same placing with the list shown.
    mLayout = std::make_unique<host::LayoutBuilder>(mHost);
    ShowPanel();
    const uint64 readShown = placeFive();
    // The frame's element and its story's two data-field elements.
    constexpr uint64 kElementsOfAFrame = 3;
    EXPECT_GT(readHidden, 0u);
    EXPECT_LE(readShown, readHidden + kElementsOfAFrame);
}
