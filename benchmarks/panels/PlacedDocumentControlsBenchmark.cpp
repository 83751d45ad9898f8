// The record list's and the Fields panel's other controls on the user's path (see
// PlacedDocument.h), each in a document of its own, Records, Fields and Images shown:
// - "sort selected": the record list sorted by the title through its sort order dialog, twice
//   (descending, then ascending), with every row selected: the CPU time of the second sort, per
//   row, and the rows still selected after it ("selected after");
// - "apply": a click on the Fields panel's apply button (the first record's title into a frame bound to
//   another record's title), 50 times, and the same apply by a double click on the field's row
//   ("double click"), a time each, and the title the frame shows after ("applied", 1 when it is
//   the first record's);
// - "ignore toggle": the record list's ignore toggle of one record, 100 times (a row after
//   another), a time each;
// - "ignore all": after one record's ignore toggle, "All" then "Ignore" in the record list over
//   a placed document (every record marked at once), then one record's toggle while every
//   record carries its mark, 10 times (a time each) and the bytes the last one's undo step
//   keeps ("toggle undo bytes");
// - "mark unlisted": the record list's "Mark unlisted" box toggled with every record listed
//   (nothing to mark) over a placed document: the first toggle ("first") and a time each of the
//   next ten, and the undo steps they left (none: nothing is written); the third argument 0
//   shows the record list alone, 1 the Fields and Images panels as well;
// - "unlisted apply": with "Mark unlisted" on over a placed document, the Fields panel's apply
//   button (the first record's title into a frame bound to another record's title), 20 times,
//   a time each.
// Each figure is CPU time, the deferred updates the action leaves delivered with it. Arguments:
// records, records placed. Run by hand:
// build/<dir>/benchmarks/panels/panels_placed_document_benchmark --benchmark_filter=Controls

#include "benchmarks/panels/PlacedDocument.h"
#include "host/testkit/WidgetRobot.h"
#include "resources/VLActions.h"
#include "resources/VLPanelIDs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using placedbench::MicrosecondsEach;
using placedbench::MicrosecondsOf;
using placedbench::PlacedDocument;

constexpr int kApplies = 50;
constexpr int kToggles = 100;
constexpr int kBoxToggles = 10;
constexpr int kUnlistedApplies = 20;

// With the records listed, the Fields and Images panels shown as well and the widgets of one of
// the panels; null (the benchmark skipped with the reason) otherwise.
std::unique_ptr<host::WidgetRobot> ShowPanels(PlacedDocument& document, WidgetID panel,
                                              benchmark::State& state)
{
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return nullptr;
    }
    document.ShowFieldsAndImages();
    InterfacePtr<IControlView> view = document.Palettes().QueryPanel(panel);
    if (!view) {
        state.SkipWithError("a panel is not shown");
        return nullptr;
    }
    return std::make_unique<host::WidgetRobot>(document.Host(), view.get());
}

