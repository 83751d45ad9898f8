// A user's session with and without the record list shown: an edition of N records loaded, 400
// text frames each typed into and bound to a record's title (one user action each), the
// difference check run, and, with the list shown, every row selected with the panel's
// select-all. The list shown should cost little more than the list hidden, and the session
// should grow no faster than the records. Prints the CPU time per record and the process's peak
// resident memory (run one configuration per process to read the peak of that one alone:
// --benchmark_filter=BM_Session/8000/1). Run by hand:
// build/<dir>/benchmarks/panels/panels_session_benchmark

#include "bases/vlBaseWidgetObserver.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "dataengine/tf/Field.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/WideString.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TextActions.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 400;

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The whole session; answers how many rows the list selected (0 when it is hidden).
int32 RunSession(int records, bool listShown)
{
    panelbench::PluginSession session;
    host::TestHost& host = session.Host();
    host::PaletteActions palettes(host);
    InterfacePtr<IControlView> panel;
    if (listShown) {
        panel = palettes.ShowPanel(kVLDataRecordListPanelWidgetID);
    }
    if (!session.LoadEdition("records.xml", [records](std::ostream& out) {
            panelbench::WriteRecords(out, records);
        })) {
        return -1;
    }
    host::LayoutBuilder layout(host);
    std::vector<UIDRef> frames;
    for (int i = 0; i < kFrames; ++i) {
        const PMReal left = 10.0 + (i % 10) * 60.0;
        const PMReal top = 10.0 + (i / 10) * 40.0;
        frames.push_back(layout.AddTextFrame(PMRect(left, top, left + 55, top + 30)));
    }
    layout.Finish();
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    for (int i = 0; i < kFrames; ++i) {
        const InDesign::TextRange story(host::TextActions::StoryOf(frames[i]), 0, 1);
        (void)host::TextActions::Type(host, host::TextActions::StoryOf(frames[i]), 0, "x");
        const int record = static_cast<int>(static_cast<long long>(i) * records / kFrames);
        const std::string path = "//Shop/R-" + std::to_string(record) + "/title";
        const ErrorCode bound = host.Call([&] {
            auto* field = dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
            if (field == nullptr || !commands) {
                return kFailure;
            }
            return commands->CreateTextElement(story, WideString(), GetFormatOfField(field), field,
                                               nullptr);
        });
        if (bound != kSuccess) {
            std::cerr << "cannot bind " << path << "\n";
            return -1;
        }
    }
    host.Call([] { CvlBaseWidgetObserver::DoAction(kVLDifferenceCheckActionID); });
    if (!listShown) {
        return 0;
    }
    host.Call([] { CvlBaseWidgetObserver::DoAction(kVLToggleSelectAllRecordsActionID); });
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    InterfacePtr<ITreeViewController> selection(
        widgets ? widgets->FindWidget(kVLRcLstTreeWidgetID) : nullptr, UseDefaultIID());
    return selection ? selection->CountSelected() : -1;
}

void BM_Session(benchmark::State& state)
{
    const auto records = static_cast<int>(state.range(0));
    const bool listShown = state.range(1) != 0;
    int32 selected = 0;
    for (auto _ : state) {
        selected = RunSession(records, listShown);
    }
    if (selected < 0 || (listShown && selected != records)) {
        state.SkipWithError("the session did not run through");
        return;
    }
    state.counters["per record"] = panelbench::TimePerItem(state, records);
    state.counters["peak MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_Session)
    ->ArgsProduct({{2000, 8000, 32000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
