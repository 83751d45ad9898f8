// The data field list panel over one large record: a rebuild (the model's root set again, every
// row walked again from the adapter and the first level expanded) of a record of 10 field sets
// of 100, 1,000 and 10,000 fields each (1,010, 10,010 and 100,010 rows). Prints the time per
// rebuild and per row. Run by hand:
// build/<dir>/benchmarks/panels/panels_data_field_list_benchmark
// The second benchmark clicks records one after another with the list shown (see below).

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/fields/DataFieldTree.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSets = 10;

// A running host with the plug-in, an edition file of one record of `kSets` field sets of
// `fieldsPerSet` fields loaded as the session's data, the record selected and the data field
// list shown.
class FieldListOfOneRecord {
public:
    explicit FieldListOfOneRecord(int fieldsPerSet)
    {
        InterfacePtr<IvlDataRecordSetContena> data = mSession.LoadEdition(
            "record.xml", [fieldsPerSet](std::ostream& out) { WriteRecord(out, fieldsPerSet); });
        if (!data) {
            return;
        }
        mSession.Host().Call([&] { data->SetSelectedRecords({PMString("R-1")}); });
        host::PaletteActions palettes(mSession.Host());
        mPanel = palettes.ShowPanel(kVLDataFieldListPanelWidgetID);
        mRows = panelbench::CountShownRows(TreeOf(mPanel.get()), kSets * (fieldsPerSet + 1));
    }

    int32 GetRowCount() const { return mRows; }
    void Rebuild()
    {
        mSession.Host().Call([&] { RebuildDataFieldList(mPanel.get()); });
    }

private:
    static void WriteRecord(std::ostream& out, int fieldsPerSet)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n"
               "    <sale-item item-id=\"R-1\" item-name=\"Record\" format-ref=\"goods\">\n";
        for (int set = 0; set < kSets; ++set) {
            out << "      <property-set name=\"set" << set << "\">\n";
            for (int field = 0; field < fieldsPerSet; ++field) {
                out << "        <property name=\"field" << field << "\" value=\"Value " << set
                    << "." << field << "\"/>\n";
            }
            out << "      </property-set>\n";
        }
        // The form names every set and field: the list shows only what the form knows.
        out << "    </sale-item>\n  </sale-items>\n  <format-def>\n"
               "    <form id=\"goods\" name=\"Goods\">\n";
        for (int set = 0; set < kSets; ++set) {
            out << "      <field-set id=\"set" << set << "\" seq=\"" << set + 1 << "\" name=\"Set "
                << set << "\">\n";
            for (int field = 0; field < fieldsPerSet; ++field) {
                out << "        <field id=\"field" << field << "\" seq=\"" << field + 1
                    << "\" name=\"Field " << field << "\"/>\n";
            }
            out << "      </field-set>\n";
        }
        out << "    </form>\n  </format-def>\n</edition>\n";
    }

    static IControlView* TreeOf(IControlView* panel)
    {
        return panel ? DataFieldTree(panel).mTree : nullptr;
    }

    panelbench::PluginSession mSession;
    InterfacePtr<IControlView> mPanel;
    int32 mRows = 0;
};

void BM_RebuildDataFieldList(benchmark::State& state)
{
    FieldListOfOneRecord list(static_cast<int>(state.range(0)));
    if (list.GetRowCount() == 0) {
        state.SkipWithError("no data field list");
        return;
    }
    for (auto _ : state) {
        list.Rebuild();
    }
    state.counters["rows"] = list.GetRowCount();
    state.counters["per row"] = panelbench::TimePerItem(state, list.GetRowCount());
}
BENCHMARK(BM_RebuildDataFieldList)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A record clicked with the data field list shown, in an edition of 1,000 to 100,000 records:
// each click selects another record, whose fields the list shows. Prints the time per click.
void BM_DataFieldListRecordClick(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    panelbench::PluginSession session;
    InterfacePtr<IvlDataRecordSetContena> data = session.LoadEdition(
        "records.xml", [records](std::ostream& out) { panelbench::WriteRecords(out, records); });
    host::PaletteActions palettes(session.Host());
    InterfacePtr<IControlView> panel = palettes.ShowPanel(kVLDataFieldListPanelWidgetID);
    if (!data || !panel) {
        state.SkipWithError("no data field list");
        return;
    }
    session.Host().Call([&] { data->SetFormatName(PMString("Shop")); });
    int click = 0;
    for (auto _ : state) {
        const std::string key = "R-" + std::to_string(click++ * 7919 % records);
        session.Host().Call([&] { data->SetSelectedRecords({PMString(key.c_str())}); });
    }
    InterfacePtr<ITreeViewMgr> rows(DataFieldTree(panel.get()).mTree, UseDefaultIID());
    state.counters["rows"] = rows ? rows->GetRowCount() : 0;
}
BENCHMARK(BM_DataFieldListRecordClick)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
