// Two actions over every placed record of a placed document (see PlacedDocument.h), each in a
// document of its own, 1,000 and 10,000 records placed:
// - "items": the record list's "Items" (select the linked page items) with every record
//   selected: its time and its time per record ("items us/rec"), and the layout items it
//   selected;
// - "csv": the output package with its CSV table alone, after the document was checked: the resident memory its peak reached
//   over what the process held before, after the heap gave its free memory back ("csv MB over
//   resident"), how far it raised the process's peak, which the placing set ("csv MB over
//   peak"), and the CSV's size.
// Figures are CPU time and /proc/self/status. Run by hand:
// build/<dir>/benchmarks/panels/panels_placed_document_benchmark --benchmark_filter=Items

#include "benchmarks/panels/PlacedDocument.h"
#include "binding/differences/DocumentDifferenceCheck.h"
#include "host/selection/ISelectionManager.h"
#include "reports/package/OutputPackage.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>

namespace {

using placedbench::PlacedDocument;

// Every record of the edition selected in the session.
void SelectEveryRecord(PlacedDocument& document, int records)
{
    std::vector<PMString> keys;
    for (int i = 1; i <= records; ++i) {
        keys.emplace_back(("R-" + std::to_string(i)).c_str());
    }
    document.Host().Call([&] { document.Data()->SetSelectedRecords(keys); });
}

void BM_PlacedDocumentItems(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacedDocument document(records, records);
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    SelectEveryRecord(document, records);
    for (auto _ : state) {
        const double spent = placedbench::MicrosecondsOf([&] {
            document.Host().Call(
                [] { CvlBaseWidgetObserver::DoAction(kVLSelectLinkedItemsActionID); });
        });
        state.counters["items ms"] = spent / 1000;
        state.counters["items us/rec"] = spent / records;
    }
    state.counters["selected"] = document.Host().Call([] {
        ISelectionManager* selection = host::GetActiveSelectionManager();
        return selection ? static_cast<double>(selection->GetSelection().mItems.size()) : 0.0;
    });
}
BENCHMARK(BM_PlacedDocumentItems)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PlacedDocumentPackageCSV(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacedDocument document(records, records);
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    // The report lists the records the check found.
    if (document.Host().Call([] { return CheckFrontDocument(); }) != kSuccess) {
        state.SkipWithError("the document could not be checked");
        return;
    }
    const std::string folder = document.Host().PathOf("package");
    std::filesystem::create_directories(folder);
    VLOutputPackageSettings settings;
    settings.set(VLOutputPackageSettings::kWriteCSV, true);
    for (auto _ : state) {
        const double peakBefore = panelbench::StatusMegabytes("VmHWM");
        // Memory freed earlier goes back to the system, so that what the CSV takes shows in the
        // resident memory rather than in reused heap.
        malloc_trim(0);
        const double residentBefore = panelbench::StatusMegabytes("VmRSS");
        if (!panelbench::ResetPeakMemory()) {
            state.SkipWithError("the kernel does not reset the peak resident memory");
            return;
        }
        const std::int32_t result =
            document.Host().Call([&] { return WriteOutputPackage(settings, folder, "package"); });
        const double peakAfter = panelbench::StatusMegabytes("VmHWM");
        if (result != 0) {
            state.SkipWithError("the package was not written");
            return;
        }
        state.counters["csv MB over resident"] = peakAfter - residentBefore;
        state.counters["csv MB over peak"] = std::max(0.0, peakAfter - peakBefore);
    }
    std::error_code error;
    const auto bytes = std::filesystem::file_size(folder + "/package.csv", error);
    state.counters["csv KB"] = error ? -1.0 : static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_PlacedDocumentPackageCSV)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
