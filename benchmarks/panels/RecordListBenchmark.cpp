// The record list panel over many records: RebuildRecordList (the model refilled and every row
// made again) over 100,000 records, and the panel's select-all over 1,000 and 4,000 rows (each
// row's selection is stored in the session, which makes the list rebuild: n rebuilds of n rows).
// Prints the time per rebuild and per record, and per select-all. Run by hand:
// build/<dir>/benchmarks/panels/panels_record_list_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/InterfacePtr.h"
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
        if (!mSession.LoadEdition("records.xml",
                                  [records](std::ostream& out) { WriteRecords(out, records); })) {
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
    static void WriteRecords(std::ostream& out, int records)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
        for (int i = 0; i < records; ++i) {
            out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
                << "\" format-ref=\"goods\">\n      <property name=\"title\" value=\"Title " << i
                << "\"/>\n    </sale-item>\n";
        }
        out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
               "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n    </form>\n"
               "  </format-def>\n</edition>\n";
    }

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
    ->Arg(5000)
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
}
BENCHMARK(BM_ToggleSelectAllRecords)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
