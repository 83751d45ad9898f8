#include "host/core/streams/MemoryStream.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"
#include "host/ui/treeview/UIDNodeID.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "tests/host/ui/treeview/TreeTestSupport.h"

#include "host/core/strings/PMString.h"
#include <algorithm>

TEST_F(TreeTest, RowsShowTheRootsChildrenAndEachExpandedLevel)
{
    EXPECT_EQ(Shown(), "");

    Rebuild();
    EXPECT_EQ(Shown(), "a b c");

    Expand("a");
    EXPECT_EQ(Shown(), "a a/1:1 a/2:1 b c");
    // One level only: a/1 has a child, but stays collapsed.
    EXPECT_FALSE(mTree->Rows()[1].mExpanded);
    EXPECT_TRUE(mTree->Rows()[0].mExpanded);
}

TEST_F(TreeTest, EachRowIsFilledOnceBeforeItsObserversAttach)
{
    // b's check box is set with notification while its row is filled: an observer attached
    // before the filling would hear it.
    Data().mChecked = {"b"};
    Rebuild();
    Expand("a");
    Data().TakeLog();

    Rebuild();

    EXPECT_EQ(Data().TakeLog(), "detach a; detach a/1; detach a/2; detach b; detach c; "
                                "apply a; attach a; apply a/1; attach a/1; apply a/2; attach a/2; "
                                "apply b; attach b; apply c; attach c; ");
    EXPECT_EQ(mTree->Rows()[3].Find(kTreeRowBoxWidgetID)->mBoolean, true);
}

TEST_F(TreeTest, ChangesOfRowsAskedForWhileRowsAreMadeAreIgnored)
{
    Data().mRebuildWhileFilling = true;
    Data().TakeLog();

    Rebuild();

    EXPECT_EQ(Shown(), "a b c");
    EXPECT_EQ(Data().TakeLog(), "apply a; attach a; apply b; attach b; apply c; attach c; ");
}

TEST_F(TreeTest, TheWalkGoesOnlyDownAndAsksForExpandedNodesOnly)
{
    Rebuild();
    Expand("a");
    Data().mCalls.clear();

    Rebuild();

    EXPECT_EQ(Data().mCalls["parent"], 0);
    // The root and a; neither b nor a's children.
    EXPECT_EQ(Data().mCalls["children"], 2);
    EXPECT_EQ(Data().mCalls["nth child"], 5);
    EXPECT_EQ(Data().mCalls["rows will change"], 1);
}

TEST_F(TreeTest, ANodeEqualToAnAncestorGetsARowButIsNeverWalkedInto)
{
    // a's second child is a itself, and a/1's child is the root.
    Data().SetTree("root: a b; a: a/1 a; a/1: root");
    Rebuild();
    Expand("a");
    Expand("a/1");
    EXPECT_EQ(Shown(), "a a/1:1 root:2 a:1 b");
    Data().mCalls.clear();

    Rebuild();
    Expand("root");

    EXPECT_EQ(Shown(), "a a/1:1 root:2 a:1 b");
    // The root, a and a/1; never the rows equal to an ancestor.
    EXPECT_EQ(Data().mCalls["children"], 3);
}

TEST_F(TreeTest, InvalidAnswersOfTheAdapterGiveNoRows)
{
    Data().SetTree("root: a - c");
    Rebuild();
    EXPECT_EQ(Shown(), "a c");

    Data().mRoot.clear();
    Rebuild();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TreeTest, RowsStackInTheTreeAsWideAsItAndConvertToWindowCoordinates)
{
    Data().mHeights["b"] = 30;
    Rebuild();

    const std::vector<host::TreeRowState> rows = mTree->Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The tree is 200 wide; its rows' view is 150 wide.
    EXPECT_EQ(rows[0].mFrame, PMRect(0, 0, 200, 20));
    EXPECT_EQ(rows[1].mFrame, PMRect(0, 20, 200, 50));
    EXPECT_EQ(rows[2].mFrame, PMRect(0, 50, 200, 70));

    // The tree lies at (20, 30) in the panel, the name at (20, 0) in its row.
    IControlView* row = mTree->Row(1);
    EXPECT_EQ(row->ParentToWindow(row->GetFrame()), PMRect(20, 50, 220, 80));
    InterfacePtr<IPanelControlData> widgets(row, UseDefaultIID());
    IControlView* name = widgets->FindWidget(kTreeNodeNameWidgetID);
    EXPECT_EQ(name->LocalToWindow(PMPoint(1, 2)), PMPoint(41, 52));
    EXPECT_EQ(name->WindowToLocal(PMPoint(41, 52)), PMPoint(1, 2));
    EXPECT_EQ(mPanel->GetRoot()->LocalToWindow(PMPoint(1, 2)), PMPoint(1, 2));

    // Collapsing and expanding move the rows below.
    Expand("a");
    EXPECT_EQ(mTree->Rows()[3].mFrame, PMRect(0, 60, 200, 90));
    mHost.Call([&] { Manager()->CollapseNode(TestTreeNode::Create("a")); });
    EXPECT_EQ(mTree->Rows()[1].mFrame, PMRect(0, 20, 200, 50));
}

