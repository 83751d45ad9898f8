// Times a tree view rebuilt after a change of root, as every data reload rebuilds the record
// list: 10,000 rows (1,000 first-level nodes, each expanded, with 9 children), 100 of them
// selected, each row a row widget with a check box and a name text, filled by the widget
// manager and with an observer attached. The rebuild (clear, then change of root) walks the
// adapter again, keeps expansion and selection, and makes every row anew. Run by hand:
// build/<dir>/benchmarks/host/host_treeview_benchmark

#include "host/core/notification/CObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/streams/IPMStream.h"
#include "host/session/Host.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/core/strings/PMString.h"
#include <unistd.h>

namespace {

// The tree has 1,000 first-level rows plus 1,000 × 9 child rows, so 10,000 rows in all. The
// constructor selects every hundredth row, which gives the 100 rows in kSelected.
constexpr int kFirstLevel = 1000;
constexpr int kChildren = 9;
constexpr int kSelected = 100;
// Every plug-in, widget, class, node type and implementation ID below is this prefix plus a small
// offset. IDs of the same kind get different offsets so that they stay distinct.
constexpr uint32 kPrefix = 0x790000;

constexpr PluginID kBenchPlugInID{kPrefix};
// These are resource IDs inside this plug-in. kViews maps them to the panel and row widget lists,
// and RegisterStyles points rows at kRowView.
constexpr RsrcID kPanelView{1};
constexpr RsrcID kRowView{2};
constexpr WidgetID kTreeWidgetID{kPrefix + 1};
constexpr WidgetID kBoxWidgetID{kPrefix + 2};
constexpr NodeType kBenchNodeType{kPrefix + 1};
constexpr ClassID kBenchTreeBoss{kPrefix + 1};
constexpr ClassID kBenchRowBoss{kPrefix + 2};
constexpr ImplementationID kAdapterImpl{kPrefix + 1};
constexpr ImplementationID kWidgetMgrImpl{kPrefix + 2};
constexpr ImplementationID kRowObserverImpl{kPrefix + 3};

// A node: its first-level index and its child index (-1 for a first-level node, both -1 for
// the root).
class BenchNode final : public NodeIDClass {
public:
    BenchNode(int32 first, int32 child) : mFirst(first), mChild(child) {}

    int32 GetFirst() const { return mFirst; }
    int32 GetChild() const { return mChild; }

    NodeType GetNodeType() const override { return kBenchNodeType; }
    // Nodes order by first-level index, then by child index, so a parent sorts just before its own
    // children: (3,-1) < (3,0) < (3,8) < (4,-1). The cast is unchecked, so `other` must be a
    // BenchNode.
    int32 Compare(const NodeIDClass* other) const override
    {
        const auto* node = static_cast<const BenchNode*>(other);
        if (mFirst != node->mFirst) {
            return mFirst < node->mFirst ? -1 : 1;
        }
        return mChild == node->mChild ? 0 : (mChild < node->mChild ? -1 : 1);
    }
    NodeIDClass* Clone() const override { return new BenchNode(mFirst, mChild); }
    void Read(IPMStream* stream) override
    {
        stream->XferInt32(mFirst);
        stream->XferInt32(mChild);
    }
    void Write(IPMStream* stream) const override
    {
        // XferInt32 is the call Read uses to fill the fields, and it takes them by reference.
        // Write passes copies so that the method can stay const.
        int32 first = mFirst;
        int32 child = mChild;
        stream->XferInt32(first);
        stream->XferInt32(child);
    }
    PMString GetDescription() const override
    {
        // "item " plus two ints of at most 11 characters each, a dot and the terminator come to 29
        // bytes, which fits in 32.
        char text[32];
        std::snprintf(text, sizeof text, "item %d.%d", static_cast<int>(mFirst),
                      static_cast<int>(mChild));
        return PMString(text);
    }

private:
    int32 mFirst;
    int32 mChild;
};

// The hierarchy is computed from indices rather than stored. Every root, child or generic node it
// hands out is a freshly allocated BenchNode.
class BenchAdapter final : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit BenchAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    NodeID GetRootNode() const override { return NodeID(new BenchNode(-1, -1)); }
    NodeID GetParentNode(const NodeID&) const override { return NodeID(); }
    // The root (first < 0) has 1,000 children, a first-level node (child < 0) has 9, and a child
    // node has none, so the tree is two levels deep.
    int32 GetNumChildren(const NodeID& node) const override
    {
        const auto* bench = static_cast<const BenchNode*>(node.Get());
        if (bench->GetFirst() < 0) {
            return kFirstLevel;
        }
        return bench->GetChild() < 0 ? kChildren : 0;
    }
    bool16 AcceptsDropOnChild(const NodeID&, int32) const override { return kFalse; }
    NodeID GetNthChild(const NodeID& parent, int32 n) const override
    {
        const auto* bench = static_cast<const BenchNode*>(parent.Get());
        return bench->GetFirst() < 0 ? NodeID(new BenchNode(n, -1))
                                     : NodeID(new BenchNode(bench->GetFirst(), n));
    }
    // A node's index within its parent is its first-level index for first-level nodes and its
    // child index otherwise: (4,-1) gives 4 and (4,2) gives 2.
    int32 GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        const auto* bench = static_cast<const BenchNode*>(child.Get());
        return bench->GetChild() < 0 ? bench->GetFirst() : bench->GetChild();
    }
    NodeID GetGenericNodeID() const override { return NodeID(new BenchNode(-1, -1)); }
};

