// The user's path over a placed document: an edition of 1,000 to 100,000 records of two fields
// (title and price) loaded, a front document where the records were placed in a grid through
// the record list's place button (a bound frame of two fields pasted once a record; 1,000 and
// 10,000 records placed; at 100,000 records the first 10,000 are placed), or an empty front
// document, then with the record list shown:
// - "click": a click on one of the rows in view (the selection replaced), Records shown alone,
//   after a first click ("first click"), and "click+Fields" the same with the data field list
//   shown too;
// - "grow": rows added to the selection one click at a time with Records, Fields and Images
//   shown;
// - "select all": the list's select-all with Records, Fields and Images shown (its time, and its
//   time per record);
// - "frame+Fields" / "frame": a layout frame drawn (made and selected) while every record is
//   selected, with Fields and Images shown, and with both hidden (Records shown).
// Each figure is the CPU time of one action; "fields" is the front document's data-field count.
// Arguments: records, records placed. Run by hand:
// build/<dir>/benchmarks/panels/panels_placed_document_benchmark

#include "benchmarks/panels/PlacedDocument.h"

#include <benchmark/benchmark.h>

namespace {

using placedbench::PlacedDocument;

constexpr int kClicks = 200;
constexpr int kFrames = 100;

void BM_PlacedDocumentPath(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacedDocument document(records, static_cast<int>(state.range(1)));
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    host::PaletteActions& palettes = document.Palettes();
    for (auto _ : state) {
        // The first click reads the document's data fields for the rows: timed before anything
        // else reads them.
        state.counters["first click ms"] = document.ClickRows(1) / 1000;
        state.counters["fields"] = document.CountDataFields();
        state.counters["click us"] = document.ClickRows(kClicks);
        palettes.ShowPanel(kVLDataFieldListPanelWidgetID);
        state.counters["click+Fields us"] = document.ClickRows(kClicks);
        palettes.ShowPanel(kImageListPanelWidgetID);
        state.counters["grow us"] = document.GrowSelection(kClicks);
        const double all = document.SelectAll();
        state.counters["select all ms"] = all / 1000;
        state.counters["select all us/rec"] = all / records;
        state.counters["frame+Fields us"] = document.DrawFrames(kFrames);
        palettes.HidePanel(kImageListPanelWidgetID);
        palettes.HidePanel(kVLDataFieldListPanelWidgetID);
        state.counters["frame us"] = document.DrawFrames(kFrames);
    }
}
BENCHMARK(BM_PlacedDocumentPath)
    ->Args({1000, 0})
    ->Args({1000, 1000})
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->Args({100000, 0})
    ->Args({100000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
