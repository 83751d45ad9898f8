/*
 * Tests the tree view's selection through clicks, shift-clicks and direct ITreeViewController
 * calls, and how selection and expansion survive rebuilds, collapses and remade rows. Each test
 * builds the fixture's tree with Rebuild, often expands "a", then makes changes inside mHost.Call.
 * It counts the broadcasts heard through ListenToSelection, which is attached after the setup
 * clicks so that setup changes are not counted. Selected() and Shown() give the state as
 * space-separated paths, so most expectations compare strings. With "a" expanded, the default tree
 * shows the rows a, a/1, a/2, b, c.
 */
#include "tests/host/ui/treeview/TreeTestSupport.h"

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>

TEST_F(TreeTest, ClicksSelectInSelectionOrderAndEachChangeIsHeardOnce)
{
    Rebuild();
    Expand("a");
    host::BroadcastRecorder& heard = ListenToSelection();

    // With "a" expanded, row 3 is b. Selecting it is one change, heard as one
    // kTreeSelectionChangedMessage under IID_ITREEVIEWCONTROLLER.
    ASSERT_TRUE(mTree->Click(3));
    EXPECT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kTreeSelectionChangedMessage);
    EXPECT_EQ(heard.GetBroadcasts()[0].mProtocol, IID_ITREEVIEWCONTROLLER);

    // The only selected row again: nothing changes, nothing is heard.
    ASSERT_TRUE(mTree->Click(3));
    EXPECT_EQ(heard.GetBroadcasts().size(), 1u);

    // Row 4 is c and row 1 is a/1. Both Selected and SelectedRows list rows in the order they were
    // picked ({3, 4, 1}), not in row order. Each shift-click is one broadcast, bringing the total
    // to 3.
    ASSERT_TRUE(mTree->ShiftClick(4));
    ASSERT_TRUE(mTree->ShiftClick(1));
    EXPECT_EQ(Selected(), "b c a/1");
    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{3, 4, 1}));
    EXPECT_EQ(heard.GetBroadcasts().size(), 3u);

    // Shift on a selected row takes it out; a plain click keeps only the clicked one.
    ASSERT_TRUE(mTree->ShiftClick(4));
    EXPECT_EQ(Selected(), "b a/1");
    // Taking c out was change 4, and replacing "b a/1" with "a" is change 5.
    ASSERT_TRUE(mTree->Click(0));
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(heard.GetBroadcasts().size(), 5u);

    // A selected row and what it holds are highlighted.
    const std::vector<host::TreeRowState> rows = mTree->Rows();
    // mWidgets[0] is the row's own widget state; Find reaches a widget inside the row. rows[3] is
    // b, which the plain click on a deselected.
    EXPECT_TRUE(rows[0].mWidgets[0].mHighlighted);
    EXPECT_TRUE(rows[0].Find(kTreeNodeNameWidgetID)->mHighlighted);
    EXPECT_FALSE(rows[3].mWidgets[0].mHighlighted);
}

TEST_F(TreeTest, TheControllerNotifiesOnlyRealChanges)
{
    Rebuild();
    host::BroadcastRecorder& heard = ListenToSelection();
    InterfacePtr<ITreeViewController> controller = Controller();
    const NodeID b = TestTreeNode::Create("b");

    // Only the first Select(b) changes anything. The repeat, the three nodes without a row,
    // deselecting the unselected c, and SelectOnly(b) while b is already the only selection are
    // all no-ops, so one broadcast in all.
    mHost.Call([&] {
        controller->Select(b);
        controller->Select(b);
        // No row: the hidden root, a node below a collapsed row, the invalid node.
        controller->Select(TestTreeNode::Create("root"));
        controller->Select(TestTreeNode::Create("a/1"));
        controller->Select(kInvalidNodeID);
        controller->Deselect(TestTreeNode::Create("c"));
        controller->SelectOnly(b);
    });
    EXPECT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Selected(), "b");

    mHost.Call([&] {
        // c joins silently because notify is off. The first DeselectAll clears b and c and
        // broadcasts once; the second finds nothing to clear.
        controller->Select(TestTreeNode::Create("c"), kTrue, /*notify=*/kFalse);
        controller->DeselectAll();
        controller->DeselectAll();
    });
    EXPECT_EQ(heard.GetBroadcasts().size(), 2u);
    EXPECT_EQ(controller->CountSelected(), 0);
}

