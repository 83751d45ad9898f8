// The record list panel over many records: RebuildRecordList over 1,000 to 100,000 records,
// once with the tree's rows cleared first (the model refilled, every row walked again and the
// widgets of the rows in view made, as when the records changed) and once over the rows it
// already shows (the model refilled, the rows keep their nodes and only the rows in view are
// made anew, as after a check), and the panel's select-all (one change of selection, stored in
// the session) over as many rows, and rows selected one click at a time. Prints the time per rebuild and per select-all, each also per
// record. Run by hand:
// build/<dir>/benchmarks/panels/panels_record_list_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/records/IDataRcLstPanel.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

// A running host with the plug-in, an edition file of `records` records loaded as the
// session's data and the record list panel shown.
class RecordListOf {
public:
    explicit RecordListOf(int records)
    {
        if (!mSession.LoadEdition("records.xml", [records](std::ostream& out) {
                panelbench::WriteRecords(out, records);
            })) {
            return;
        }
        host::PaletteActions palettes(mSession.Host());
        InterfacePtr<IControlView> panel = palettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        mPanel = InterfacePtr<IDataRcLstPanel>(panel, UseDefaultIID());
        if (!mPanel) {
            std::cerr << "cannot show the record list\n";
        }
    }

    bool IsReady() const { return mPanel != nullptr; }
    // Removes every row of the list's tree, so that the next rebuild walks every record.
    void ClearRows()
    {
        InterfacePtr<IPanelControlData> widgets(mPanel, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> rows(
            widgets ? widgets->FindWidget(kVLRcLstTreeWidgetID) : nullptr, UseDefaultIID());
        if (rows) {
            mSession.Host().Call([&] { rows->ClearTree(kFalse); });
        }
    }
    template <class Operation>
    void Call(Operation&& operation)
    {
        mSession.Host().Call([&] { operation(*mPanel); });
    }

private:
    panelbench::PluginSession mSession;
    InterfacePtr<IDataRcLstPanel> mPanel;
};

void BM_RebuildRecordList(benchmark::State& state)
{
    RecordListOf list(static_cast<int>(state.range(0)));
    if (!list.IsReady()) {
        state.SkipWithError("no record list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        list.ClearRows();
        state.ResumeTiming();
        list.Call([](IDataRcLstPanel& panel) { panel.RebuildRecordList(); });
    }
    state.counters["per record"] = panelbench::TimePerItem(state, state.range(0));
}
BENCHMARK(BM_RebuildRecordList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RebuildSameRecordList(benchmark::State& state)
{
    RecordListOf list(static_cast<int>(state.range(0)));
    if (!list.IsReady()) {
        state.SkipWithError("no record list");
        return;
    }
    for (auto _ : state) {
        list.Call([](IDataRcLstPanel& panel) { panel.RebuildRecordList(); });
    }
    state.counters["per record"] = panelbench::TimePerItem(state, state.range(0));
}
BENCHMARK(BM_RebuildSameRecordList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ToggleSelectAllRecords(benchmark::State& state)
{
    RecordListOf list(static_cast<int>(state.range(0)));
    if (!list.IsReady()) {
        state.SkipWithError("no record list");
        return;
    }
    for (auto _ : state) {
        // From none to all (timed), then back to none (not timed).
        list.Call([](IDataRcLstPanel& panel) { panel.ToggleSelectAllRecords(); });
        state.PauseTiming();
        list.Call([](IDataRcLstPanel& panel) { panel.ToggleSelectAllRecords(); });
        state.ResumeTiming();
    }
    state.counters["per record"] = panelbench::TimePerItem(state, state.range(0));
}
BENCHMARK(BM_ToggleSelectAllRecords)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Rows selected one click at a time (each click adds the next row behind the selection), over
// 1,000 to 100,000 records, up to 16,000 rows: each click should cost the row it adds, whatever
// the selection holds already. Arguments: records, clicks; prints the time per click.
void BM_SelectRowsOneAtATime(benchmark::State& state)
{
    RecordListOf list(static_cast<int>(state.range(0)));
    if (!list.IsReady()) {
        state.SkipWithError("no record list");
        return;
    }
    const auto clicks = static_cast<int32>(state.range(1));
    for (auto _ : state) {
        for (int32 row = 0; row < clicks; ++row) {
            list.Call([&](IDataRcLstPanel& panel) {
                InterfacePtr<IPanelControlData> widgets(&panel, UseDefaultIID());
                IControlView* tree = widgets ? widgets->FindWidget(kVLRcLstTreeWidgetID) : nullptr;
                InterfacePtr<ITreeViewController> selection(tree, UseDefaultIID());
                InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
                selection->Select(rows->GetRowNode(row), kTrue, kTrue);
            });
        }
    }
    state.counters["per click"] = panelbench::TimePerItem(state, clicks);
}
BENCHMARK(BM_SelectRowsOneAtATime)
    ->Args({1000, 1000})
    ->Args({10000, 4000})
    ->Args({100000, 4000})
    ->Args({100000, 16000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
