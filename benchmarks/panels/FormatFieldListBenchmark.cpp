// The format field list panel over one large form: a rebuild (the model's root set again, every
// row made again from the adapter and each set expanded) of a form of 10 field sets of 100
// fields each, 1,010 rows. The model caches nothing: every look-up walks the node's path from
// the root and copies and sorts each set's children on the way. Prints the time per rebuild and
// per row. Run by hand: build/<dir>/benchmarks/panels/panels_format_field_list_benchmark

#include "config/IFormatDefData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"
#include "host/core/PlugIn.h"
#include "host/strings/PMString.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/formats/FormatFieldTree.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <fstream>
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
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        if (!mStarted) {
            std::cerr << "cannot start the host\n";
            return;
        }
        const std::string path = mHost.PathOf("form.xml");
        {
            std::ofstream out(path);
            out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n"
                   "    <sale-item item-id=\"R-1\" item-name=\"Record\" format-ref=\"goods\"/>\n"
                   "  </sale-items>\n  <format-def>\n"
                   "    <form id=\"goods\" name=\"Goods\">\n";
            for (int set = kSets - 1; set >= 0; --set) {
                out << "      <field-set id=\"SET" << set << "\" seq=\"" << set + 1
                    << "\" name=\"Set " << set << "\">\n";
                for (int field = kFieldsPerSet - 1; field >= 0; --field) {
                    out << "        <field id=\"F" << set << "_" << field << "\" seq=\""
                        << field + 1 << "\" name=\"Field " << field << "\"/>\n";
                }
                out << "      </field-set>\n";
            }
            out << "    </form>\n  </format-def>\n</edition>\n";
        }
        InterfacePtr<IvlDataRecordSetContena> data(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] { data->SetDataFile(PMString(path.c_str())); });
        host::PaletteActions palettes(mHost);
        mPanel = palettes.ShowPanel(kVLFmtFldPanelWidgetID);
        InterfacePtr<ITreeViewMgr> rows(TreeOf(mPanel.get()), UseDefaultIID());
        mRows = rows ? rows->GetRowCount() : 0;
        if (mRows != kSets * (kFieldsPerSet + 1)) {
            std::cerr << "the list shows " << mRows << " rows\n";
            mRows = 0;
        }
    }
    ~FormatListOfOneForm()
    {
        mPanel.reset();
        mHost.Stop();
    }

    int32 GetRowCount() const { return mRows; }
    void Rebuild()
    {
        mHost.Call([&] {
            InterfacePtr<IFormatDefData> formats(mHost.QueryWorkspace(), UseDefaultIID());
            FormatFieldTree(mPanel.get()).Rebuild(formats->FindFormatByName());
        });
    }

private:
    static IControlView* TreeOf(IControlView* panel)
    {
        return panel ? FormatFieldTree(panel).mTree : nullptr;
    }

    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    InterfacePtr<IControlView> mPanel;
    int32 mRows = 0;
};

void BM_RebuildFormatFieldList(benchmark::State& state)
{
    FormatListOfOneForm list;
    if (list.GetRowCount() == 0) {
        state.SkipWithError("no format field list");
        return;
    }
    for (auto _ : state) {
        list.Rebuild();
    }
    state.counters["rows"] = list.GetRowCount();
    state.counters["per row"] =
        benchmark::Counter(static_cast<double>(state.iterations() * list.GetRowCount()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildFormatFieldList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
