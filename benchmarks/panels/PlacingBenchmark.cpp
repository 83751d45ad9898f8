// Placing records: 1,000 and 10,000 records of 23 fields placed in a grid of pasted copies of one
// text frame bound to two fields (120 columns of 4 x 2, so that 10,000 fit the spread): the time
// per record, the resident memory the data took, the heap (and the resident memory) the placing
// took and its ratio to the data's, and the time of undoing and redoing the placing, also
// against the placing's, with no panel shown and again with the record list shown. And the item list dialog opened over 1,250, 2,500 and 5,000 layout
// frames and as many records, each record paired with its frame by its layout index, and
// cancelled (the time per row). Run by hand:
// build/<dir>/benchmarks/panels/panels_placing_benchmark

#include "bases/vlBaseWidgetObserver.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/ui/PluginDialogs.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLPanelIDs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A running host with the plug-in and an edition file of `records` records ("R-1" ...), each
// with the layout index of its number and a title, or with `fields` fields (a title, a price and
// further properties; a catalogue's record has about 23), loaded as the session's data.
class PlacingHost {
public:
    explicit PlacingHost(int records, int fields = 1)
    {
        // The data engine keeps its trees partly in memory it maps itself, which the heap does
        // not count: the data's memory is what the process took on for it.
        const double residentBefore = panelbench::StatusMegabytes("VmRSS");
        mData = mSession.LoadEdition("records.xml", [records, fields](std::ostream& out) {
            WriteRecords(out, records, fields);
        });
        // The records listed once, so that what the list builds over them counts as the data's.
        if (IsReady() && !mData->GetRecords().empty()) {
            mDataMegabytes = panelbench::StatusMegabytes("VmRSS") - residentBefore;
        }
        for (int i = 1; i <= records; ++i) {
            mKeys.emplace_back(("R-" + std::to_string(i)).c_str());
        }
    }

    bool IsReady() const { return mData != nullptr && mData->GetDataManager() != nullptr; }
    // What loading the data took of the resident memory.
    double DataMegabytes() const { return mDataMegabytes; }

    // A new front document with one 4 x 2 text frame at (20, 20) bound to the first record's
    // title and price, selected, and every record selected in the list.
    void NewGridDocument()
    {
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        const UIDRef frame = mLayout->AddTextFrame(PMRect(20, 20, 24, 22));
        mLayout->Finish();
        const UIDRef story = host::TextActions::StoryOf(frame);
        (void)host::TextActions::Type(mHost, story, 0, "Title Price");
        mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            // The price last, so that binding the title does not move it.
            const struct {
                const char* path;
                int32 start;
            } bound[] = {{"//Shop/R-1/price", 6}, {"//Shop/R-1/title", 0}};
            for (const auto& [path, start] : bound) {
                auto* field =
                    dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
                XMLReference made;
                if (field != nullptr) {
                    (void)cmds->CreateTextElement(InDesign::TextRange(story, start, 5),
                                                  WideString(), GetFormatOfField(field), field,
                                                  &made);
                }
            }
            mData->SetSelectedRecords(mKeys);
        });
        host::SelectionActions::Select(mHost, UIDList(frame));
    }

    // Places the selected records as the record list's place button does: a grid of 120
    // columns without spacing. False when the dialog did not open.
    bool PlaceInGrid()
    {
        bool opened = false;
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [&opened](host::DialogRobot& dialog) {
            opened = true;
            dialog.Type(kVLSpacingXWidgetID, "0");
            dialog.Type(kVLSpacingYWidgetID, "0");
            dialog.Type(kVLColumnCountWidgetID, "120");
            opened = dialog.Ok() == WidgetID();
        });
        mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLPlaceRecordsActionID); });
        return opened;
    }

    // Shows or hides the record list.
    void ShowRecordList(bool shown)
    {
        if (shown) {
            (void)mPalettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        } else {
            (void)mPalettes.HidePanel(kVLDataRecordListPanelWidgetID);
        }
    }

    // The number of steps the front document's undo history holds.
    int32 UndoCount()
    {
        IDataBase* db = ::GetDataBase(mHost.GetFrontDocument());
        return db != nullptr ? db->GetUndoHistory().GetUndoCount() : 0;
    }

    // Undoes the last `steps` steps of the front document, then redoes them (a grid placing is
    // a step for each paste, move and binding); false when one failed.
    bool UndoAndRedo(int32 steps)
    {
        IDataBase* db = ::GetDataBase(mHost.GetFrontDocument());
        if (db == nullptr) {
            return false;
        }
        for (int32 step = 0; step < steps; ++step) {
            if (!mHost.Undo(db)) {
                return false;
            }
        }
        for (int32 step = 0; step < steps; ++step) {
            if (!mHost.Redo(db)) {
                return false;
            }
        }
        return true;
    }

    // A new front document with `count` layout frames numbered 1 ... on the layout-frame layer.
    void NewFrameDocument(int count)
    {
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mLayout->AddLayer(kLayoutFrameLayerName);
        mLayout->OnLayer(kLayoutFrameLayerName);
        std::vector<UIDRef> labels;
        for (int i = 0; i < count; ++i) {
            const PMReal x = 10 * (i % 50);
            const PMReal y = 10 * (i / 50);
            labels.push_back(mLayout->AddTextFrame(PMRect(x, y, x + 8, y + 8)));
        }
        mLayout->Finish();
        mHost.Call([&] {
            for (std::size_t i = 0; i < labels.size(); ++i) {
                InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutFrameDataCmdBoss));
                InterfacePtr<IStringData> number(command, UseDefaultIID());
                PMString text(std::to_string(i + 1).c_str());
                text.SetTranslatable(kFalse);
                number->Set(text);
                command->SetItemList(UIDList(labels[i]));
                (void)CmdUtils::ProcessCommand(command);
            }
        });
    }

    // Opens the item list dialog over every record key as placing does and cancels it; the
    // number of rows it showed.
    int OpenItemList()
    {
        int rows = 0;
        mHost.Expect(kVLItemListDialogRsrcID, [&rows](host::DialogRobot& dialog) {
            InterfacePtr<ITreeViewMgr> tree(dialog.Find(kVLItemListTreeWidgetID), UseDefaultIID());
            rows = tree ? tree->GetRowCount() : 0;
            dialog.Cancel();
        });
        mHost.Call([&] {
            InterfacePtr<IDialog> dialog(
                CreatePluginDialog(kVLItemListDialogRsrcID, IDialog::kMovableModal));
            InterfacePtr<IStringListData> keys(dialog->GetDialogPanel(), UseDefaultIID());
            keys->SetStringList(mKeys);
            dialog->Open(nullptr, kTrue);
            dialog->WaitForDialog(kFalse);
        });
        return rows;
    }

