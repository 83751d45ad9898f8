// Edits of a placed document with the panels shown: an edition of records of two fields
// placed in a grid through the record list's place button (1,000 to 10,000 placed; at 100,000
// records the first 10,000 are placed), then, with Records, Fields and Images shown:
// - "undo"/"redo": undo steps of the grid placing one at a time, then the same steps redone
//   (CPU time a step), after the first click;
// - "undo+redo all / placing": every step of the placing undone, then redone, against the
//   placing's own CPU time (the record list hidden while it placed);
// - "tag"/"tag undo": a text frame tagged with a record's field, and that tagging undone (CPU
//   time of each, the frame drawn before);
// - "bind": text frames drawn and tagged one at a time on an empty document, the record list
//   shown and hidden, and the ratio of the two;
// - "update": the record list's "Update" over every placed record selected (CPU time a
//   record).
// Run by hand: build/<dir>/benchmarks/panels/panels_placed_document_benchmark
//   --benchmark_filter='Edits'

#include "benchmarks/panels/PlacedDocument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using placedbench::MicrosecondsOf;
using placedbench::PlacedDocument;

constexpr int kSteps = 60;
constexpr int kTaggings = 20;

TF::Field* FieldOfRecord(int record)
{
    const std::string path = "//Shop/R-" + std::to_string(record) + "/title";
    return dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path.c_str()))));
}

// Tags the page item with the record's title; whether that succeeded.
bool Tag(host::TestHost& host, const UIDRef& item, int record)
{
    return host.Call([&] {
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        TF::Field* field = FieldOfRecord(record);
        return cmds && field &&
               cmds->CreateItemElement(item, WideString(), GetFormatOfField(field), field,
                                       nullptr) == kSuccess;
    });
}

// Microseconds each of `count` undo (or redo) steps took; `done` takes the steps made.
double StepMicroseconds(host::TestHost& host, IDataBase* db, int count, bool undo, int& done)
{
    double spent = 0;
    done = 0;
    while (done < count && spent < placedbench::kBudgetMicroseconds) {
        bool stepped = false;
        spent += MicrosecondsOf([&] { stepped = undo ? host.Undo(db) : host.Redo(db); });
        if (!stepped) {
            break;
        }
        ++done;
    }
    return done > 0 ? spent / done : 0;
}

// Arguments: records, records placed, whether every step is undone and redone as well.
void BM_PlacedDocumentEditsUndoRedo(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    document.ShowFieldsAndImages();
    (void)document.ClickRows(1);
    host::TestHost& host = document.Host();
    IDataBase* db = document.Layout().GetDataBase();
    const int steps = document.PlacingSteps();
    for (auto _ : state) {
        int undone = 0;
        int redone = 0;
        state.counters["undo us"] =
            StepMicroseconds(host, db, std::min(kSteps, steps), true, undone);
        state.counters["redo us"] = StepMicroseconds(host, db, undone, false, redone);
        state.counters["placing s"] = document.PlacingMicroseconds() / 1e6;
        state.counters["steps"] = steps;
        if (state.range(2) == 0 || redone != undone) {
            continue;
        }
        const double all = MicrosecondsOf([&] {
            for (int step = 0; step < steps; ++step) {
                (void)host.Undo(db);
            }
            for (int step = 0; step < steps; ++step) {
                (void)host.Redo(db);
            }
        });
        state.counters["undo+redo all s"] = all / 1e6;
        state.counters["undo+redo all / placing"] = all / document.PlacingMicroseconds();
    }
}
BENCHMARK(BM_PlacedDocumentEditsUndoRedo)
    ->Args({1000, 1000, 1})
    ->Args({4000, 4000, 1})
    ->Args({10000, 10000, 0})
    ->Args({100000, 10000, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records, records placed.
void BM_PlacedDocumentEditsTagging(benchmark::State& state)
{
    PlacedDocument document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    document.ShowFieldsAndImages();
    (void)document.ClickRows(1);
    host::TestHost& host = document.Host();
    IDataBase* db = document.Layout().GetDataBase();
    for (auto _ : state) {
        double tagging = 0;
        double undoing = 0;
        for (int i = 0; i < kTaggings; ++i) {
            const UIDRef frame = document.Layout().AddTextFrame(PMRect(10, 10, 40, 30));
            bool tagged = false;
            tagging += MicrosecondsOf([&] { tagged = Tag(host, frame, i + 1); });
            if (!tagged) {
                state.SkipWithError("a frame could not be tagged");
                return;
            }
            undoing += MicrosecondsOf([&] { (void)host.Undo(db); });
        }
        state.counters["tag us"] = tagging / kTaggings;
        state.counters["tag undo us"] = undoing / kTaggings;
    }
}
BENCHMARK(BM_PlacedDocumentEditsTagging)
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Microseconds to draw and tag `frames` text frames one at a time on an empty front document,
// with the record list shown or hidden; -1 when a frame was not tagged.
double BindOneAtATime(int records, int frames, bool listShown)
{
    PlacedDocument document(records, 0);
    if (!document.IsReady()) {
        return -1;
    }
    if (!listShown) {
        document.Palettes().HidePanel(kVLDataRecordListPanelWidgetID);
    }
    host::TestHost& host = document.Host();
    int tagged = 0;
    const double spent = MicrosecondsOf([&] {
        for (int i = 0; i < frames; ++i) {
            const PMReal top = 10 + (i % 50) * 12;
            const PMReal left = 10 + (i / 50 % 20) * 30;
            const UIDRef frame =
                document.Layout().AddTextFrame(PMRect(left, top, left + 25, top + 10));
            tagged += Tag(host, frame, i % records + 1) ? 1 : 0;
        }
    });
    return tagged == frames ? spent : -1;
}

// Arguments: records, frames.
void BM_PlacedDocumentEditsBinding(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const double shown = BindOneAtATime(records, frames, true);
        const double hidden = BindOneAtATime(records, frames, false);
        if (shown < 0 || hidden <= 0) {
            state.SkipWithError("a frame was not tagged");
            return;
        }
        state.counters["bind shown s"] = shown / 1e6;
        state.counters["bind hidden s"] = hidden / 1e6;
        state.counters["shown / hidden"] = shown / hidden;
    }
}
BENCHMARK(BM_PlacedDocumentEditsBinding)
    ->Args({2000, 200})
    ->Args({2000, 400})
    ->Args({2000, 800})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arguments: records, records placed (all of them updated).
void BM_PlacedDocumentEditsUpdate(benchmark::State& state)
{
    const int placed = static_cast<int>(state.range(1));
    PlacedDocument document(static_cast<int>(state.range(0)), placed);
    if (!document.IsReady()) {
        state.SkipWithError("the records could not be placed or listed");
        return;
    }
    document.ShowFieldsAndImages();
    (void)document.ClickRows(1);
    host::TestHost& host = document.Host();
    std::vector<PMString> keys;
    for (int i = 1; i <= placed; ++i) {
        keys.emplace_back(("R-" + std::to_string(i)).c_str());
    }
    for (auto _ : state) {
        host.Call([&] { document.Data()->SetSelectedRecords(keys); });
        const double spent = MicrosecondsOf([&] {
            host.Call([] { CvlBaseWidgetObserver::DoAction(kVLUpdateRecordFieldsActionID); });
        });
        state.counters["update us/rec"] = spent / placed;
        state.counters["update s"] = spent / 1e6;
    }
}
BENCHMARK(BM_PlacedDocumentEditsUpdate)
    ->Args({500, 500})
    ->Args({1000, 1000})
    ->Args({2000, 2000})
    ->Args({8000, 8000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