TEST_F(TreeTest, TheStyleInUseChoosesTheRowViewOfTheNextRebuild)
{
    InterfacePtr<ITreeViewWidgetMgr> widgets(mTree->GetTree(), UseDefaultIID());
    Rebuild();
    // Styles 2 and 3 are registered: the lowest is in use until one is set.
    EXPECT_EQ(widgets->GetStyle(), 2);
    EXPECT_NE(mTree->Rows()[0].Find(kTreeRowBoxWidgetID), nullptr);

    widgets->SetStyle(3);
    EXPECT_EQ(mTree->Rows()[0].mFrame.Height(), 20);
    Rebuild();

    EXPECT_EQ(mTree->Rows()[0].mFrame, PMRect(0, 0, 200, 40));
    EXPECT_EQ(mTree->Rows()[0].Find(kTreeRowBoxWidgetID), nullptr);
    EXPECT_EQ(Shown(), "a b c");
}

TEST_F(TreeTest, AStyleWithoutARowViewIsReportedAndShowsNoRows)
{
    InterfacePtr<ITreeViewWidgetMgr> widgets(mTree->GetTree(), UseDefaultIID());
    widgets->SetStyle(5);

    Rebuild();

    EXPECT_EQ(Shown(), "");
    const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.back(), "tree view 0x7a0011 cannot make rows: no row view for style 5");
}

TEST_F(TreeTest, ATreeShowingItsRootHasItAsTheFirstRow)
{
    Data(kShownRootTreeWidgetID).SetTree("root: a b");
    host::TreeRobot tree(mHost, mPanel->Find(kShownRootTreeWidgetID));
    Rebuild(kShownRootTreeWidgetID);

    EXPECT_EQ(Shown(tree), "root a:1 b:1");
    ASSERT_TRUE(tree.Click(0));
    EXPECT_EQ(tree.SelectedRows(), std::vector<int32>{0});
}

TEST_F(TreeTest, TheHostsWidgetManagerUsesTheViewsRowStylesAndTheNodesDescription)
{
    Data(kPlainTreeWidgetID).SetTree("root: a b");
    host::TreeRobot tree(mHost, mPanel->Find(kPlainTreeWidgetID));
    Rebuild(kPlainTreeWidgetID);

    EXPECT_EQ(Shown(tree), "a b");
    // The row view's height; the tree's width.
    EXPECT_EQ(tree.Rows()[1].mFrame, PMRect(0, 20, 190, 40));
}

TEST_F(TreeTest, TheDumpShowsTheTreeWithItsRows)
{
    Rebuild();
    Expand("a");
    ASSERT_TRUE(mTree->Click(1));

    const std::string dump = mTree->Dump();

    EXPECT_EQ(dump.rfind("tree view 0x7a0011 (20, 30, 220, 290)\n", 0), 0u) << dump;
    EXPECT_NE(dump.find("\n  panel 0x7a0020 (0, 0, 200, 20) node \"a\" expanded\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\n  panel 0x7a0020 (0, 20, 200, 40) node \"a/1\" highlighted\n"
                        "    icon check box 0x7a0021 (2, 2, 18, 18) off picture 330 highlighted\n"
                        "    static text 0x62c \"a/1\" (20, 0, 150, 20) highlighted\n"),
              std::string::npos)
        << dump;
}

TEST(NodeID, CopiesCloneAndEqualityIsTypeAndCompare)
{
    const NodeID a = TestTreeNode::Create("a");
    NodeID copy = a;
    EXPECT_NE(copy.Get(), a.Get());
    EXPECT_EQ(copy, a);
    EXPECT_NE(TestTreeNode::Create("b"), a);
    // Another type: never equal, even where a Compare would say so.
    EXPECT_NE(UIDNodeID::Create(UID(1)), a);
    EXPECT_EQ(UIDNodeID::Create(UID(1)), UIDNodeID::Create(UID(1)));
    EXPECT_EQ(kInvalidNodeID, NodeID());
    EXPECT_NE(kInvalidNodeID, a);
    EXPECT_FALSE(TreeNodePtr<UIDNodeID>(a));
    EXPECT_FALSE(TreeNodePtr<TestTreeNode>(kInvalidNodeID));
    ASSERT_TRUE(TreeNodePtr<TestTreeNode>(a));
    EXPECT_EQ(TreeNodePtr<TestTreeNode>(a)->GetPath(), "a");
    copy = NodeID();
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetDescription().GetUTF8String(), "");
}