// Names the row and sets its check box, as the plug-in's lists do.
class BenchWidgetMgr final : public CTreeViewWidgetMgr {
public:
    explicit BenchWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth) {}

    void RegisterStyles() override { RegisterStyleWidget(2, kRowView, kBenchPlugInID); }
    // This runs for each row the manager makes. It sets the name from GetDescription, such as
    // "item 4.2", and checks the box only when the row has one.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets, int32) override
    {
        SetNodeName(rowWidgets, node.GetDescription());
        InterfacePtr<IBooleanControlData> box(rowWidgets->FindWidget(kBoxWidgetID),
                                              UseDefaultIID());
        if (box) {
            box->Select(kTrue, kFalse);
        }
        return kTrue;
    }
};

// Follows the row's check box while the row is attached.
class BenchRowObserver final : public CObserver {
public:
    explicit BenchRowObserver(IPMUnknown* boss) : CObserver(boss) {}

    // Attach and detach both look up the box through QueryBox. A row without the box therefore
    // neither attaches nor detaches, and the pair stays balanced.
    void AutoAttach() override
    {
        if (InterfacePtr<ISubject> box = QueryBox()) {
            box->AttachObserver(this, IID_IBOOLEANCONTROLDATA);
        }
    }
    void AutoDetach() override
    {
        if (InterfacePtr<ISubject> box = QueryBox()) {
            box->DetachObserver(this, IID_IBOOLEANCONTROLDATA);
        }
    }

private:
    // The panel data comes from the same boss as the observer. The result is null when the boss
    // has no panel data or no widget with kBoxWidgetID.
    InterfacePtr<ISubject> QueryBox() const
    {
        InterfacePtr<IPanelControlData> widgets(this, UseDefaultIID());
        return InterfacePtr<ISubject>(widgets ? widgets->FindWidget(kBoxWidgetID) : nullptr,
                                      UseDefaultIID());
    }
};

// The factories for the three implementation IDs are collected here. The list is handed to the
// PlugIn in RunningTree, so that kClasses can create the adapter, widget manager and row observer.
FactoryList gBenchRecords;
VL_REGISTER_IMPLEMENTATION(gBenchRecords, BenchAdapter, kAdapterImpl);
VL_REGISTER_IMPLEMENTATION(gBenchRecords, BenchWidgetMgr, kWidgetMgrImpl);
VL_REGISTER_IMPLEMENTATION(gBenchRecords, BenchRowObserver, kRowObserverImpl);

constexpr WidgetDefinition kPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{kPrefix}, {0, 0, 300, 600}),
    Widget(1, WidgetKind::kTreeView, kTreeWidgetID, {10, 10, 290, 590}).Class(kBenchTreeBoss),
};
constexpr WidgetDefinition kRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{kPrefix + 3}, {0, 0, 280, 20}).Class(kBenchRowBoss),
    Widget(1, WidgetKind::kIconCheckBox, kBoxWidgetID, {2, 2, 18, 18}),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {20, 0, 280, 20}),
};
constexpr ViewDefinition kViews[] = {{kPanelView, kPanelWidgets, {}}, {kRowView, kRowWidgets, {}}};
constexpr InterfaceEntry kTreeInterfaces[] = {
    {IID_ITREEVIEWHIERARCHYADAPTER, kAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kWidgetMgrImpl},
};
constexpr InterfaceEntry kRowInterfaces[] = {{IID_IOBSERVER, kRowObserverImpl}};
// Each benchmark class builds on a host boss and adds only the interfaces listed in its entry.
constexpr ClassDefinition kClasses[] = {
    {kBenchTreeBoss, kTreeViewWidgetBoss, kTreeInterfaces},
    {kBenchRowBoss, kTreeNodeWidgetBoss, kRowInterfaces},
};

