/*
 * Tests of the sort-order dialog. Each test opens the dialog through OpenSortOrder and drives it
 * with a DialogRobot, either setting its rows or checking what it shows, then confirms or cancels
 * it. Afterwards the test checks the stored keys string, the stored order number and the order of
 * the listed records. In the shown cases, writing by keys stores order 0, data order stores 1 and
 * sort index stores 3. The keys are written as three comma-separated slots, each a field id with
 * an optional [DESC].
 */
#include "config/CDataRecordSetContena.h"
#include "host/core/notification/ISubject.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "tests/panels/dialogs/RecordDialogTestSupport.h"

using namespace recorddialogtest;
using host::DialogRobot;

namespace {

// Drop-down positions of the shop's fields: the blank entry first, then the form's fields.
constexpr int32 kBlank = 0;
// Price and Category are the first two of the shop's form fields, so they come right after the
// blank entry at position 0.
constexpr int32 kSortOrderDialogPrice = 1;
constexpr int32 kSortOrderDialogCategory = 2;

// Widget IDs of one key row: its field drop-down and its two direction buttons.
struct KeyRow {
    WidgetID mField;
    WidgetID mAscending;
    WidgetID mDescending;
};
// Entry n holds sort key n+1, and expectShown and setKeys index it by position in their key
// vector, so those vectors hold at most three entries.
const KeyRow kSortOrderDialogRows[] = {
    {kVLSortKey1FieldWidgetID, kVLSortKey1AscendingWidgetID, kVLSortKey1DescendingWidgetID},
    {kVLSortKey2FieldWidgetID, kVLSortKey2AscendingWidgetID, kVLSortKey2DescendingWidgetID},
    {kVLSortKey3FieldWidgetID, kVLSortKey3AscendingWidgetID, kVLSortKey3DescendingWidgetID},
};

// What one key row shows: the drop-down position and whether descending is selected.
struct ShownKey {
    // Index into the row's drop-down, counting the blank entry as 0.
    int32 mPosition;
    // True means the descending button is on and the ascending one is off.
    bool mDescending;
};

bool isOnSortOrderDialog(const DialogRobot& dialog, WidgetID widget)
{
    // Only kSelected counts as on, so any other tri-state reads as off.
    return dialog.Read(widget).mTriState == ITriStateControlData::kSelected;
}

// Checks the three rows and the order button the dialog shows.
void expectShown(const DialogRobot& dialog, const std::vector<ShownKey>& keys, WidgetID order)
{
    for (std::size_t n = 0; n < keys.size(); ++n) {
        // Numbered from 1 so that a failure names the row as the dialog numbers it.
        SCOPED_TRACE("row " + std::to_string(n + 1));
        EXPECT_EQ(dialog.Read(kSortOrderDialogRows[n].mField).mSelected, keys[n].mPosition);
        EXPECT_EQ(isOnSortOrderDialog(dialog, kSortOrderDialogRows[n].mDescending),
                  keys[n].mDescending);
        // EXPECT_NE makes ascending the opposite of descending, so the two buttons of a row are
        // checked as exclusive.
        EXPECT_NE(isOnSortOrderDialog(dialog, kSortOrderDialogRows[n].mAscending),
                  keys[n].mDescending);
    }
    for (WidgetID button :
         {kVLSortInDataOrderWidgetID, kVLSortBySortIndexWidgetID, kVLSortByKeysWidgetID}) {
        // Exactly one of the three order buttons may be on: the one passed as order.
        EXPECT_EQ(isOnSortOrderDialog(dialog, button), button == order) << button;
    }
    // The key group is enabled exactly when the order is by keys.
    EXPECT_EQ(dialog.Read(kVLSortKeyGroupWidgetID).mEnabled, order == kVLSortByKeysWidgetID);
}

// Sets the three rows (the key rows are enabled first by the "by keys" button), then the order.
void setKeys(DialogRobot& dialog, const std::vector<ShownKey>& keys, WidgetID order)
{
    EXPECT_TRUE(dialog.Click(kVLSortByKeysWidgetID));
    for (std::size_t n = 0; n < keys.size(); ++n) {
        EXPECT_TRUE(dialog.Choose(kSortOrderDialogRows[n].mField, keys[n].mPosition));
        // Both directions are clicked explicitly, so a row left descending by an earlier case
        // becomes ascending when asked.
        EXPECT_TRUE(dialog.Click(keys[n].mDescending ? kSortOrderDialogRows[n].mDescending
                                                     : kSortOrderDialogRows[n].mAscending));
    }
    // The order button is clicked last, so with sort index the rows chosen above are still
    // written, as the "by sort index" case storing CATEGORY shows.
    EXPECT_TRUE(dialog.Click(order));
}

}  // namespace

