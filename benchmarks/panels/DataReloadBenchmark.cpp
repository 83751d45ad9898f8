// Reading the data again when the last document closes: N records (1,000, 10,000 and 100,000 by
// default) loaded with the record list shown, a new document opened (its tree of the data is
// the one read without document, handed on), then closed, which makes the session data read the
// file again for no document. Each size runs in a process of its own, so that its memory is its
// own; for each it prints the processor time of the close, the heap and the resident memory
// just before and after it (after within 10 % of before: the old tree was replaced, not kept),
// and how much more resident memory the process took at its peak during the close.
//
// Run by hand: build/<dir>/benchmarks/panels/panels_data_reload_benchmark [RECORDS...]

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// Closes the last document over `records` records with the record list shown and prints what
// it cost; 0 when it ran.
int runClose(int records)
{
    panelbench::PluginSession session;
    host::TestHost& host = session.Host();
    InterfacePtr<IvlDataRecordSetContena> data = session.LoadEdition(
        "records.xml", [records](std::ostream& out) { panelbench::WriteRecords(out, records); });
    if (!data || !data->GetDataManager()) {
        std::cerr << "no data\n";
        return 1;
    }
    host::PaletteActions palettes(host);
    if (!palettes.ShowPanel(kVLDataRecordListPanelWidgetID)) {
        std::cerr << "cannot show the record list\n";
        return 1;
    }
    IDocument* document = host.NewDocument();
    if (document == nullptr) {
        std::cerr << "no document\n";
        return 1;
    }
    const bool peakReset = panelbench::ResetPeakMemory();
    const double heapBefore = panelbench::HeapMegabytes();
    const double residentBefore = panelbench::StatusMegabytes("VmRSS");
    const double start = panelbench::CpuSeconds();
    if (!host.CloseDocument(document)) {
        std::cerr << "the document did not close\n";
        return 1;
    }
    const double closing = panelbench::CpuSeconds() - start;
    const double peak = panelbench::StatusMegabytes("VmHWM");
    const double heapAfter = panelbench::HeapMegabytes();
    const double residentAfter = panelbench::StatusMegabytes("VmRSS");
    if (data->GetDataManager() == nullptr || data->GetRecords().empty()) {
        std::cerr << "no records after the close\n";
        return 1;
    }
    std::printf("%6d records  close %8.1f ms  heap %.0f -> %.0f MB (%+.1f %%)  resident %.0f -> "
                "%.0f MB (%+.1f %%)  +%.0f MB at the peak%s\n",
                records, closing * 1e3, heapBefore, heapAfter,
                (heapAfter / heapBefore - 1.0) * 100.0, residentBefore, residentAfter,
                (residentAfter / residentBefore - 1.0) * 100.0, peak - residentBefore,
                peakReset ? "" : " (peak not reset: process peak)");
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return panelbench::RunEachSizeInItsOwnProcess(argc, argv, {1000, 10000, 100000}, runClose);
}
