// The format field list panel over one large form: a rebuild (the model's root set again, every
// row made again from the adapter and each set expanded) of a form of 10 field sets of 100,
// 1,000 and 10,000 fields each (1,010, 10,010 and 100,010 rows). Prints the time per rebuild and
// per row. Run by hand: build/<dir>/benchmarks/panels/panels_format_field_list_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "config/IFormatDefData.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/formats/FormatFieldTree.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

constexpr int kSets = 10;

// A running host with the plug-in, an edition file whose one form has `kSets` field sets of
// `fieldsPerSet` fields loaded as the session's data, and the format field list shown with
// that form. The fields are listed in the file in reverse "seq" order, so every sort reorders.
class FormatListOfOneForm {
public:
    explicit FormatListOfOneForm(int fieldsPerSet)
    {
        if (!mSession.LoadEdition(
                "form.xml", [fieldsPerSet](std::ostream& out) { WriteForm(out, fieldsPerSet); })) {
            return;
        }
        host::PaletteActions palettes(mSession.Host());
        mPanel = palettes.ShowPanel(kVLFmtFldPanelWidgetID);
        mRows = panelbench::CountShownRows(TreeOf(mPanel.get()), kSets * (fieldsPerSet + 1));
    }

    int32 GetRowCount() const { return mRows; }
    void Rebuild()
    {
        mSession.Host().Call([&] {
            InterfacePtr<IFormatDefData> formats(mSession.Host().QueryWorkspace(), UseDefaultIID());
            FormatFieldTree(mPanel.get()).Rebuild(formats->FindFormatByName());
        });
    }

private:
    static void WriteForm(std::ostream& out, int fieldsPerSet)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n"
               "    <sale-item item-id=\"R-1\" item-name=\"Record\" format-ref=\"goods\"/>\n"
               "  </sale-items>\n  <format-def>\n"
               "    <form id=\"goods\" name=\"Goods\">\n";
        for (int set = kSets - 1; set >= 0; --set) {
            out << "      <field-set id=\"SET" << set << "\" seq=\"" << set + 1 << "\" name=\"Set "
                << set << "\">\n";
            for (int field = fieldsPerSet - 1; field >= 0; --field) {
                out << "        <field id=\"F" << set << "_" << field << "\" seq=\"" << field + 1
                    << "\" name=\"Field " << field << "\"/>\n";
            }
            out << "      </field-set>\n";
        }
        out << "    </form>\n  </format-def>\n</edition>\n";
    }

    static IControlView* TreeOf(IControlView* panel)
    {
        return panel ? FormatFieldTree(panel).mTree : nullptr;
    }

    panelbench::PluginSession mSession;
    InterfacePtr<IControlView> mPanel;
    int32 mRows = 0;
};

void BM_RebuildFormatFieldList(benchmark::State& state)
{
    FormatListOfOneForm list(static_cast<int>(state.range(0)));
    if (list.GetRowCount() == 0) {
        state.SkipWithError("no format field list");
        return;
    }
    for (auto _ : state) {
        list.Rebuild();
    }
    state.counters["rows"] = list.GetRowCount();
    state.counters["per row"] = panelbench::TimePerItem(state, list.GetRowCount());
}
BENCHMARK(BM_RebuildFormatFieldList)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
