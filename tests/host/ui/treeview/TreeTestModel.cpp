/*
 * Backs the test trees with an in-memory model. TestTreeData maps each path to its child paths,
 * and SetTree fills that map. The adapter answers the tree view's hierarchy questions by looking
 * up a node's path in the map. Every adapter method except GetGenericNodeID first goes through
 * Count, which fetches the model from the same boss and bumps a per-operation counter, so the walk
 * can be checked afterwards. Row widgets reach the enclosing tree's data and their own node's path
 * through FindTestTreeData and GetRowPath, which climb the widget parent chain.
 */
#include "tests/host/ui/treeview/TreeTestModel.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "tests/host/ui/treeview/TreeTestPlugIn.h"

#include "host/core/strings/PMString.h"
#include <sstream>

// Every call counts in sCompares, even against a foreign node. Anything that is not a
// TestTreeNode, including null, makes this node the greater (1). Otherwise paths order by string
// comparison: "a" against "a/1" gives -1, and equal paths give 0.
int32 TestTreeNode::Compare(const NodeIDClass* other) const
{
    ++sCompares;
    const auto* node = dynamic_cast<const TestTreeNode*>(other);
    if (!node) {
        return 1;
    }
    return mPath.compare(node->mPath) < 0 ? -1 : (mPath == node->mPath ? 0 : 1);
}

void TestTreeNode::Read(IPMStream* stream)
{
    stream->XferString(mPath);
}

// XferString gets a non-const copy because mPath is const inside this const method.
void TestTreeNode::Write(IPMStream* stream) const
{
    std::string path = mPath;
    stream->XferString(path);
}

// Replaces every child list. Groups split on ';', and a group whose first word does not end in ':'
// is skipped whole, so "root:a" is ignored. Later words are appended, with "-" becoming an empty
// path: "root: a - c" gives {"a", "", "c"}. A parent named twice gets one combined list, and
// "root:" alone makes an empty list.
void TestTreeData::SetTree(const std::string& shape)
{
    mChildren.clear();
    std::istringstream groups(shape);
    std::string group;
    while (std::getline(groups, group, ';')) {
        std::istringstream words(group);
        std::string parent;
        words >> parent;
        if (parent.empty() || parent.back() != ':') {
            continue;
        }
        parent.pop_back();
        std::vector<std::string>& children = mChildren[parent];
        for (std::string child; words >> child;) {
            children.push_back(child == "-" ? std::string() : child);
        }
    }
}

// Swapping hands back the accumulated entries and leaves mLog empty, so each call reports only
// what happened since the previous one.
std::string TestTreeData::TakeLog()
{
    std::string log;
    log.swap(mLog);
    return log;
}

// The search starts at the widget's parent chain. It gives null when the widget has no
// IWidgetParent or when no ancestor carries ITestTreeModel.
TestTreeData* FindTestTreeData(const IPMUnknown* widget)
{
    InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
    InterfacePtr<ITestTreeModel> model(
        parent ? static_cast<ITestTreeModel*>(parent->QueryParentFor(IID_ITESTTREEMODEL))
               : nullptr);
    return model ? &model->Data() : nullptr;
}

// A row carries ITreeNodeIDData itself, while a widget inside a row finds it on the nearest parent
// that has it.
std::string GetRowPath(const IPMUnknown* widget)
{
    InterfacePtr<ITreeNodeIDData> node(widget, UseDefaultIID());
    InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
    if (!node && parent) {
        node = InterfacePtr<ITreeNodeIDData>(
            static_cast<ITreeNodeIDData*>(parent->QueryParentFor(IID_ITREENODEIDDATA)));
    }
    // With no node found, kInvalidNodeID makes the TreeNodePtr false, so the path comes back
    // empty; the same happens for a non-test node.
    TreeNodePtr<TestTreeNode> test(node ? node->Get() : kInvalidNodeID);
    return test ? test->GetPath() : std::string();
}

// The model (kTestTreeModelImpl).
class TestTreeModel final : public CPMUnknown<ITestTreeModel> {
public:
    explicit TestTreeModel(IPMUnknown* boss) : CPMUnknown<ITestTreeModel>(boss) {}

    TestTreeData& Data() override { return mData; }

private:
    // Each tree boss has its own data, so the three trees never share paths, counters or logs.
    TestTreeData mData;
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestTreeModel, kTestTreeModelImpl);

// The adapter (kTestTreeAdapterImpl) over the model, counting each call.
class TestTreeAdapter final : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit TestTreeAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    // An empty mRoot answers with the invalid node, and the tree then shows no rows.
    NodeID GetRootNode() const override
    {
        TestTreeData& data = Count("root");
        return data.mRoot.empty() ? NodeID() : TestTreeNode::Create(data.mRoot);
    }
    // The parent is never reported, and the walk is expected not to ask at all.
    NodeID GetParentNode(const NodeID&) const override
    {
        Count("parent");
        return NodeID();
    }
    int32 GetNumChildren(const NodeID& node) const override
    {
        return static_cast<int32>(Children(Count("children"), node).size());
    }
    bool16 AcceptsDropOnChild(const NodeID&, int32) const override
    {
        return Count("accepts drop").mAcceptsDrops ? kTrue : kFalse;
    }
    // An out-of-range n, or an empty path, yields the invalid node. With "root: a - c", n = 1
    // gives no row, so only a and c show.
    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        const std::vector<std::string>& children = Children(Count("nth child"), parent);
        if (n < 0 || n >= static_cast<int32>(children.size()) ||
            children[static_cast<std::size_t>(n)].empty()) {
            return NodeID();
        }
        return TestTreeNode::Create(children[static_cast<std::size_t>(n)]);
    }
    // The first matching index is returned, so with duplicates the earlier one wins. The result is
    // -1 when the child is absent or is not a test node.
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        const std::vector<std::string>& children = Children(Count("child index"), parent);
        TreeNodePtr<TestTreeNode> node(child);
        for (std::size_t i = 0; node && i < children.size(); ++i) {
            if (children[i] == node->GetPath()) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }
    NodeID GetGenericNodeID() const override { return TestTreeNode::Create(""); }
    void RowsWillChange() override { Count("rows will change"); }

private:
    // Relies on ITestTreeModel being on the adapter's boss, as both tree classes list it. A
    // missing operation key starts at 0 before the increment.
    TestTreeData& Count(const char* operation) const
    {
        InterfacePtr<ITestTreeModel> model(this, UseDefaultIID());
        TestTreeData& data = model->Data();
        ++data.mCalls[operation];
        return data;
    }
    // A non-test node, or a path with no entry, gets the empty static list. That keeps the
    // returned reference valid after return.
    static const std::vector<std::string>& Children(const TestTreeData& data, const NodeID& node)
    {
        static const std::vector<std::string> kNone;
        TreeNodePtr<TestTreeNode> test(node);
        const auto found = test ? data.mChildren.find(test->GetPath()) : data.mChildren.end();
        return found != data.mChildren.end() ? found->second : kNone;
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestTreeAdapter, kTestTreeAdapterImpl);
