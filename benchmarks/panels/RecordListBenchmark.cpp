// The record list panel over many records: RebuildRecordList (the model refilled, every row
// walked again and the widgets of the rows in view made) over 1,000 to 100,000 records, and the
// panel's select-all (one change of selection, stored in the session, then one rebuild when the
// host delivers its deferred updates) over as many rows. Prints the time per rebuild and per
// select-all, each also per record. Run by hand:
// build/<dir>/benchmarks/panels/panels_record_list_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/widgets/IControlView.h"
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
        list.Call([](IDataRcLstPanel& panel) { panel.RebuildRecordList(); });
    }
    state.counters["per record"] = panelbench::TimePerItem(state, state.range(0));
}
BENCHMARK(BM_RebuildRecordList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
