// A layout frame drawn (made and selected, one user action each) on a document beside an
// edition of 1,000 to 100,000 records, with the record list shown and hidden: a frame changes
// none of the document's data fields, so the list shown neither lists the records again nor
// fills its rows again, and a frame should cost about the same either way and not grow with
// the records. Prints the time per frame. Run by
// hand: build/<dir>/benchmarks/panels/panels_layout_frame_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Argument 0: records; argument 1: 1 with the record list shown.
void BM_LayoutFrameDrawn(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    panelbench::PluginSession session;
    host::TestHost& host = session.Host();
    host::PaletteActions palettes(host);
    InterfacePtr<IControlView> panel;
    if (state.range(1) != 0) {
        panel = palettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        if (!panel) {
            state.SkipWithError("no record list");
            return;
        }
    }
    if (!session.LoadEdition("records.xml", [records](std::ostream& out) {
            panelbench::WriteRecords(out, records);
        })) {
        state.SkipWithError("no data");
        return;
    }
    host::LayoutBuilder layout(host);
    layout.Finish();
    int frame = 0;
    for (auto _ : state) {
        const PMReal top = 10 + (frame % 50) * 12;
        const PMReal left = 10 + (frame / 50 % 20) * 30;
        const UIDRef made = layout.AddTextFrame(PMRect(left, top, left + 25, top + 10));
        host::SelectionActions::Select(host, UIDList(made));
        ++frame;
    }
    state.counters["frames"] = frame;
}
BENCHMARK(BM_LayoutFrameDrawn)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