// Adds nothing; ShowShop, OpenSortOrder, StoredKeys, StoredOrder and Rows come from
// RecordDialogTest.
class SortOrderDialogTest : public RecordDialogTest {};

TEST_F(SortOrderDialogTest, SortingByADescendingKeyOrdersTheListAndReopensAsStored)
{
    ShowShop();
    ASSERT_EQ(Rows(), (std::vector<std::string>{kP1, kP2, kP3}));
    // Broadcasts on the data record set protocol are recorded on the workspace, so the sort-change
    // messages can be counted.
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    OpenSortOrder([](DialogRobot& dialog) {
        // Nothing stored: data order, the rows blank and ascending, and disabled.
        expectShown(dialog, {{kBlank, false}, {kBlank, false}, {kBlank, false}},
                    kVLSortInDataOrderWidgetID);
        EXPECT_EQ(dialog.Read(kVLSortKey1FieldWidgetID).mEntries,
                  (std::vector<std::string>{" ", "Price", "Category", "Weight"}));
        EXPECT_TRUE(dialog.Click(kVLSortByKeysWidgetID));
        // The field is chosen here by its text; setKeys chooses by position.
        EXPECT_TRUE(dialog.Choose(kVLSortKey1FieldWidgetID, std::string("Price")));
        EXPECT_TRUE(dialog.Click(kVLSortKey1DescendingWidgetID));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    // Only the first slot is filled; the two blank rows leave empty slots, hence the two trailing
    // commas.
    EXPECT_EQ(StoredKeys(), "PRICE[DESC],,");
    EXPECT_EQ(StoredOrder(), 0);
    // Descending by price moves kP2 to the front.
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP2, kP1, kP3}));
    // The keys and then the order, each broadcast.
    EXPECT_EQ(CountOf(heard.GetBroadcasts(), kVLSortChangedMessage), 2) << heard.Describe();

    OpenSortOrder([](DialogRobot& dialog) {
        // The stored keys come back as Price descending, with "by keys" on.
        expectShown(dialog, {{kSortOrderDialogPrice, true}, {kBlank, false}, {kBlank, false}},
                    kVLSortByKeysWidgetID);
        // Data order turns "by keys" off, which disables the key rows.
        EXPECT_TRUE(dialog.Click(kVLSortInDataOrderWidgetID));
        EXPECT_FALSE(isOnSortOrderDialog(dialog, kVLSortByKeysWidgetID));
        EXPECT_FALSE(dialog.Read(kVLSortKeyGroupWidgetID).mEnabled);
        EXPECT_FALSE(dialog.Read(kVLSortKey1FieldWidgetID).mEnabled);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    // Data order stores 1, keeps the keys string as it was, and restores the data order of the
    // list.
    EXPECT_EQ(StoredOrder(), 1);
    EXPECT_EQ(StoredKeys(), "PRICE[DESC],,");
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP1, kP2, kP3}));
}

