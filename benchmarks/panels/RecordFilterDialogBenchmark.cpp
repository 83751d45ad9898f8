// The record filter dialog over many records: opening it with a field chosen in each of its
// three rows, which fills each row's value list with the distinct texts of its field over every
// record of the format (100,000 records: 100,000 titles, 1,000 prices and 20 categories), then
// cancelling it. Prints the time per opening. Run by hand:
// build/<dir>/benchmarks/panels/panels_record_filter_dialog_benchmark

#include "bases/vlBaseWidgetObserver.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordFilter.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "resources/VLDialogIDs.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

// A running host with the plug-in, an edition file of `records` records loaded as the session's
// data, and a stored filter that chooses the title, the price and the category in its rows.
class FilterDialogOver {
public:
    explicit FilterDialogOver(int records)
    {
        mData = mSession.LoadEdition("records.xml",
                                     [records](std::ostream& out) { WriteRecords(out, records); });
        if (!mData) {
            return;
        }
        mSession.Host().Call([&] {
            RecordFilter filter = mData->GetFilter();
            const char* const fields[] = {"title", "price", "category"};
            const char* const values[] = {"Title 7", "7", "C7"};
            for (int row = 0; row < 3; ++row) {
                filter.conditions[row].fieldIndex = row;
                filter.conditions[row].path = TF::TXPATH(std::string("//goods/") + fields[row]);
                filter.conditions[row].value = values[row];
            }
            filter.matchMode = kMatchAnyCondition;
            mData->SetFilter(filter);
        });
    }

    bool IsReady() const { return mData != nullptr && mData->GetDataManager() != nullptr; }

    // Opens the dialog as the record list's filter action does and cancels it; false when it
    // did not open.
    bool OpenAndCancel()
    {
        bool opened = false;
        mSession.Host().Expect(kVLRecordFilterDialogRsrcID, [&opened](host::DialogRobot& dialog) {
            opened = dialog.Read(kVLFilterValue1WidgetID).mText == "Title 7";
            dialog.Cancel();
        });
        mSession.Host().Call([] { CvlBaseWidgetObserver::DoAction(kVLRecordFilterActionID); });
        return opened;
    }

private:
    static void WriteRecords(std::ostream& out, int records)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
        for (int i = 0; i < records; ++i) {
            out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
                << "\" format-ref=\"goods\">\n      <property name=\"title\" value=\"Title " << i
                << "\"/>\n      <property name=\"price\" value=\"" << i % 1000
                << "\"/>\n      <property name=\"category\" value=\"C" << i % 20
                << "\"/>\n    </sale-item>\n";
        }
        out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
               "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n"
               "      <field id=\"price\" seq=\"2\" name=\"Price\"/>\n"
               "      <field id=\"category\" seq=\"3\" name=\"Category\"/>\n    </form>\n"
               "  </format-def>\n</edition>\n";
    }

    panelbench::PluginSession mSession;
    InterfacePtr<IvlDataRecordSetContena> mData;
};

void BM_OpenRecordFilterDialog(benchmark::State& state)
{
    FilterDialogOver dialog(static_cast<int>(state.range(0)));
    if (!dialog.IsReady()) {
        state.SkipWithError("no data");
        return;
    }
    for (auto _ : state) {
        if (!dialog.OpenAndCancel()) {
            state.SkipWithError("the dialog did not open with its stored rows");
            return;
        }
    }
    state.counters["per record"] = panelbench::TimePerItem(state, state.range(0));
}
BENCHMARK(BM_OpenRecordFilterDialog)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
