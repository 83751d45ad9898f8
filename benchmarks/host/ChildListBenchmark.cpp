// The host's child lists at 1,000, 10,000 and 100,000 children: page items added to one spread
// layer and elements added to the XML root, each in its own undo step (as each paste is), either
// appended or inserted right after the first child (where a paste puts each copy's element);
// then the index of every child looked up, in a scattered order. Each prints the time per
// child. The adding benchmarks fill a document once untimed before the timed fill, so that it
// meets the heap as a session that has been working does, not pages fresh from the kernel
// (which made whichever ran first in a process look several times dearer). Run by hand:
// build/<dir>/benchmarks/host/host_childlist_benchmark

#include "host/core/commands/CmdUtils.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/XMLActions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// Where each new child goes.
enum class PlaceKind { kAppend, kAfterFirst };

constexpr int32 kAppend = -1;

benchmark::Counter TimePerChild(const benchmark::State& state, std::int64_t children)
{
    return benchmark::Counter(static_cast<double>(state.iterations() * children),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every index of 0 ... count - 1 once, scattered.
std::vector<int32> ScatteredIndexes(int32 count)
{
    std::vector<int32> indexes;
    const std::uint64_t step = 7919;  // prime, larger than no size run here divides
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(count); ++i) {
        indexes.push_back(static_cast<int32>((i * step) % static_cast<std::uint64_t>(count)));
    }
    return indexes;
}

// A running host and a new document, closed when done with.
class Parents {
public:
    Parents()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().ReportTo(mFailures)),
          mStarted(mHost.Start())
    {}
    ~Parents() { CloseDocument(); }

    void NewDocument()
    {
        CloseDocument();
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        InterfacePtr<ISpread> spread(mLayout->GetSpread(0), UseDefaultIID());
        InterfacePtr<IDocumentLayer> layer(mLayout->GetCurrentLayer(), UseDefaultIID());
        InterfacePtr<IHierarchy> spreadLayer(spread ? spread->QueryLayer(layer) : nullptr);
        mSpreadLayer = ::GetUIDRef(spreadLayer.get());
        mLayout->Finish();
    }

    // Adds a rectangle to the spread layer at `index`, in its own step.
    void AddPageItem(int32 index)
    {
        mHost.Call([&] {
            CmdUtils::SequenceContext step;
            InterfacePtr<IHierarchy> layer(mSpreadLayer, UseDefaultIID());
            InterfacePtr<IHierarchy> item(
                CreateObject2<IHierarchy>(mSpreadLayer.GetDataBase(), kRectangleBoss));
            layer->AddChild(item, index);
        });
    }
    // Adds an element to the root at `index`, in its own step.
    void AddElement(int32 index)
    {
        mHost.Call([&] {
            CmdUtils::SequenceContext step;
            XMLReference made;
            const int32 at = index == kAppend ? RootElement()->GetChildCount() : index;
            (void)host::CreateElement(WideString("e"), kInvalidUID, Root(), at, made);
        });
    }

    InterfacePtr<IHierarchy> SpreadLayer() const
    {
        return InterfacePtr<IHierarchy>(mSpreadLayer, UseDefaultIID());
    }
    InterfacePtr<IIDXMLElement> RootElement() const
    {
        return InterfacePtr<IIDXMLElement>(Root().Instantiate());
    }

private:
    XMLReference Root() const { return host::XMLActions::RootOf(mLayout->GetDocument()); }
    void CloseDocument()
    {
        if (mLayout) {
            mHost.CloseDocument(mLayout->GetDocument());
            mLayout.reset();
        }
    }

    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    UIDRef mSpreadLayer;
};

int32 IndexFor(PlaceKind place, int32 added)
{
    return place == PlaceKind::kAppend || added == 0 ? kAppend : 1;
}

void BM_AddPageItems(benchmark::State& state, PlaceKind place)
{
    const auto count = static_cast<int32>(state.range(0));
    Parents parents;
    const auto addAll = [&] {
        for (int32 i = 0; i < count; ++i) {
            parents.AddPageItem(IndexFor(place, i));
        }
    };
    parents.NewDocument();
    addAll();  // warms the heap (see the file's comment)
    for (auto _ : state) {
        state.PauseTiming();
        parents.NewDocument();
        state.ResumeTiming();
        addAll();
    }
    if (parents.SpreadLayer()->GetChildCount() != count) {
        state.SkipWithError("the layer does not hold every item");
    }
    state.counters["per child"] = TimePerChild(state, count);
}

void BM_AddElements(benchmark::State& state, PlaceKind place)
{
    const auto count = static_cast<int32>(state.range(0));
    Parents parents;
    const auto addAll = [&] {
        for (int32 i = 0; i < count; ++i) {
            parents.AddElement(IndexFor(place, i));
        }
    };
    parents.NewDocument();
    addAll();  // warms the heap (see the file's comment)
    for (auto _ : state) {
        state.PauseTiming();
        parents.NewDocument();
        state.ResumeTiming();
        addAll();
    }
    if (parents.RootElement()->GetChildCount() != count) {
        state.SkipWithError("the root does not hold every element");
    }
    state.counters["per child"] = TimePerChild(state, count);
}

// Looks up the index of every child of a parent filled by pastes after its first child.
void BM_FindPageItemIndexes(benchmark::State& state)
{
    const auto count = static_cast<int32>(state.range(0));
    Parents parents;
    parents.NewDocument();
    for (int32 i = 0; i < count; ++i) {
        parents.AddPageItem(IndexFor(PlaceKind::kAfterFirst, i));
    }
    InterfacePtr<IHierarchy> layer = parents.SpreadLayer();
    std::vector<UID> children;
    for (int32 index : ScatteredIndexes(count)) {
        children.push_back(layer->GetChildUID(index));
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (UID child : children) {
            sum += layer->GetChildIndex(child);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per child"] = TimePerChild(state, count);
}

void BM_FindElementIndexes(benchmark::State& state)
{
    const auto count = static_cast<int32>(state.range(0));
    Parents parents;
    parents.NewDocument();
    for (int32 i = 0; i < count; ++i) {
        parents.AddElement(IndexFor(PlaceKind::kAfterFirst, i));
    }
    InterfacePtr<IIDXMLElement> root = parents.RootElement();
    std::vector<XMLReference> children;
    for (int32 index : ScatteredIndexes(count)) {
        children.push_back(root->GetNthChild(index));
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const XMLReference& child : children) {
            sum += root->FindChild(child);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per child"] = TimePerChild(state, count);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_AddPageItems, append, PlaceKind::kAppend)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(BM_AddPageItems, after_first, PlaceKind::kAfterFirst)
    ->Apply(Sizes)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AddElements, append, PlaceKind::kAppend)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(BM_AddElements, after_first, PlaceKind::kAfterFirst)->Apply(Sizes)->Iterations(1);
BENCHMARK(BM_FindPageItemIndexes)->Apply(Sizes);
BENCHMARK(BM_FindElementIndexes)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