TEST_F(SortOrderDialogTest, SortSettingsRoundTripThroughTheDialog)
{
    struct Row {
        const char* mName;
        std::vector<ShownKey> mKeys;
        WidgetID mOrder;
        std::string mStoredKeys;
        int32 mStoredOrder;
        std::vector<std::string> mListed;
    };
    // Example: "price, blank, category descending" stores "PRICE,,CATEGORY[DESC]" and lists the
    // same order as the first case, since the blank middle key sorts nothing.
    const Row rows[] = {
        {"price ascending, category descending",
         {{kSortOrderDialogPrice, false}, {kSortOrderDialogCategory, true}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         "PRICE,CATEGORY[DESC],",
         0,
         {kP3, kP1, kP2}},
        // An empty row keeps its place.
        {"price, blank, category descending",
         {{kSortOrderDialogPrice, false}, {kBlank, false}, {kSortOrderDialogCategory, true}},
         kVLSortByKeysWidgetID,
         "PRICE,,CATEGORY[DESC]",
         0,
         {kP3, kP1, kP2}},
        {"three blanks",
         {{kBlank, false}, {kBlank, false}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         ",,",
         0,
         {kP1, kP2, kP3}},
        {"by sort index",
         {{kSortOrderDialogCategory, false}, {kBlank, false}, {kBlank, false}},
         kVLSortBySortIndexWidgetID,
         "CATEGORY,,",
         3,
         {kP3, kP1, kP2}},
    };
    // The cases share one document, so each starts from the previous case's settings; setKeys sets
    // every row, so that start does not change the result.
    ShowShop();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mName);
        OpenSortOrder([&](DialogRobot& dialog) {
            setKeys(dialog, row.mKeys, row.mOrder);
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        EXPECT_EQ(StoredKeys(), row.mStoredKeys);
        EXPECT_EQ(StoredOrder(), row.mStoredOrder);
        EXPECT_EQ(Rows(), row.mListed);
        // Reopened it shows the same; confirmed unchanged it writes the same again.
        OpenSortOrder([&](DialogRobot& dialog) {
            expectShown(dialog, row.mKeys, row.mOrder);
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        // A second confirmation must write the same again, showing the dialog's reading of its own
        // output is stable.
        EXPECT_EQ(StoredKeys(), row.mStoredKeys);
        EXPECT_EQ(StoredOrder(), row.mStoredOrder);
    }
}

TEST_F(SortOrderDialogTest, StoredSortSettingsTheDialogDoesNotWriteShowAsTheNearestItWrites)
{
    struct Row {
        const char* mName;
        std::string mKeys;
        int32 mOrder;
        std::vector<ShownKey> mShown;
        WidgetID mShownOrder;
        std::string mWrittenKeys;
        int32 mWrittenOrder;
    };
    // Example: "order 2" shows as sort index and is written back as 3, while "order 4" shows as by
    // keys and is written as 0.
    const Row rows[] = {
        // The blank after the comma is part of the second key's name, which no field has.
        {"a blank after a comma",
         "PRICE, CATEGORY",
         0,
         {{kSortOrderDialogPrice, false}, {kBlank, false}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         "PRICE,,",
         0},
        {"an unknown direction",
         "PRICE[XYZ]",
         0,
         {{kSortOrderDialogPrice, false}, {kBlank, false}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         "PRICE,,",
         0},
        {"a key that names no field",
         "NOPE,CATEGORY[DESC]",
         0,
         {{kBlank, false}, {kSortOrderDialogCategory, true}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         ",CATEGORY[DESC],",
         0},
        {"order 2",
         "PRICE",
         2,
         {{kSortOrderDialogPrice, false}, {kBlank, false}, {kBlank, false}},
         kVLSortBySortIndexWidgetID,
         "PRICE,,",
         3},
        {"order 4",
         "PRICE",
         4,
         {{kSortOrderDialogPrice, false}, {kBlank, false}, {kBlank, false}},
         kVLSortByKeysWidgetID,
         "PRICE,,",
         0},
    };
    ShowShop();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mName);
        // The raw settings are stored directly, without the dialog, so forms the dialog never
        // writes can be loaded.
        StoreSort(row.mKeys, row.mOrder);
        OpenSortOrder([&](DialogRobot& dialog) {
            expectShown(dialog, row.mShown, row.mShownOrder);
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        // Confirming unchanged writes the form the dialog shows, not the stored form.
        EXPECT_EQ(StoredKeys(), row.mWrittenKeys);
        EXPECT_EQ(StoredOrder(), row.mWrittenOrder);
    }
}

TEST_F(SortOrderDialogTest, WithEveryRecordFilteredOutTheKeyRowsHoldOnlyTheBlankEntry)
{
    ShowShop();
    // The keys are stored before the filter, so the dialog has stored keys but no record to list
    // fields from.
    StoreSort("PRICE,CATEGORY", 0);
    OpenRecordFilter([](DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Choose(kVLFilterField1WidgetID, std::string("Price")));
        EXPECT_TRUE(dialog.Type(kVLFilterValue1WidgetID, "99"));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    // A price filter of 99 matches no shop record, which this assertion confirms before the dialog
    // is opened.
    ASSERT_TRUE(Rows().empty());
    OpenSortOrder([](DialogRobot& dialog) {
        // The fields come from the list's first record, so with none listed only the blank entry
        // is left.
        EXPECT_EQ(dialog.Read(kVLSortKey1FieldWidgetID).mEntries, std::vector<std::string>{" "});
        expectShown(dialog, {{kBlank, false}, {kBlank, false}, {kBlank, false}},
                    kVLSortByKeysWidgetID);
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    // PRICE and CATEGORY are dropped, since no entry could show them.
    EXPECT_EQ(StoredKeys(), ",,");
}

TEST_F(SortOrderDialogTest, OfTwoFieldsSharingAnIdTheLaterIsSelected)
{
    ShowFile("letters.xml");
    // The third argument names the "Letters" list that the settings belong to.
    StoreSort("A,B[DESC]", 0, "Letters");
    OpenSortOrder([](DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kVLSortKey1FieldWidgetID).mEntries,
                  (std::vector<std::string>{" ", "First A", "Second A", "B"}));
        // A maps to position 2, "Second A", the later of the two fields with that id, and B to
        // position 3, descending.
        expectShown(dialog, {{2, false}, {3, true}, {kBlank, false}}, kVLSortByKeysWidgetID);
        dialog.Cancel();
    });
    // Cancel writes nothing, so the stored keys stay as stored.
    EXPECT_EQ(StoredKeys("Letters"), "A,B[DESC]");
}

// The dialog lists the fields of the list's first record without putting the whole list in
// order: opening it sorts no record, whatever the stored order.
TEST_F(SortOrderDialogTest, OpeningTheDialogSortsNoRecord)
{
    // The concrete data class is needed for GetSortedRecordCount; the assertion stops the test if
    // mData is of another type.
    const auto* session = dynamic_cast<const CDataRecordSetContena*>(mData.get());
    ASSERT_NE(session, nullptr);
    ShowShop();
    for (const auto& [keys, order] : std::vector<std::pair<std::string, int32>>{
             {"PRICE[DESC],,", 0}, {",,", 1}, {"", 2}, {"CATEGORY", 3}}) {
        SCOPED_TRACE(keys + " " + std::to_string(order));
        StoreSort(keys, order);
        // The count is read before opening, so any sorting done by the dialog would show as a
        // change after it is cancelled.
        const uint64 sorted = session->GetSortedRecordCount();
        OpenSortOrder([](DialogRobot& dialog) {
            EXPECT_EQ(dialog.Read(kVLSortKey1FieldWidgetID).mEntries,
                      (std::vector<std::string>{" ", "Price", "Category", "Weight"}));
            dialog.Cancel();
        });
        EXPECT_EQ(session->GetSortedRecordCount(), sorted);
    }
}
