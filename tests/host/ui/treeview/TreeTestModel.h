#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/treeview/HashedNode.h"
#include "host/ui/treeview/NodeIDClass.h"
#include "tests/host/ui/treeview/TreeTestIDs.h"

#include "host/core/strings/PMString.h"
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class IControlView;

// A node of the test trees: a path ("a", "a/a1"); nodes compare by path.
class TestTreeNode final : public NodeIDClass, public HashedNode {
public:
    explicit TestTreeNode(std::string path) : mPath(std::move(path)) {}
    static NodeID Create(const std::string& path) { return NodeID(new TestTreeNode(path)); }

    const std::string& GetPath() const { return mPath; }

    NodeType GetNodeType() const override { return kTestNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new TestTreeNode(mPath); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return PMString(mPath); }
    std::size_t Hash() const override { return std::hash<std::string>()(mPath); }

    // How many times any test node was compared with another, since the test last reset it.
    static inline int sCompares = 0;

private:
    std::string mPath;
};

// What the test trees show and what their adapter, widget manager, rows and drop target did.
struct TestTreeData {
    // The root's path; empty for no root.
    std::string mRoot = "root";
    // The child paths of each path; an empty child path is answered with the invalid node.
    std::map<std::string, std::vector<std::string>> mChildren;
    // Row heights by path (the row view's height for others).
    std::map<std::string, PMReal> mHeights;
    // Paths whose row check box is on.
    std::set<std::string> mChecked;
    bool mAcceptsDrops = true;
    // The widget manager asks the tree to rebuild and clear while it fills each row.
    bool mRebuildWhileFilling = false;
    // Adapter calls by operation name ("parent", "children", "nth child", ...).
    std::map<std::string, int> mCalls;
    // "apply a; attach a; ..." as the test classes act.
    std::string mLog;

    // "root: a b; a: a/a1 -" sets the children of each named path ("-" for an empty path).
    void SetTree(const std::string& shape);
    void Log(const std::string& entry) { mLog += entry + "; "; }
    std::string TakeLog();
};

// The test trees' data, on the test tree's boss.
class ITestTreeModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTTREEMODEL;

    virtual TestTreeData& Data() = 0;
};

// The data of the tree that holds the widget (a row, or a widget in a row), or null.
TestTreeData* FindTestTreeData(const IPMUnknown* widget);
// The test path of a row's node (the row or a widget in it); empty when none.
std::string GetRowPath(const IPMUnknown* widget);
