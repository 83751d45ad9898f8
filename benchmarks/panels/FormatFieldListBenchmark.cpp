// The format field list panel over one large form: a rebuild (the model's root set again, every
// row made again from the adapter and each set expanded) of a form of 10 field sets of 100
// fields each, 1,010 rows. The model caches nothing: every look-up walks the node's path from
// the root and copies and sorts each set's children on the way. Prints the time per rebuild and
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
constexpr int kFieldsPerSet = 100;

// A running host with the plug-in, an edition file whose one form has `kSets` field sets of
// `kFieldsPerSet` fields loaded as the session's data, and the format field list shown with
// that form. The fields are listed in the file in reverse "seq" order, so every sort reorders.
class FormatListOfOneForm {
public:
    FormatListOfOneForm()
    {
        if (!mSession.LoadEdition("form.xml", [](std::ostream& out) { WriteForm(out); })) {
            return;
        }
        host::PaletteActions palettes(mSession.Host());
        mPanel = palettes.ShowPanel(kVLFmtFldPanelWidgetID);
        mRows = panelbench::CountShownRows(TreeOf(mPanel.get()), kSets * (kFieldsPerSet + 1));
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
    static void WriteForm(std::ostream& out)
    {
        out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n"
               "    <sale-item item-id=\"R-1\" item-name=\"Record\" format-ref=\"goods\"/>\n"
               "  </sale-items>\n  <format-def>\n"
               "    <form id=\"goods\" name=\"Goods\">\n";
        for (int set = kSets - 1; set >= 0; --set) {
            out << "      <field-set id=\"SET" << set << "\" seq=\"" << set + 1 << "\" name=\"Set "
                << set << "\">\n";
            for (int field = kFieldsPerSet - 1; field >= 0; --field) {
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
    panelbench::TimeRebuilds<FormatListOfOneForm>(state, "no format field list");
}
BENCHMARK(BM_RebuildFormatFieldList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
