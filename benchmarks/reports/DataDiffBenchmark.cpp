// The data-to-data comparison of a session's data (records of 16 fields and a field set of four)
// with a second file of the same records, every tenth with a field changed, every fiftieth
// missing and one in a hundred added, at 1,000, 10,000 and 100,000 records (or the numbers
// given), each in a host session started with the plug-in. Prints the processor time of a load
// of the second file alone (a data manager and the edition loader), of ticking the comparison
// (the second file loaded by the difference model, then the states built) and of building the
// states again; the memory the load keeps and the most the comparison adds, and the ratios of
// the comparison to the load. Memory of a first run, then the best time of three runs.
// Run by hand: build/<dir>/benchmarks/reports/reports_datadiff_benchmark [records...]

#include "benchmarks/reports/ReportBenchmarkSupport.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/session/Host.h"
#include "host/testkit/TemporaryFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFields = 16;
constexpr int kSetFields = 4;
constexpr int kRuns = 3;

// The session's file (`source` false) or the second file.
void writeEdition(const std::string& path, int records, bool source)
{
    std::ofstream out(path, std::ios::binary);
    out << "<edition>\n<sale-items name=\"Items\">\n";
    const int last = source ? records + records / 100 : records;
    for (int r = 0; r < last; ++r) {
        if (source && r < records && r % 50 == 7) {
            continue;
        }
        out << "<sale-item item-id=\"ITEM-" << r << "\" item-name=\"Item " << r << "\">";
        for (int f = 0; f < kFields; ++f) {
            const bool changed = source && r % 10 == 3 && f == 5;
            out << "<property name=\"field" << f << "\" value=\"value " << r * kFields + f
                << (changed ? " (changed)" : "") << "\"/>";
        }
        out << "<property-set name=\"size\">";
        for (int f = 0; f < kSetFields; ++f) {
            out << "<property name=\"part" << f << "\" value=\"" << r + f << " cm\"/>";
        }
        out << "</property-set></sale-item>\n";
    }
    out << "</sale-items>\n</edition>\n";
}

struct Measure {
    double seconds = std::numeric_limits<double>::max();
    long peakKilobytes = 0;      // the most added while it ran (the first run)
    long retainedKilobytes = 0;  // still there afterwards (the first run)
};

// Runs `work` once for its memory, in memory the process has not used yet, then kRuns times for
// the best time.
template <typename Work>
Measure measure(const Work& work)
{
    Measure result;
    reportbench::resetPeakMemory();
    const long before = reportbench::statusKilobytes("VmRSS");
    work();
    result.peakKilobytes = reportbench::statusKilobytes("VmHWM") - before;
    result.retainedKilobytes = reportbench::statusKilobytes("VmRSS") - before;
    for (int run = 0; run < kRuns; ++run) {
        const double start = reportbench::cpuSeconds();
        work();
        result.seconds = std::min(result.seconds, reportbench::cpuSeconds() - start);
    }
    return result;
}

int benchmarkSize(int records)
{
    host::TemporaryFolder folder;
    const std::string data = folder.Path() + "/data";
    std::filesystem::create_directories(data);
    writeEdition(data + "/items.xml", records, false);
    writeEdition(data + "/source.xml", records, true);

    // The load of the second file alone; the tree is kept until the next run replaces it.
    std::unique_ptr<TF::DataManager> alone;
    const Measure load = measure([&] {
        alone.reset();
        alone = std::make_unique<TF::DataManager>();
        alone->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
        if (!alone->execLoadProc("!", data + "/source.xml", "0", false)) {
            std::fprintf(stderr, "the second file did not load\n");
            std::exit(1);
        }
    });
    alone.reset();

    std::unique_ptr<host::Host> host = reportbench::startHost(folder.Path());
    if (host == nullptr) {
        return 1;
    }
    Measure tick;
    Measure rebuild;
    {
        host::HostCallScope scope(*host->GetObjectModel());
        InterfacePtr<IWorkspace> workspace(host->GetSession()->QueryWorkspace());
        InterfacePtr<IvlDataRecordSetContena> sessionData(workspace, UseDefaultIID());
        InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
        sessionData->SetDataFile(PMString(data + "/items.xml"));
        diff->SetDataFile(IDFile::FromPOSIXPath(data));
        // Ticking the comparison: the second file loaded by the model, then the states built.
        tick = measure([&] {
            diff->SetSourceMode(0);
            diff->SetTargetName(PMString("source.xml"));
            diff->SetSourceMode(1);
            (void)diff->GetDataManager();
        });
        rebuild = measure([&] { diff->BuildDifference(); });
        diff->SetSourceMode(0);
    }
    host->Stop();
    const auto perRecord = [records](double seconds) { return seconds * 1e6 / records; };
    std::printf("%d records x %d fields and a set of %d\n", records, kFields, kSetFields);
    std::printf("  load of the second file: %.1f ms (%.2f us a record), keeps %ld KB "
                "(peak +%ld KB)\n",
                load.seconds * 1e3, perRecord(load.seconds), load.retainedKilobytes,
                load.peakKilobytes);
    std::printf("  comparison ticked (load + states): %.1f ms (%.2f us a record), %.2fx the "
                "load; adds at most %ld KB, %.2fx the loaded data\n",
                tick.seconds * 1e3, perRecord(tick.seconds), tick.seconds / load.seconds,
                tick.peakKilobytes,
                static_cast<double>(tick.peakKilobytes) /
                    static_cast<double>(std::max(1L, load.retainedKilobytes)));
    std::printf("  states built again: %.1f ms (%.2f us a record), %.2fx the load; "
                "adds at most %ld KB\n",
                rebuild.seconds * 1e3, perRecord(rebuild.seconds), rebuild.seconds / load.seconds,
                rebuild.peakKilobytes);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {1000, 10000, 100000};
    }
    for (const int records : sizes) {
        if (records <= 0 || benchmarkSize(records) != 0) {
            std::fprintf(stderr, "not benchmarked: %d records\n", records);
            return 1;
        }
    }
    return 0;
}