TEST_F(TreeTest, SettingTheSelectedItemsIsOneChange)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        // An empty path stands for the invalid node.
        std::vector<std::string> nodes;
        const char* selected;
        std::size_t broadcasts;
    };
    // The fifth case drops the duplicate c, the hidden root, a/1 under the collapsed a, and the
    // invalid node, leaving "c b" as one change. The third case shows that a new order alone
    // counts as a change.
    const Case cases[] = {
        {"many rows at once", {}, {"b", "a", "c"}, "b a c", 1},
        {"the same selection", {"b", "a", "c"}, {"b", "a", "c"}, "b a c", 0},
        {"the same rows in another order", {"a", "b"}, {"b", "a"}, "b a", 1},
        {"none", {"a", "b"}, {}, "", 1},
        {"twice, without rows, invalid", {}, {"c", "c", "root", "a/1", "", "b"}, "c b", 1},
    };
    Rebuild();
    InterfacePtr<ITreeViewController> controller = Controller();
    // An empty path maps to a default NodeID, the invalid node.
    const auto nodesOf = [](const std::vector<std::string>& paths) {
        NodeIDList nodes;
        for (const std::string& path : paths) {
            nodes.push_back(path.empty() ? NodeID() : TestTreeNode::Create(path));
        }
        return nodes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHost.Call([&] { controller->SetSelectedItems(nodesOf(c.before), kTrue, kFalse); });
        // The listener is attached after the "before" selection is set, so only the change under
        // test is counted: 0 for the unchanged case.
        host::BroadcastRecorder& heard = ListenToSelection();
        mHost.Call([&] { controller->SetSelectedItems(nodesOf(c.nodes)); });
        EXPECT_EQ(heard.GetBroadcasts().size(), c.broadcasts);
        EXPECT_EQ(Selected(), c.selected);
        // Each row's highlight must match IsSelected both ways, so rows left over from the
        // "before" selection must lose it.
        for (const host::TreeRowState& row : mTree->Rows()) {
            const bool selected = controller->IsSelected(TestTreeNode::Create(row.mName));
            EXPECT_EQ(row.mWidgets[0].mHighlighted, selected) << row.mName;
        }
    }
}

// With "a" expanded, the rows are a, b (under a), b (under root). Selecting b lands on row 1, not
// row 2.
TEST_F(TreeTest, ANodeShownTwiceIsFoundAtItsFirstRowAndSelectedThere)
{
    // "b" is both a's child and the root's: its first row is the one below "a".
    Data().SetTree("root: a b; a: b");
    Rebuild();
    Expand("a");
    InterfacePtr<ITreeViewController> controller = Controller();
    mHost.Call([&] { controller->Select(TestTreeNode::Create("b")); });
    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{1}));
    EXPECT_TRUE(controller->IsSelected(TestTreeNode::Create("b")));
    EXPECT_FALSE(controller->IsSelected(TestTreeNode::Create("a")));
}

TEST_F(TreeTest, SelectionAndExpansionOfNodesThatStillExistSurviveARebuildSilently)
{
    Rebuild();
    Expand("a");
    // This selects a/2 (row 2) and c (row 4).
    ASSERT_TRUE(mTree->Click(2));
    ASSERT_TRUE(mTree->ShiftClick(4));
    host::BroadcastRecorder& heard = ListenToSelection();
    Data().mCalls.clear();

    // ClearTree removes every row but keeps the selection, so the rows can be matched again when
    // the tree comes back.
    mHost.Call([&] { Manager()->ClearTree(); });
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Selected(), "a/2 c");

    // b goes; everything else stays.
    Data().SetTree("root: a c; a: a/1 a/2");
    // Without b, c moves from row 4 to row 3, so the selected rows become {2, 3}. a stays
    // expanded, as a/1 and a/2 shown at level 1 prove.
    mHost.Call([&] { Manager()->ChangeRoot(); });
    EXPECT_EQ(Shown(), "a a/1:1 a/2:1 c");
    EXPECT_EQ(Selected(), "a/2 c");
    EXPECT_EQ(mTree->SelectedRows(), (std::vector<int32>{2, 3}));
    EXPECT_TRUE(mTree->Rows()[2].mWidgets[0].mHighlighted);

    // a/2 goes, and c moves under a: a node is looked for under its parent's new node only.
    Data().SetTree("root: a; a: a/1 c");
    Rebuild();
    EXPECT_EQ(Shown(), "a a/1:1 c:1");
    EXPECT_EQ(Selected(), "");

    // Keeping, moving or losing selected nodes across the rebuilds sent no broadcast. The adapter
    // was never asked for a parent, so the lookup walks down from the root.
    EXPECT_TRUE(heard.GetBroadcasts().empty());
    EXPECT_EQ(Data().mCalls["parent"], 0);
}

