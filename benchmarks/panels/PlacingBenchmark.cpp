// Placing records: 1,000 and 10,000 records placed in a grid of pasted copies of one bound text
// frame (120 columns of 4 x 2, so that 10,000 fit the spread; the time per record), and the item
// list dialog opened over 1,250, 2,500 and 5,000 layout frames and as many records, each record
// paired with its frame by its layout index, and cancelled (the time per row). Run by hand:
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
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/ui/dialogs/IStringListData.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "resources/VLDialogIDs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A running host with the plug-in and an edition file of `records` records ("R-1" ...), each
// with a title and the layout index of its number, loaded as the session's data.
class PlacingHost {
public:
    explicit PlacingHost(int records)
    {
        mData = mSession.LoadEdition("records.xml",
                                     [records](std::ostream& out) { WriteRecords(out, records); });
        for (int i = 1; i <= records; ++i) {
            mKeys.emplace_back(("R-" + std::to_string(i)).c_str());
        }
    }

    bool IsReady() const { return mData != nullptr && mData->GetDataManager() != nullptr; }

    // A new front document with one 4 x 2 text frame at (20, 20) bound to the first record's
    // title, selected, and every record selected in the list.
    void NewGridDocument()
    {
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        const UIDRef frame = mLayout->AddTextFrame(PMRect(20, 20, 24, 22));
        mLayout->Finish();
        const UIDRef story = host::TextActions::StoryOf(frame);
        (void)host::TextActions::Type(mHost, story, 0, "Title");
        mHost.Call([&] {
            TF::Field* field = dynamic_cast<TF::Field*>(
                FindFieldByPathText(WideString(PMString("//Shop/R-1/title"))));
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            XMLReference made;
            (void)cmds->CreateTextElement(InDesign::TextRange(story, 0, 5), WideString(),
                                          GetFormatOfField(field), field, &made);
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
    static void WriteRecords(std::ostream& out, int records)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
        for (int i = 1; i <= records; ++i) {
            out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
                << "\" format-ref=\"goods\" layout-index=\"" << i
                << "\">\n      <property name=\"title\" value=\"Title " << i
                << "\"/>\n    </sale-item>\n";
        }
        out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
               "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n    </form>\n"
               "  </format-def>\n</edition>\n";
    }

    panelbench::PluginSession mSession;
    host::TestHost& mHost = mSession.Host();
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::vector<PMString> mKeys;
    std::unique_ptr<host::LayoutBuilder> mLayout;
};

void BM_PlaceRecordsInGrid(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    PlacingHost placing(records);
    if (!placing.IsReady()) {
        state.SkipWithError("no data");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        placing.NewGridDocument();
        state.ResumeTiming();
        if (!placing.PlaceInGrid()) {
            state.SkipWithError("the offset options dialog did not confirm");
            return;
        }
    }
    state.counters["per record"] = panelbench::TimePerItem(state, records);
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