TEST(NodeID, AUIDNodeTravelsThroughAStream)
{
    host::MemoryStream out = host::MemoryStream::Writer();
    UIDNodeID(UID(42)).Write(&out);
    host::MemoryStream in = host::MemoryStream::Reader(out.Bytes());
    UIDNodeID read(UID(0));
    read.Read(&in);

    EXPECT_EQ(read.GetUID(), UID(42));
    EXPECT_EQ(read.GetNodeType(), kUIDNodeIDNodeType);
    EXPECT_EQ(read.GetDescription().GetUTF8String(), "UID 42");
    EXPECT_EQ(read.Compare(&read), 0);
    EXPECT_LT(UIDNodeID(UID(1)).Compare(&read), 0);
}

namespace {

class RecordingFailureSink final : public host::FailureSink {
public:
    void Fail(const std::string& message) override { mFailures.push_back(message); }
    std::vector<std::string> mFailures;
};

}  // namespace

// Rows the tree cannot tell apart are a fault of the plug-in's nodes: the first pair of equal
// children of a parent is reported, whether the rows come from a rebuild or an expansion, and
// children that differ report nothing.
TEST(TreeEqualSiblings, ChildrenThatCompareEqualAreReportedToTheFailureSink)
{
    RecordingFailureSink sink;
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetTreeTestPlugIn()).ReportTo(sink));
    ASSERT_TRUE(testHost.Start());
    {
        host::WidgetRobot panel(
            testHost, host::WidgetRobot::MakeView(testHost, kTreeTestPlugInID, kTreePanelView));
        IControlView* tree = panel.Find(kTestTreeWidgetID);
        InterfacePtr<ITestTreeModel> model(tree, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> manager(tree, UseDefaultIID());
        ASSERT_NE(model, nullptr);
        const auto rebuild = [&] {
            testHost.Call([&] {
                manager->ClearTree();
                manager->ChangeRoot();
            });
        };
        model->Data().SetTree("root: a b c; a: a/1 a/2");
        rebuild();
        EXPECT_TRUE(sink.mFailures.empty());

        model->Data().SetTree("root: a b a c; b: x y x");
        rebuild();
        ASSERT_EQ(sink.mFailures.size(), 1u);
        EXPECT_NE(sink.mFailures[0].find("children 0 and 2 of \"root\""), std::string::npos)
            << sink.mFailures[0];

        testHost.Call([&] { manager->ExpandNode(TestTreeNode::Create("b")); });
        ASSERT_EQ(sink.mFailures.size(), 2u);
        EXPECT_NE(sink.mFailures[1].find("children 0 and 2 of \"b\""), std::string::npos)
            << sink.mFailures[1];

        // Of two pairs, the one whose first child comes first, though its second comes last.
        model->Data().SetTree("root: a b c b a");
        rebuild();
        ASSERT_EQ(sink.mFailures.size(), 3u);
        EXPECT_NE(sink.mFailures[2].find("children 0 and 4 of \"root\""), std::string::npos)
            << sink.mFailures[2];
    }
    testHost.Stop();
}

// The tree is 260 high and its rows 20: of 40 rows, the first 13 lie in it.
TEST_F(TreeTest, OnlyRowsInViewGetWidgetsUntilOneIsAskedFor)
{
    std::string shape = "root:";
    for (int i = 0; i < 40; ++i) {
        shape += " r" + std::to_string(100 + i);
    }
    Data().SetTree(shape);
    Data().TakeLog();
    Rebuild();
    InterfacePtr<ITreeViewMgr> manager = Manager();
    InterfacePtr<IPanelControlData> made(mTree->GetTree(), UseDefaultIID());
    EXPECT_EQ(manager->GetRowCount(), 40);
    EXPECT_EQ(made->Length(), 13);
    const std::string log = Data().TakeLog();
    EXPECT_NE(log.find("apply r112; "), std::string::npos);
    EXPECT_EQ(log.find("apply r113; "), std::string::npos);

    // Asked for, a row far below gets its widget at its place, among the widgets in order.
    IControlView* row = manager->GetRowWidget(30);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetFrame(), PMRect(0, 600, 200, 620));
    EXPECT_EQ(made->Length(), 14);
    EXPECT_EQ(made->GetWidget(13), row);
    EXPECT_EQ(Data().TakeLog(), "apply r130; attach r130; ");
    mHost.Call([&] { Controller()->Select(TestTreeNode::Create("r131")); });
    EXPECT_EQ(made->Length(), 14);
    InterfacePtr<IControlView> selected(manager->QueryWidgetFromNode(TestTreeNode::Create("r131")));
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->IsHighlighted());
    EXPECT_EQ(made->GetWidget(14), selected.get());

    // Reading every row (as a printout does) shows every row, as before.
    const std::vector<host::TreeRowState> rows = mTree->Rows();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[39].mName, "r139");
    EXPECT_EQ(rows[39].mFrame, PMRect(0, 780, 200, 800));
    EXPECT_EQ(made->Length(), 40);

    // A rebuild starts again from the rows in view.
    Rebuild();
    EXPECT_EQ(made->Length(), 13);
    EXPECT_EQ(Controller()->CountSelected(), 1);
}
