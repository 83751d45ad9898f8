/*
 * Checks VLOversetOptionItem as a value and the three commands that change a frame's overset
 * option list. The value checks fix that == treats reals closer than a small tolerance as equal,
 * while Compare gives a strict order in which kind decides before limit and rollback decides
 * before name. The command checks run add, modify and delete through IvlTmplFmtDefCmds and read
 * the list back through Describe. They also check the undo steps, the broadcasts each command
 * sends, and how commands without items or without a database behave.
 */
#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <sstream>

namespace {

// Builds an item with step 0.5, no rollback and the name "size" unless the caller overrides them,
// so each row below varies a single field.
VLOversetOptionItem Item(int32 kind, PMReal limit, PMReal step = 0.5, bool16 rollback = kFalse,
                         const char* name = "size")
{
    return VLOversetOptionItem(kind, limit, step, rollback, WideString(PMString(name)));
}

// The list as "kind/limit/name" per item, joined by " ".
std::string Describe(const IvlOversetOptionItemList& list)
{
    // Only kind, limit and name are written, so items that differ in step, rollback or a tiny
    // amount of limit print alike: 8 and 8 + 1e-7 both show as 0/8/size.
    std::ostringstream text;
    for (int32 i = 0; i < list.GetItemCount(); ++i) {
        const VLOversetOptionItem item = list.GetItem(i);
        text << (i == 0 ? "" : " ") << item.kind << '/' << item.limit << '/'
             << PMString(item.name).GetUTF8String();
    }
    return text.str();
}

}  // namespace

// Equality has a tolerance for finding duplicates; the node order has none, so every two
// options one list can hold (apart by a name or by any amount) are told apart.
TEST(VLOversetOptionItem, EqualityAllowsRealsWithinTheToleranceAndCompareIsExact)
{
    struct Row {
        const char* name;
        VLOversetOptionItem other;
        bool equal;
        int32 compare;
    };
    // base is kind 1, limit 12, step 0.5, no rollback and name "size". A compare of -1 means base
    // orders before the row's item.
    const VLOversetOptionItem base = Item(1, 12.0);
    // A gap of 1e-9 is inside the equality tolerance and a gap of 1e-7 is not, yet Compare reports
    // both gaps.
    const Row rows[] = {
        {"same", Item(1, 12.0), true, 0},
        {"limit 1e-9 above", Item(1, 12.0 + 1e-9), true, -1},
        {"limit 1e-7 above", Item(1, 12.0 + 1e-7), false, -1},
        {"limit 12.5", Item(1, 12.5), false, -1},
        {"limit 11.5", Item(1, 11.5), false, 1},
        {"step 1e-9 below", Item(1, 12.0, 0.5 - 1e-9), true, 1},
        {"step 3", Item(1, 12.0, 3.0), false, -1},
        {"other kind", Item(3, 12.0), false, -1},
        {"kind before limit", Item(0, 99.0), false, 1},
        {"rollback", Item(1, 12.0, 0.5, kTrue), false, -1},
        {"name only", Item(1, 12.0, 0.5, kFalse, "leading"), false, 1},
        {"name after rollback", Item(1, 12.0, 0.5, kTrue, "a"), false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base == row.other, row.equal);
        EXPECT_EQ(base.Compare(row.other), row.compare);
        // Swapping the two sides must negate the result, and this is checked for every row.
        EXPECT_EQ(row.other.Compare(base), -row.compare);
    }
    // A default item has kind -1, which is also what the list returns for an index out of range.
    const VLOversetOptionItem none;
    EXPECT_EQ(none.kind, -1);
    EXPECT_EQ(none.limit, 0.0);
    EXPECT_EQ(none.rollback, kFalse);
    EXPECT_TRUE(none.name.empty());
}

