/*
 * Builds one layer of 600 rectangles and runs four edits in the middle of its child list: send to
 * back, group, delete and duplicate. After each edit it checks that every child reports its own
 * index and names the layer as its parent, and that the order matches the expected one. It then
 * checks that undo brings back the order as built and redo brings back the edited order. The
 * fixture keeps the UIDs in creation order, and CheckedChildren reads the hierarchy back for
 * comparison. Each row ends with an undo, so every row starts from the same order.
 */
#include "host/core/database/UIDList.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include <functional>
#include <vector>

// A layer holding more page items than one chunk of the host's child lists, edited in the
// middle: every child answers its index and names its parent, and undo and redo of each step
// restore the order exactly.
class HierarchyOrderTest : public LayoutTest {
protected:
    static constexpr int32 kItems = 600;

    HierarchyOrderTest()
    {
        for (int32 i = 0; i < kItems; ++i) {
            // x steps by 10 and wraps every 50 items, so item 57 sits at x = 70, the same column
            // as item 7; the overlap does not matter because only order is checked.
            const PMReal x = 10 * (i % 50);
            mItems.push_back(mLayout.AddRectangle(PMRect(x, 0, x + 5, 5)).GetUID());
        }
        // All rectangles go onto the same layer, so the parent of the first item is taken as the
        // layer for every check.
        mLayer = UIDRef(
            db(),
            InterfacePtr<IHierarchy>(UIDRef(db(), mItems[0]), UseDefaultIID())->GetParentUID());
        mLayout.Finish();
    }

    // The children of `parent`, each checked to answer its index and to name `parent`.
    std::vector<UID> CheckedChildren(UID parent) const
    {
        std::vector<UID> children;
        InterfacePtr<IHierarchy> hierarchy(db(), parent, UseDefaultIID());
        // A missing hierarchy gives an empty list, so the caller's comparison fails instead of the
        // loop dereferencing null.
        for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
            const UID child = hierarchy->GetChildUID(i);
            EXPECT_EQ(hierarchy->GetChildIndex(child), i);
            InterfacePtr<IHierarchy> childHierarchy(db(), child, UseDefaultIID());
            // kInvalidUID stands in for a child without a hierarchy, so that case shows up as a
            // mismatch tagged with its index.
            EXPECT_EQ(childHierarchy ? childHierarchy->GetParentUID() : kInvalidUID, parent) << i;
            children.push_back(child);
        }
        return children;
    }
    UIDRef Item(int32 index) const { return UIDRef(db(), mItems[static_cast<std::size_t>(index)]); }

    std::vector<UID> mItems;  // the layer's children as built, back to front
    UIDRef mLayer;
};

TEST_F(HierarchyOrderTest, EditsInTheMiddleKeepIndexesAndUndoRedoRestoreThem)
{
    struct Row {
        const char* name;
        // Runs one command; answers the layer's children it expects after.
        std::function<std::vector<UID>()> edit;
    };
    const Row rows[] = {
        {"send to back from the middle",
         [this] {
             EXPECT_EQ(host::LayoutActions::Process(mHost, kSendToBackCmdBoss, UIDList(Item(500))),
                       kSuccess);
             // Send to back moves item 500 to index 0, and items 0 to 499 each shift up by one.
             std::vector<UID> expected = mItems;
             expected.erase(expected.begin() + 500);
             expected.insert(expected.begin(), mItems[500]);
             return expected;
         }},
        {"group two items, moving them from the layer into the group",
         [this] {
             UIDList items(Item(100));
             items.Insert(mItems[400]);
             UIDRef group;
             EXPECT_EQ(host::LayoutActions::Group(mHost, items, group), kSuccess);
             EXPECT_EQ(CheckedChildren(group.GetUID()),
                       (std::vector<UID>{mItems[100], mItems[400]}));
             // The group takes index 100, the place of the lower item, and item 400 leaves the
             // layer; erasing index 400 first keeps index 100 pointing at the right slot.
             std::vector<UID> expected = mItems;
             expected.erase(expected.begin() + 400);
             expected[100] = group.GetUID();
             return expected;
         }},
        {"delete from the middle",
         [this] {
             EXPECT_EQ(host::LayoutActions::Delete(mHost, UIDList(Item(250))), kSuccess);
             std::vector<UID> expected = mItems;
             expected.erase(expected.begin() + 250);
             return expected;
         }},
        {"duplicate one in the middle",
         [this] {
             UIDRef copy;
             EXPECT_EQ(host::LayoutActions::Duplicate(mHost, Item(300), PMPoint(1, 1), copy),
                       kSuccess);
             std::vector<UID> expected = mItems;
             // The duplicate is appended last, in front of every other child, not next to item
             // 300.
             expected.push_back(copy.GetUID());
             return expected;
         }},
    };
    // This is an ASSERT because every row compares against mItems, so a wrong build order would
    // make every later check meaningless.
    ASSERT_EQ(CheckedChildren(mLayer.GetUID()), mItems);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<UID> expected = row.edit();
        EXPECT_EQ(CheckedChildren(mLayer.GetUID()), expected);
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(CheckedChildren(mLayer.GetUID()), mItems);
        ASSERT_TRUE(mHost.Redo(db()));
        EXPECT_EQ(CheckedChildren(mLayer.GetUID()), expected);
        // The closing undo restores mItems before the next row, so the rows do not depend on each
        // other.
        ASSERT_TRUE(mHost.Undo(db()));
    }
}
