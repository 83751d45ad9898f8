#include "binding/ui/PluginDialogs.h"
#include "host/core/data/IBoolData.h"
#include "host/testkit/TreeRobot.h"
#include "host/ui/dialogs/IStringListData.h"
#include "panels/dialogs/IVLItemListDialogData.h"
#include "panels/dialogs/IVLItemLstViewDataModel.h"
#include "tests/panels/placing/PlacingTestSupport.h"

using host::DialogRobot;

namespace {

const std::vector<std::string> kInitialRows = {" [1] B Bucket", " [2] (2) A Anvil", " [3]  ",
                                               " [X] (9) C Chisel"};

}  // namespace

// The item list dialog over layout frames numbered 1, 2 and 3 and the keys of A (layout index
// 2), B (none) and C (9), opened as placing opens it: the rows are 1-B, 2-A, 3 without a
// record and C without a frame.
class ItemListDialogTest : public placingtest::PlacingTest {
protected:
    void SetUp() override
    {
        PlacingTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        AddLayoutFrame("1", PMRect(50, 50, 150, 100));
        AddLayoutFrame("2", PMRect(50, 150, 150, 200));
        AddLayoutFrame("3", PMRect(50, 250, 150, 300));
    }

    // Runs the dialog, answered by `script` with a robot over its list; the pairs "N -> KEY"
    // it handed back, or "cancelled".
    std::vector<std::string> Run(std::function<void(DialogRobot&, host::TreeRobot&)> script)
    {
        mHost.Expect(kVLItemListDialogRsrcID, [&](DialogRobot& dialog) {
            host::TreeRobot list(mHost, dialog.Find(kVLItemListTreeWidgetID));
            EXPECT_EQ(list.Names(), kInitialRows);
            script(dialog, list);
        });
        return mHost.Call([&] {
            std::vector<std::string> pairs;
            InterfacePtr<IDialog> dialog(
                CreatePluginDialog(kVLItemListDialogRsrcID, IDialog::kMovableModal));
            IControlView* panel = dialog->GetDialogPanel();
            InterfacePtr<IStringListData>(panel, UseDefaultIID())
                ->SetStringList({PMString("A"), PMString("B"), PMString("C")});
            dialog->Open(nullptr, kTrue);
            dialog->WaitForDialog(kFalse);
            if (!InterfacePtr<IBoolData>(panel, UseDefaultIID())->GetBool()) {
                return std::vector<std::string>{"cancelled"};
            }
            InterfacePtr<IVLItemListDialogData> data(panel, UseDefaultIID());
            for (const auto& [number, key] : data->GetPairs()) {
                pairs.push_back(number.GetUTF8String() + " -> " + key.GetUTF8String());
            }
            return pairs;
        });
    }

    static PMPoint RowCentre(int32 row) { return PMPoint(100, 20 * row + 10); }
};

TEST_F(ItemListDialogTest, ConfirmingPairsTheCheckedRowsThatHaveAFrameAndARecord)
{
    EXPECT_EQ(Run([](DialogRobot& dialog, host::TreeRobot&) { dialog.Ok(); }),
              (std::vector<std::string>{"1 -> B", "2 -> A"}));
}

TEST_F(ItemListDialogTest, CancellingHandsBackNothing)
{
    EXPECT_EQ(Run([](DialogRobot& dialog, host::TreeRobot&) { dialog.Cancel(); }),
              (std::vector<std::string>{"cancelled"}));
}