// Limits less than 1 apart keep their order through a chain: 0 < 0.6 < 1.2 and 0 < 1.2.
TEST(VLOversetOptionItem, CompareOrdersCloseLimitsTransitively)
{
    const VLOversetOptionItem items[] = {Item(0, 0.0), Item(0, 0.6), Item(0, 1.2)};
    // Checks all nine ordered pairs: i < j must give -1, equal indices 0, and i > j 1.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(::testing::Message() << i << " with " << j);
            EXPECT_EQ(items[i].Compare(items[j]), i < j ? -1 : (i == j ? 0 : 1));
        }
    }
}

using VLOversetOptionItemCmdTest = ElementDataTest;

TEST_F(VLOversetOptionItemCmdTest, AddModifyAndDeleteKeepTheListFreeOfEqualItems)
{
    InterfacePtr<IvlOversetOptionItemList> list = DataOn<IvlOversetOptionItemList>(mFrame);
    ASSERT_NE(list, nullptr);
    struct Row {
        const char* name;
        std::function<ErrorCode(IvlTmplFmtDefCmds&)> operation;
        const char* list;  // afterwards
    };
    // The rows run in order on one list, and each starts from the list the previous row left.
    const Row rows[] = {
        {"add", [&](IvlTmplFmtDefCmds& c) { return c.AddOversetOptionItem(mFrame, Item(0, 8)); },
         "0/8/size"},
        {"add equal within 1e-9",
         [&](IvlTmplFmtDefCmds& c) { return c.AddOversetOptionItem(mFrame, Item(0, 8 + 1e-9)); },
         "0/8/size"},
        {"add 1e-7 apart",
         [&](IvlTmplFmtDefCmds& c) { return c.AddOversetOptionItem(mFrame, Item(0, 8 + 1e-7)); },
         "0/8/size 0/8/size"},
        {"add another name",
         [&](IvlTmplFmtDefCmds& c) {
             return c.AddOversetOptionItem(mFrame, Item(2, 80, 5, kTrue, "scale"));
         },
         "0/8/size 0/8/size 2/80/scale"},
        {"modify to an equal item",
         [&](IvlTmplFmtDefCmds& c) { return c.ModifyOversetOptionItem(mFrame, 1, Item(0, 8)); },
         "0/8/size 0/8/size 2/80/scale"},
        {"modify outside the list",
         [&](IvlTmplFmtDefCmds& c) { return c.ModifyOversetOptionItem(mFrame, 3, Item(4, 1)); },
         "0/8/size 0/8/size 2/80/scale"},
        {"modify",
         [&](IvlTmplFmtDefCmds& c) { return c.ModifyOversetOptionItem(mFrame, 1, Item(4, 20)); },
         "0/8/size 4/20/size 2/80/scale"},
        {"delete by value",
         [&](IvlTmplFmtDefCmds& c) { return c.DeleteOversetOptionItem(mFrame, Item(0, 8 + 1e-9)); },
         "4/20/size 2/80/scale"},
        {"delete what is not there",
         [&](IvlTmplFmtDefCmds& c) { return c.DeleteOversetOptionItem(mFrame, Item(0, 8)); },
         "4/20/size 2/80/scale"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every operation reports kSuccess, including those that leave the list unchanged: an
        // equal add, a modify into an equal item or past the end, and a delete of an absent item.
        EXPECT_EQ(WithCmds(row.operation), kSuccess);
        EXPECT_EQ(Describe(*list), row.list);
    }
    // One undo step per command that changed the list.
    EXPECT_EQ(UndoCount(), 5);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0),
              "0x3b7c00kvlDeleteOversetOptionItemCmdNameKey");
    // Undoing the delete brings back the 0/8 item it removed.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Describe(*list), "0/8/size 4/20/size 2/80/scale");
    // Out-of-range indices on either side return a default item with kind -1.
    EXPECT_EQ(list->GetItem(3).kind, -1);
    EXPECT_EQ(list->GetItem(-1).kind, -1);
    // Undo reads the stored lists back: the first one, of no items, empties the list.
    while (UndoCount() > 0) {
        ASSERT_TRUE(mHost.Undo(db()));
    }
    EXPECT_EQ(Describe(*list), "");
}