TEST_F(TreeTest, AnObserverRebuildingTheTreeOnASelectionKeepsIt)
{
    // As a list whose selection change reloads the list.
    Rebuild();
    host::BroadcastRecorder& heard = ListenToSelection();
    // Every selection broadcast rebuilds the whole tree from inside the notification, and the
    // selection must still come out intact.
    heard.SetOnBroadcast([this](const host::Broadcast&) { Rebuild(); });
    Data().TakeLog();

    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mTree->ShiftClick(2));

    EXPECT_EQ(heard.GetBroadcasts().size(), 2u);
    EXPECT_EQ(Selected(), "b c");
    EXPECT_EQ(Shown(), "a b c");
    // Rebuilt twice.
    const std::string log = Data().TakeLog();
    // Each log entry ends in ';', so counting ';' counts entries; 18 covers both rebuilds
    // together.
    EXPECT_EQ(std::count(log.begin(), log.end(), ';'), 18) << log;
}

TEST_F(TreeTest, CollapsingDeselectsTheRowsItHidesWithOneChange)
{
    Rebuild();
    Expand("a");
    // This selects a/1, a/2 and c (rows 1, 2, 4).
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_TRUE(mTree->ShiftClick(2));
    ASSERT_TRUE(mTree->ShiftClick(4));
    host::BroadcastRecorder& heard = ListenToSelection();
    Data().TakeLog();

    // Collapsing "a" hides a/1 and a/2. Both leave the selection in a single broadcast, and each
    // hidden row is detached.
    mHost.Call([&] { Manager()->CollapseNode(TestTreeNode::Create("a")); });

    EXPECT_EQ(Shown(), "a b c");
    EXPECT_EQ(Selected(), "c");
    EXPECT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Data().TakeLog(), "detach a/1; detach a/2; ");
    EXPECT_FALSE(mTree->Rows()[0].mExpanded);
}

TEST_F(TreeTest, SelectAllIsOneChangeOverEveryRowAndTheSelectedRowsFollowTheSelectionOrder)
{
    Rebuild();
    Expand("a");
    InterfacePtr<ITreeViewController> controller = Controller();
    ASSERT_TRUE(mTree->Click(3));
    ASSERT_TRUE(mTree->ShiftClick(1));
    // Click order gives {3, 1}: b first, then a/1.
    EXPECT_EQ(controller->GetSelectedRows(), (std::vector<int32>{3, 1}));
    host::BroadcastRecorder& heard = ListenToSelection();

    // The first SelectAll is one change; the second finds every row already selected and is
    // silent. Afterwards the selection follows row order, 0 to 4.
    mHost.Call([&] {
        controller->SelectAll();
        controller->SelectAll();
    });
    EXPECT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(Selected(), "a a/1 a/2 b c");
    EXPECT_EQ(controller->GetSelectedRows(), (std::vector<int32>{0, 1, 2, 3, 4}));
    for (const host::TreeRowState& row : mTree->Rows()) {
        EXPECT_TRUE(row.mWidgets[0].mHighlighted) << row.mName;
    }

    // A cleared tree has no rows to select.
    mHost.Call([&] {
        controller->DeselectAll();
        Manager()->ClearTree();
        controller->SelectAll();
    });
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(heard.GetBroadcasts().size(), 2u);
}