private:
    static void WriteRecords(std::ostream& out, int records, int fields)
    {
        // The field ids: "title", "price", then "property-3" ...
        std::vector<std::string> ids = {"title", "price"};
        ids.resize(static_cast<std::size_t>(std::max(fields, 1)));
        for (std::size_t f = 2; f < ids.size(); ++f) {
            ids[f] = "property-" + std::to_string(f + 1);
        }
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
        for (int i = 1; i <= records; ++i) {
            out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
                << "\" format-ref=\"goods\" layout-index=\"" << i << "\">\n";
            for (const std::string& id : ids) {
                out << "      <property name=\"" << id << "\" value=\"" << id << " " << i
                    << "\"/>\n";
            }
            out << "    </sale-item>\n";
        }
        out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n";
        for (std::size_t f = 0; f < ids.size(); ++f) {
            out << "      <field id=\"" << ids[f] << "\" seq=\"" << f + 1 << "\" name=\"" << ids[f]
                << "\"/>\n";
        }
        out << "    </form>\n  </format-def>\n</edition>\n";
    }

    panelbench::PluginSession mSession;
    host::TestHost& mHost = mSession.Host();
    host::PaletteActions mPalettes{mHost};
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::vector<PMString> mKeys;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    double mDataMegabytes = 0.0;
};

// The fields of a catalogue's record, as many as the records placed in a grid have.
constexpr int kCatalogueFields = 23;

void BM_PlaceRecordsInGrid(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacingHost placing(records, kCatalogueFields);
    if (!placing.IsReady()) {
        state.SkipWithError("no data");
        return;
    }
    double placedMegabytes = 0.0;
    double placedResident = 0.0;
    double placingSeconds = 0.0;
    double undoRedoSeconds = 0.0;
    double undoRedoShownSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        placing.NewGridDocument();
        const double heapBefore = panelbench::HeapMegabytes();
        const double residentBefore = panelbench::StatusMegabytes("VmRSS");
        const int32 stepsBefore = placing.UndoCount();
        const double placingStart = panelbench::CpuSeconds();
        state.ResumeTiming();
        if (!placing.PlaceInGrid()) {
            state.SkipWithError("the offset options dialog did not confirm");
            return;
        }
        state.PauseTiming();
        placingSeconds += panelbench::CpuSeconds() - placingStart;
        placedMegabytes += panelbench::HeapMegabytes() - heapBefore;
        placedResident += panelbench::StatusMegabytes("VmRSS") - residentBefore;
        const int32 steps = placing.UndoCount() - stepsBefore;
        const double undoStart = panelbench::CpuSeconds();
        if (steps <= 0 || !placing.UndoAndRedo(steps)) {
            state.SkipWithError("the placing was not undone and redone");
            return;
        }
        undoRedoSeconds += panelbench::CpuSeconds() - undoStart;
        placing.ShowRecordList(true);
        const double shownStart = panelbench::CpuSeconds();
        if (!placing.UndoAndRedo(steps)) {
            state.SkipWithError("the placing was not undone and redone with the list shown");
            return;
        }
        undoRedoShownSeconds += panelbench::CpuSeconds() - shownStart;
        placing.ShowRecordList(false);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["per record"] = panelbench::TimePerItem(state, records);
    state.counters["data MB"] = placing.DataMegabytes();
    state.counters["placed MB"] = placedMegabytes / iterations;
    state.counters["placed MB resident"] = placedResident / iterations;
    state.counters["x data"] = placedMegabytes / iterations / placing.DataMegabytes();
    state.counters["undo+redo ms"] = undoRedoSeconds / iterations * 1e3;
    state.counters["undo+redo/placing"] = undoRedoSeconds / placingSeconds;
    state.counters["undo+redo Records ms"] = undoRedoShownSeconds / iterations * 1e3;
    state.counters["undo+redo Records/placing"] = undoRedoShownSeconds / placingSeconds;
}
BENCHMARK(BM_PlaceRecordsInGrid)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_BuildItemList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    PlacingHost placing(count);
    if (!placing.IsReady()) {
        state.SkipWithError("no data");
        return;
    }
    placing.NewFrameDocument(count);
    for (auto _ : state) {
        if (placing.OpenItemList() != count) {
            state.SkipWithError("the list did not show one row per frame");
            return;
        }
    }
    state.counters["per row"] = panelbench::TimePerItem(state, count);
}
BENCHMARK(BM_BuildItemList)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
