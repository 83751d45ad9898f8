// The user's path over a placed document of records of 20 fields (the fixture of
// PlacedDocument.h: 1,000 and 10,000 records placed; at 100,000 records the first 10,000 are
// placed), with the record list shown:
// - "check": the document difference check against the session's data;
// - "mark differences": the report menu's mark differences after the check (the marker layer
//   made anew and a mark drawn over every differing field's elements);
// - "draw marks": the marks of every managed data field in its state;
// - "sort": the record list sorted through its sort order dialog by the title, descending then
//   ascending (each an OK of the dialog; the time of one);
// - "save" / "close" / "open": the document saved, closed, and the saved file opened again.
// Each figure is the CPU time of one action in milliseconds. Arguments: records, records
// placed. Run by hand: build/<dir>/benchmarks/panels/panels_placed_document_benchmark
//   --benchmark_filter=Checks

#include "benchmarks/panels/PlacedDocument.h"
#include "binding/differences/DocumentDifferenceCheck.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/ui/actions/IActionManager.h"
#include "resources/VLActions.h"
#include "resources/VLPanelIDs.h"
#include "resources/VLReportIDs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using placedbench::MicrosecondsOf;
using placedbench::PlacedDocument;

constexpr int kCatalogueFields = 20;

// The action chosen as the menu chooses it; whether it was performed.
bool ChooseAction(host::TestHost& host, ActionID action)
{
    InterfacePtr<IApplication> application(host.GetSession()->QueryApplication());
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    return actions && host.Call([&] {
        return actions->ChooseAction(host.GetSession()->GetActiveContext(), action);
    }) == IActionManager::ChooseResult::kPerformed;
}

void BM_PlacedDocumentChecks(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacedDocument document(records, static_cast<int>(state.range(1)), kCatalogueFields);
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    host::TestHost& host = document.Host();
    for (auto _ : state) {
        state.counters["fields"] = document.CountDataFields();
        state.counters["check ms"] =
            MicrosecondsOf([&] { (void)host.Call([] { return CheckFrontDocument(); }); }) / 1000;
        state.counters["mark differences ms"] =
            MicrosecondsOf([&] { (void)ChooseAction(host, kVLMarkDifferencesActionID); }) / 1000;
        state.counters["draw marks ms"] =
            MicrosecondsOf([&] { (void)host.Call([] { return DrawDocumentDifferenceMarks(); }); }) /
            1000;
        (void)document.SortByTitle(/*descending=*/true);
        state.counters["sort ms"] = document.SortByTitle(/*descending=*/false) / 1000;

        const std::string path = host.PathOf("placed.indd");
        IDocument* placed = host.GetFrontDocument();
        state.counters["save ms"] =
            MicrosecondsOf([&] { (void)host.SaveDocumentAs(placed, path); }) / 1000;
        state.counters["close ms"] =
            MicrosecondsOf([&] { (void)host.CloseDocument(placed); }) / 1000;
        IDocument* opened = nullptr;
        state.counters["open ms"] = MicrosecondsOf([&] {
                                        opened = host.OpenDocument(path);
                                        host.Idle();
                                    }) /
                                    1000;
        if (opened == nullptr || document.CountDataFields() != state.counters["fields"]) {
            state.SkipWithError("the saved document did not open with its data fields");
        }
    }
}
BENCHMARK(BM_PlacedDocumentChecks)
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