// This is passed as the PlugIn's last constructor argument and does nothing.
void keepNothing() {}

// A running host with the benchmark's panel, its tree built, every first-level node expanded
// and every hundredth row selected.
class RunningTree {
public:
    // The settings folder name includes the process ID, so concurrent runs do not share settings.
    // mFolder is declared before mPlugIn and mHost, so the path already exists when the host
    // options use it.
    RunningTree()
        : mFolder(std::filesystem::temp_directory_path() /
                  ("vl-tree-bench-" + std::to_string(::getpid()))),
          mPlugIn(kBenchPlugInID, gBenchRecords, PluginResources().Classes(kClasses).Views(kViews),
                  &keepNothing)
    {
        host::HostOptions options;
        options.mSettings = host::HostSettings::DefaultsUnder(mFolder.string());
        options.mLinkedPlugIns.push_back(&mPlugIn);
        mHost = std::make_unique<host::Host>(options);
        // Nothing below can run without a started host, so the process stops here.
        if (mHost->Start() != kSuccess) {
            std::fprintf(stderr, "the host did not start\n");
            std::abort();
        }
        // Every object model call in the constructor and in Rebuild runs inside a HostCallScope.
        host::HostCallScope call(*mHost->GetObjectModel());
        mPanel.reset(host::InstantiateView(kBenchPlugInID, kPanelView));
        InterfacePtr<IPanelControlData> widgets(mPanel, UseDefaultIID());
        mManager = InterfacePtr<ITreeViewMgr>(widgets->FindWidget(kTreeWidgetID), UseDefaultIID());
        mController = InterfacePtr<ITreeViewController>(mManager, UseDefaultIID());
        // The root gives 1,000 rows, and expanding each first-level node adds its 9 children, for
        // 10,000 rows.
        mManager->ChangeRoot(kTrue);
        for (int32 first = 0; first < kFirstLevel; ++first) {
            mManager->ExpandNode(NodeID(new BenchNode(first, -1)));
        }
        // Each first-level node sits at row 10 × its index once expanded, so rows 0, 100, …, 9900
        // are the first-level nodes 0, 10, …, 990: 100 selections.
        for (int32 row = 0; row < kFirstLevel * (kChildren + 1); row += 100) {
            mController->Select(mManager->GetRowNode(row), kFalse, kFalse);
        }
    }
    // The interface pointers are released before the host stops. The folder is then removed with
    // an error_code, so a failed removal is ignored instead of throwing.
    ~RunningTree()
    {
        mController.reset();
        mManager.reset();
        mPanel.reset();
        mHost->Stop();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }

    // This is the timed step: the tree is cleared, then the root is changed again, which rebuilds
    // every row from the adapter.
    void Rebuild()
    {
        host::HostCallScope call(*mHost->GetObjectModel());
        mManager->ClearTree(kFalse);
        mManager->ChangeRoot(kTrue);
    }
    int32 CountRows() const { return mManager->GetRowCount(); }
    int32 CountSelected() const { return mController->CountSelected(); }

private:
    std::filesystem::path mFolder;
    PlugIn mPlugIn;
    std::unique_ptr<host::Host> mHost;
    InterfacePtr<IControlView> mPanel;
    InterfacePtr<ITreeViewMgr> mManager;
    InterfacePtr<ITreeViewController> mController;
};

void BM_RebuildAfterChangeOfRoot(benchmark::State& state)
{
    // The tree is built once, outside the timed loop, so only the rebuilds are measured.
    RunningTree tree;
    for (auto _ : state) {
        tree.Rebuild();
    }
    // After the last rebuild, the row and selection counts must still be 10,000 and 100; otherwise
    // the run is reported as an error.
    if (tree.CountRows() != kFirstLevel * (kChildren + 1) || tree.CountSelected() != kSelected) {
        state.SkipWithError("the rebuild lost rows or selected nodes");
    }
    // Items processed are iterations times rows, e.g. 20 iterations report 200,000 rows.
    state.SetItemsProcessed(state.iterations() * tree.CountRows());
}
BENCHMARK(BM_RebuildAfterChangeOfRoot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