// A row is found by its frame's number and its record's key exactly: an empty number names
// only a row without a frame, an empty key only a row without a record.
TEST_F(ItemListDialogTest, RowsAreFoundByExactNumberAndKey)
{
    Run([](DialogRobot& dialog, host::TreeRobot&) {
        InterfacePtr<IVLItemLstViewDataModel> model(dialog.Find(kVLItemListTreeWidgetID),
                                                    UseDefaultIID());
        ASSERT_NE(model, nullptr);
        const struct {
            const char* mNumber;
            const char* mKey;
            int32 mRow;
        } cases[] = {{"1", "B", 0}, {"2", "A", 1}, {"3", "", 2},  {"", "C", 3},
                     {"", "", -1},  {"1", "", -1}, {"", "B", -1}, {"3", "C", -1}};
        for (const auto& entry : cases) {
            EXPECT_EQ(model->FindRowIndex(PMString(entry.mNumber), PMString(entry.mKey)),
                      entry.mRow)
                << entry.mNumber << "/" << entry.mKey;
        }
        dialog.Cancel();
    });
}

// Dragging a row hands its record to the row it is dropped on; the frames stay.
struct DragCase {
    const char* mName;
    int32 mRow;
    PMPoint mDrop;
    std::vector<std::string> mRows;
    std::vector<std::string> mPairs;
};

// A failure names the case, not the case's bytes.
void PrintTo(const DragCase& drag, std::ostream* out)
{
    *out << drag.mName;
}

class ItemListDragTest : public ItemListDialogTest,
                         public ::testing::WithParamInterface<DragCase> {};

TEST_P(ItemListDragTest, MovesTheRecordAndShiftsTheOnesBetween)
{
    const DragCase& drag = GetParam();
    EXPECT_EQ(Run([&](DialogRobot& dialog, host::TreeRobot& list) {
                  EXPECT_TRUE(list.DragRow(drag.mRow, drag.mDrop).mDropped);
                  EXPECT_EQ(list.Names(), drag.mRows);
                  dialog.Ok();
              }),
              drag.mPairs);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ItemListDragTest,
    ::testing::Values(DragCase{"FramelessRecordOntoTheFirstRow",
                               3,
                               PMPoint(100, 10),
                               {" [1] (9) C Chisel", " [2] B Bucket", " [3] (2) A Anvil", " [X]  "},
                               {"1 -> C", "2 -> B", "3 -> A"}},
                      DragCase{"BelowTheLastRow",
                               0,
                               PMPoint(100, 150),
                               {" [1] (2) A Anvil", " [2]  ", " [3] (9) C Chisel", " [X] B Bucket"},
                               {"1 -> A", "3 -> C"}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.mName); });

TEST_F(ItemListDialogTest, AnUncheckedRowIsLeftOutUntilCheckedAgain)
{
    EXPECT_EQ(Run([](DialogRobot& dialog, host::TreeRobot& list) {
                  EXPECT_TRUE(list.ClickInRow(1, kVLItemListRowCheckBoxWidgetID));
                  EXPECT_EQ(list.Rows()[1].Find(kVLItemListRowCheckBoxWidgetID)->mPicture,
                            kVLCheckBoxOffPictureRsrcID);
                  dialog.Ok();
              }),
              (std::vector<std::string>{"1 -> B"}));
    EXPECT_EQ(Run([](DialogRobot& dialog, host::TreeRobot& list) {
                  EXPECT_TRUE(list.ClickInRow(1, kVLItemListRowCheckBoxWidgetID));
                  EXPECT_TRUE(list.ClickInRow(1, kVLItemListRowCheckBoxWidgetID));
                  dialog.Ok();
              }),
              (std::vector<std::string>{"1 -> B", "2 -> A"}));
}

// Unchecking the frameless row of C flags that row, not the row of frame 3 (which has no record)
// before it.
TEST_F(ItemListDialogTest, UncheckingAFramelessRowFlagsThatRow)
{
    Run([](DialogRobot& dialog, host::TreeRobot& list) {
        EXPECT_TRUE(list.ClickInRow(3, kVLItemListRowCheckBoxWidgetID));
        InterfacePtr<IVLItemLstViewDataModel> model(dialog.Find(kVLItemListTreeWidgetID),
                                                    UseDefaultIID());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetRowAt(2)->unchecked, kFalse);
        EXPECT_EQ(model->GetRowAt(3)->unchecked, kTrue);
        dialog.Cancel();
    });
}