TEST_F(TreeTest, RemakingTheRowsFillsThemAgainOverTheSameNodesSilently)
{
    Rebuild();
    Expand("a");
    ASSERT_TRUE(mTree->Click(2));
    host::BroadcastRecorder& heard = ListenToSelection();
    InterfacePtr<IControlView> tree(mPanel->Find(kTestTreeWidgetID), UseDefaultIID());
    const int32 invalidations = tree->GetInvalidationCount();
    Data().mCalls.clear();
    Data().TakeLog();

    // RemakeRows keeps a/2 selected and a expanded with no broadcast, and invalidates the tree
    // view exactly once.
    mHost.Call([&] { Manager()->RemakeRows(); });

    EXPECT_EQ(Shown(), "a a/1:1 a/2:1 b c");
    EXPECT_EQ(Selected(), "a/2");
    EXPECT_TRUE(mTree->Rows()[2].mWidgets[0].mHighlighted);
    EXPECT_TRUE(mTree->Rows()[0].mExpanded);
    EXPECT_TRUE(heard.GetBroadcasts().empty());
    EXPECT_EQ(tree->GetInvalidationCount() - invalidations, 1);
    // No node asked for again; every row taken down and filled anew.
    EXPECT_EQ(Data().mCalls["nth child"], 0);
    const std::string log = Data().TakeLog();
    for (const char* row : {"a", "a/1", "a/2", "b", "c"}) {
        EXPECT_NE(log.find(std::string("detach ") + row + ";"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("apply ") + row + ";"), std::string::npos) << log;
    }

    // Nothing while the tree is cleared.
    mHost.Call([&] {
        Manager()->ClearTree();
        Manager()->RemakeRows();
    });
    EXPECT_EQ(Shown(), "");
}

// A long list whose rows come back in another order (a sort) keeps its selected rows, and each
// new row is looked up among the selected old ones rather than compared with each of them.
TEST_F(TreeTest, AReorderedLongListKeepsItsSelectionWithoutComparingEveryPairOfRows)
{
    constexpr int kRows = 300;
    const auto name = [](int i) { return "n" + std::to_string(i); };
    const auto shapeOf = [&](const std::vector<int>& order) {
        std::string shape = "root:";
        for (int i : order) {
            shape += " " + name(i);
        }
        return shape;
    };
    std::vector<int> ascending(kRows);
    for (int i = 0; i < kRows; ++i) {
        ascending[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    // The second half first, then the first; the last row gone and a new one in its place.
    std::vector<int> rotatedWithOneNew(ascending.begin() + kRows / 2, ascending.end() - 1);
    rotatedWithOneNew.insert(rotatedWithOneNew.end(), ascending.begin(),
                             ascending.begin() + kRows / 2);
    rotatedWithOneNew.push_back(kRows);
    // Odd rows first, then even ones.
    std::vector<int> interleaved;
    for (int start : {1, 0}) {
        for (int i = start; i < kRows; i += 2) {
            interleaved.push_back(i);
        }
    }
    struct Case {
        const char* name;
        const std::vector<int>& order;
        // Every row selected, or every third one.
        int selectedEvery;
    };
    const Case cases[] = {
        {"descending, all selected", descending, 1},
        {"descending, every third selected", descending, 3},
        {"rotated with one new row, all selected", rotatedWithOneNew, 1},
        {"interleaved, all selected", interleaved, 1},
        {"the same order, all selected", ascending, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().SetTree(shapeOf(ascending));
        Rebuild();
        NodeIDList chosen;
        std::set<std::string> expected;
        // With selectedEvery 3, the nodes n0, n3 … n297 are chosen, 100 of them. Chosen nodes
        // missing from the new order, such as n299 in the rotated case, are left out of the
        // expected set.
        for (int i = 0; i < kRows; i += c.selectedEvery) {
            chosen.push_back(TestTreeNode::Create(name(i)));
            if (std::find(c.order.begin(), c.order.end(), i) != c.order.end()) {
                expected.insert(name(i));
            }
        }
        InterfacePtr<ITreeViewController> controller = Controller();
        mHost.Call([&] { controller->SetSelectedItems(chosen); });

        Data().SetTree(shapeOf(c.order));
        // The counter is reset only now, so the first build and SetSelectedItems do not count
        // toward the bound.
        TestTreeNode::sCompares = 0;
        Rebuild();
        const int compares = TestTreeNode::sCompares;

        std::set<std::string> selected;
        for (const NodeID& node : controller->GetSelectedItems()) {
            selected.insert(node.GetDescription().GetUTF8String());
        }
        EXPECT_EQ(selected, expected);
        std::size_t highlighted = 0;
        for (const host::TreeRowState& row : mTree->Rows()) {
            highlighted += row.mWidgets[0].mHighlighted ? 1u : 0u;
            EXPECT_EQ(row.mWidgets[0].mHighlighted, expected.count(row.mName) == 1) << row.mName;
        }
        // Checking the highlight count too catches a row that is highlighted but not selected.
        EXPECT_EQ(highlighted, expected.size());
        // A match costs a comparison or two; every pair would be kRows * kRows / 2.
        EXPECT_LE(compares, 3 * kRows);
    }
}