// Each command announces its boss ID on the list's protocol, first on the frame's own subject,
// then to the document's observers.
TEST_F(VLOversetOptionItemCmdTest, EachCommandIsHeardOnTheFrameAndTheDocument)
{
    // Both recorders listen only on the list's protocol, and order interleaves what they hear
    // across the three commands.
    InterfacePtr<ISubject> frameSubject = DataOn<ISubject>(mFrame);
    host::BroadcastRecorder onFrame(frameSubject.get(), IID_IVLOVERSETOPTIONITEMLIST);
    host::BroadcastRecorder onDocument(mDocumentSubject, IID_IVLOVERSETOPTIONITEMLIST);
    std::vector<std::string> order;
    onFrame.SetOnBroadcast([&](const host::Broadcast&) { order.push_back("frame"); });
    onDocument.SetOnBroadcast([&](const host::Broadcast&) { order.push_back("document"); });
    const VLOversetOptionItem item = Item(1, 50);
    ASSERT_EQ(WithCmds([&](IvlTmplFmtDefCmds& c) { return c.AddOversetOptionItem(mFrame, item); }),
              kSuccess);
    ASSERT_EQ(
        WithCmds([&](IvlTmplFmtDefCmds& c) { return c.ModifyOversetOptionItem(mFrame, 0, item); }),
        kSuccess);
    ASSERT_EQ(
        WithCmds([&](IvlTmplFmtDefCmds& c) { return c.DeleteOversetOptionItem(mFrame, item); }),
        kSuccess);
    std::ostringstream expected;
    for (ClassID boss : {kVLAddOversetOptionItemCmdBoss, kVLModifyOversetOptionItemCmdBoss,
                         kVLDeleteOversetOptionItemCmdBoss}) {
        // Each command adds one entry in the recorder's format, with its boss ID in both places.
        expected << boss << " on " << IID_IVLOVERSETOPTIONITEMLIST << " by " << boss << "; ";
    }
    EXPECT_EQ(onFrame.Describe(), expected.str());
    EXPECT_EQ(onDocument.Describe(), expected.str());
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "document", "frame", "document", "frame",
                                               "document"}));
}

// Commands created bare carry no item, and processing each of them returns kFailure.
TEST_F(VLOversetOptionItemCmdTest, ACommandWithoutItemsFails)
{
    for (ClassID boss : {kVLAddOversetOptionItemCmdBoss, kVLModifyOversetOptionItemCmdBoss,
                         kVLDeleteOversetOptionItemCmdBoss}) {
        SCOPED_TRACE(::testing::PrintToString(boss));
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(boss));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(mHost.Call([&] { return CmdUtils::ProcessCommand(command); }), kFailure);
    }
    // A frame without a database still gets its command, which finds no list to change.
    EXPECT_EQ(WithCmds([&](IvlTmplFmtDefCmds& c) {
                  return c.AddOversetOptionItem(UIDRef(nullptr, mFrame.GetUID()), Item(0, 1));
              }),
              kSuccess);
    // The frame's real list stays empty and the history has no step, so the command without a
    // database changed nothing in the document.
    EXPECT_EQ(DataOn<IvlOversetOptionItemList>(mFrame)->GetItemCount(), 0);
    EXPECT_EQ(UndoCount(), 0);
}

// A new command's data names no row until its index is set.
TEST_F(VLOversetOptionItemCmdTest, NewCommandDataHasNoIndex)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLModifyOversetOptionItemCmdBoss));
    InterfacePtr<IvlOversetOptionItemData> data(command, UseDefaultIID());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetIndex(), -1);
    EXPECT_EQ(data->GetItem().kind, -1);
    // SetItemAt stores the index along with the item.
    data->SetItemAt(2, Item(1, 40));
    EXPECT_EQ(data->GetIndex(), 2);
}
