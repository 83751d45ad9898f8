#pragma once

#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "tests/host/ui/treeview/TreeTestModel.h"
#include "tests/host/ui/treeview/TreeTestPlugIn.h"

#include <gtest/gtest.h>

#include "host/core/strings/PMString.h"
#include <memory>
#include <string>

// A running host with the tree test plug-in and its panel (kTreePanelView) made; mTree drives
// the test tree, whose data is the three levels
//     root: a b c      a: a/1 a/2      a/1: a/1/x      b: b/1
// and which shows no rows before the test rebuilds it.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mPanel = std::make_unique<host::WidgetRobot>(
            mHost, host::WidgetRobot::MakeView(mHost, kTreeTestPlugInID, kTreePanelView));
        ASSERT_NE(mPanel->GetRoot(), nullptr);
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kTestTreeWidgetID));
        Data().SetTree("root: a b c; a: a/1 a/2; a/1: a/1/x; b: b/1");
    }
    void TearDown() override
    {
        mSelection.reset();
        mTree.reset();
        mPanel.reset();
    }

    TestTreeData& Data(WidgetID tree = kTestTreeWidgetID)
    {
        InterfacePtr<ITestTreeModel> model(mPanel->Find(tree), UseDefaultIID());
        return model->Data();
    }
    InterfacePtr<ITreeViewMgr> Manager(WidgetID tree = kTestTreeWidgetID)
    {
        return InterfacePtr<ITreeViewMgr>(mPanel->Find(tree), UseDefaultIID());
    }
    InterfacePtr<ITreeViewController> Controller(WidgetID tree = kTestTreeWidgetID)
    {
        return InterfacePtr<ITreeViewController>(mPanel->Find(tree), UseDefaultIID());
    }

    // What the plug-in does after a data change: clear the tree, then change its root.
    void Rebuild(WidgetID tree = kTestTreeWidgetID)
    {
        InterfacePtr<ITreeViewMgr> manager = Manager(tree);
        mHost.Call([&] {
            manager->ClearTree(/*invalidate=*/kFalse);
            manager->ChangeRoot(/*invalidate=*/kTrue);
        });
    }
    void Expand(const std::string& path)
    {
        InterfacePtr<ITreeViewMgr> manager = Manager();
        mHost.Call([&] { manager->ExpandNode(TestTreeNode::Create(path)); });
    }

    // The rows' names, each followed by its depth when it is not 0: "a a/1:1 b".
    std::string Shown(const host::TreeRobot& tree) const
    {
        std::string shown;
        for (const host::TreeRowState& row : tree.Rows()) {
            shown += (shown.empty() ? "" : " ") + row.mName;
            if (row.mDepth != 0) {
                shown += ":" + std::to_string(row.mDepth);
            }
        }
        return shown;
    }
    std::string Shown() const { return Shown(*mTree); }
    // The selected nodes' paths in selection order: "a/2 c".
    std::string Selected()
    {
        std::string selected;
        for (const NodeID& node : Controller()->GetSelectedItems()) {
            selected += (selected.empty() ? "" : " ") + node.GetDescription().GetUTF8String();
        }
        return selected;
    }
    // Records the test tree's selection broadcasts from now on.
    host::BroadcastRecorder& ListenToSelection()
    {
        InterfacePtr<ISubject> subject(mPanel->Find(kTestTreeWidgetID), UseDefaultIID());
        mSelection = std::make_unique<host::BroadcastRecorder>(subject, IID_ITREEVIEWCONTROLLER);
        return *mSelection;
    }

    host::TestHost mHost{host::TestHostOptions().LinkPlugIn(GetTreeTestPlugIn())};
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
    std::unique_ptr<host::BroadcastRecorder> mSelection;
};