void BM_PlacedDocumentControlsSortSelected(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacedDocument document(records, static_cast<int>(state.range(1)));
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    document.ShowFieldsAndImages();
    (void)document.SelectAll();
    InterfacePtr<ITreeViewController> selection(document.Tree(), UseDefaultIID());
    for (auto _ : state) {
        (void)document.SortByTitle(/*descending=*/true);
        const double spent = document.SortByTitle(/*descending=*/false);
        state.counters["sort selected ms"] = spent / 1000;
        state.counters["sort selected us/row"] = spent / records;
        state.counters["selected after"] = selection->CountSelected();
    }
}
BENCHMARK(BM_PlacedDocumentControlsSortSelected)
    ->Args({1000, 1000})
    ->Args({2000, 2000})
    ->Args({10000, 10000})
    ->Args({16000, 10000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records (nothing placed).
void BM_PlacedDocumentControlsApply(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), 0);
    std::unique_ptr<host::WidgetRobot> fields =
        ShowPanels(document, kVLDataFieldListPanelWidgetID, state);
    if (!fields) {
        return;
    }
    host::TestHost& host = document.Host();
    // The first record shown in the Fields panel, its first field's row selected, and one
    // frame selected in the layout.
    (void)document.ClickRows(1);
    host::TreeRobot rows(host, fields->Find(kVLDtFldLstTreeWidgetID));
    const UIDRef frame = document.BindTextFrame("//Shop/R-2/title", "Title 2");
    host::SelectionActions::Select(host, UIDList(frame));
    if (!rows.Click(0)) {
        state.SkipWithError("the Fields panel shows no field");
        return;
    }
    for (auto _ : state) {
        state.counters["apply us"] = MicrosecondsEach(kApplies, [&](int) {
            (void)fields->Click(kVLDtFldLstApplyButtonWidgetID);
            host.Idle();
        });
        state.counters["double click us"] = MicrosecondsEach(kApplies, [&](int) {
            (void)rows.DoubleClick(0);
            host.Idle();
        });
        state.counters["applied"] =
            document.DescribeStory(frame).find("|Title 1]") != std::string::npos ? 1 : 0;
    }
}
BENCHMARK(BM_PlacedDocumentControlsApply)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records (nothing placed).
void BM_PlacedDocumentControlsIgnoreToggle(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), 0);
    std::unique_ptr<host::WidgetRobot> list =
        ShowPanels(document, kVLDataRecordListPanelWidgetID, state);
    if (!list) {
        return;
    }
    host::TestHost& host = document.Host();
    host::TreeRobot rows(host, document.Tree());
    for (auto _ : state) {
        double spent = 0;
        for (int toggle = 0; toggle < kToggles; ++toggle) {
            (void)rows.Click(toggle % placedbench::kRowsClicked);
            spent += MicrosecondsOf([&] {
                (void)list->Click(kVLRcLstToggleIgnoreButtonWidgetID);
                host.Idle();
            });
        }
        state.counters["ignore toggle us"] = spent / kToggles;
    }
}
BENCHMARK(BM_PlacedDocumentControlsIgnoreToggle)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(16000)
    ->Arg(100000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records, records placed.
void BM_PlacedDocumentControlsIgnoreAll(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<host::WidgetRobot> list =
        ShowPanels(document, kVLDataRecordListPanelWidgetID, state);
    if (!list) {
        return;
    }
    host::TestHost& host = document.Host();
    host::TreeRobot rows(host, document.Tree());
    IDataBase* db = document.Layout().GetDataBase();
    const auto toggle = [&] {
        (void)list->Click(kVLRcLstToggleIgnoreButtonWidgetID);
        host.Idle();
    };
    for (auto _ : state) {
        (void)rows.Click(1);
        toggle();
        (void)list->Click(kVLRcLstSelectAllButtonWidgetID);
        host.Idle();
        state.counters["ignore all ms"] = MicrosecondsOf(toggle) / 1000;
        state.counters["toggle marked ms"] =
            MicrosecondsEach(kBoxToggles,
                             [&](int each) {
                                 (void)rows.Click(each % placedbench::kRowsClicked);
                                 toggle();
                             }) /
            1000;
        state.counters["toggle undo bytes"] =
            static_cast<double>(db->GetUndoHistory().GetUndoStepBytes(0));
    }
}
BENCHMARK(BM_PlacedDocumentControlsIgnoreAll)
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records, records placed, whether the Fields and Images panels are shown.
void BM_PlacedDocumentControlsMarkUnlisted(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<host::WidgetRobot> list;
    if (state.range(2) != 0) {
        list = ShowPanels(document, kVLDataRecordListPanelWidgetID, state);
    } else if (document.IsReady()) {
        InterfacePtr<IControlView> view =
            document.Palettes().QueryPanel(kVLDataRecordListPanelWidgetID);
        list = std::make_unique<host::WidgetRobot>(document.Host(), view.get());
    }
    if (!list) {
        return;
    }
    host::TestHost& host = document.Host();
    IDataBase* db = document.Layout().GetDataBase();
    for (auto _ : state) {
        const int32 steps = db->GetUndoHistory().GetUndoCount();
        const auto toggle = [&](int) {
            (void)list->Click(kVLRcLstMarkUnlistedBoxWidgetID);
            host.Idle();
        };
        // The first reads the document's data-field items and their marks; the others find
        // them unchanged.
        state.counters["mark unlisted first ms"] = MicrosecondsEach(1, toggle) / 1000;
        state.counters["mark unlisted ms"] = MicrosecondsEach(kBoxToggles, toggle) / 1000;
        state.counters["undo steps"] = db->GetUndoHistory().GetUndoCount() - steps;
        state.counters["fields"] = document.CountDataFields();
    }
}
BENCHMARK(BM_PlacedDocumentControlsMarkUnlisted)
    ->Args({1000, 1000, 1})
    ->Args({2000, 2000, 1})
    ->Args({4000, 4000, 1})
    ->Args({8000, 8000, 1})
    ->Args({10000, 10000, 1})
    ->Args({1000, 1000, 0})
    ->Args({8000, 8000, 0})
    ->Args({10000, 10000, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records, records placed.
void BM_PlacedDocumentControlsUnlistedApply(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<host::WidgetRobot> fields =
        ShowPanels(document, kVLDataFieldListPanelWidgetID, state);
    InterfacePtr<IControlView> listView =
        document.Palettes().QueryPanel(kVLDataRecordListPanelWidgetID);
    if (!fields || !listView) {
        return;
    }
    host::TestHost& host = document.Host();
    host::WidgetRobot list(host, listView.get());
    (void)list.Click(kVLRcLstMarkUnlistedBoxWidgetID);
    host.Idle();
    (void)document.ClickRows(1);
    host::TreeRobot rows(host, fields->Find(kVLDtFldLstTreeWidgetID));
    const UIDRef frame = document.BindTextFrame("//Shop/R-2/title", "Title 2");
    host::SelectionActions::Select(host, UIDList(frame));
    if (!rows.Click(0)) {
        state.SkipWithError("the Fields panel shows no field");
        return;
    }
    for (auto _ : state) {
        state.counters["unlisted apply ms"] =
            MicrosecondsEach(kUnlistedApplies,
                             [&](int) {
                                 (void)fields->Click(kVLDtFldLstApplyButtonWidgetID);
                                 host.Idle();
                             }) /
            1000;
        state.counters["applied"] =
            document.DescribeStory(frame).find("|Title 1]") != std::string::npos ? 1 : 0;
    }
}
BENCHMARK(BM_PlacedDocumentControlsUnlistedApply)
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
