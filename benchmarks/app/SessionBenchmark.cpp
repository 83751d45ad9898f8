// A whole session as a user runs it, through the runner's script verbs (what `vlhost run SCRIPT`
// runs) on a host with the plug-in: a generated edition of N records loaded as the session's data,
// a few hundred text frames bound to records spread over the edition, the document checked, the
// "Records" panel shown with every row selected, the difference marks drawn and the Excel
// difference report of the record set written. Each size runs in a process of its own, so that
// its peak memory is its own; for each it prints the processor time of each step and of the
// whole session, per record, and the peak resident memory.
//
// Run by hand: build/<dir>/benchmarks/app/app_session_benchmark [RECORDS...]
// (by default 1,000, 10,000 and 100,000 records).

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRunner.h"
#include "tests/dataengine/ScratchFolder.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text frames bound to the edition's records, and how many a row of the grid they stand in holds.
constexpr int kBoundFrames = 300;
constexpr int kFramesPerRow = 20;
// The record list's "select all records" action.
constexpr const char* kSelectAllRecords = "0x3b7c4e";

// An edition of `records` records "R-0" ... of the record set "Shop", each with an item name, a
// title, a price with a label, a colour and a size set of two fields, all of the form "goods".
void writeEdition(const std::filesystem::path& path, int records)
{
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<edition version=\"1.0\" edition-id=\"SESSION\" create-date=\"2025-01-01\">\n"
           "  <sale-items name=\"Shop\">\n";
    for (int i = 0; i < records; ++i) {
        out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
            << "\" format-ref=\"goods\" update-date=\"2025-02-01\" sort-index=\"" << i << ",1\">\n"
            << "      <property name=\"title\" value=\"Title " << i << "\"/>\n"
            << "      <property name=\"price\" value=\"" << (i % 500) + 1
            << ".00\" label=\"EUR\"/>\n"
            << "      <property name=\"colour\" value=\"colour " << i % 7 << "\"/>\n"
            << "      <property-set name=\"size\">\n"
            << "        <property name=\"width\" value=\"" << 40 + i % 60 << " cm\"/>\n"
            << "        <property name=\"height\" value=\"" << 70 + i % 30 << " cm\"/>\n"
            << "      </property-set>\n    </sale-item>\n";
    }
    out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
           "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n"
           "      <field id=\"price\" seq=\"2\" name=\"Price\"/>\n"
           "      <field id=\"colour\" seq=\"3\" name=\"Colour\"/>\n"
           "      <field-set id=\"size\" seq=\"4\" name=\"Size\">\n"
           "        <field id=\"width\" seq=\"1\" name=\"Width\"/>\n"
           "        <field id=\"height\" seq=\"2\" name=\"Height\"/>\n"
           "      </field-set>\n    </form>\n  </format-def>\n</edition>\n";
}

// One step of the session: its name and its script lines.
struct Step {
    std::string name;
    std::string script;
};

std::vector<Step> sessionSteps(int records)
{
    std::ostringstream bind;
    bind << "new\n";
    for (int frame = 0; frame < kBoundFrames; ++frame) {
        const int left = 36 + (frame % kFramesPerRow) * 40;
        const int top = 36 + (frame / kFramesPerRow) * 40;
        // Records spread over the whole edition, each frame its own record's title or price.
        const long long record = static_cast<long long>(frame) * records / kBoundFrames;
        bind << "text-frame f" << frame << " " << left << " " << top << " " << left + 36 << " "
             << top + 36 << "\n"
             << "bind f" << frame << " //Shop/R-" << record << "/"
             << (frame % 2 == 0 ? "title" : "price") << "\n";
    }
    return {
        {"load", "session-data edition.xml\n"},
        {"bind", bind.str()},
        {"check", "check-document\n"},
        {"list", std::string("show-panel Records\naction ") + kSelectAllRecords + "\n"},
        {"marks", "draw-marks\n"},
        {"report", "excel-report Shop report.xlsx\n"},
    };
}

// The peak resident memory of this process so far, in MB.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The session on `records` records, printed as one line per step and a total; 0 when every step
// ran.
int runSession(int records)
{
    const ScratchFolder folder;
    if (folder.path().empty()) {
        std::cerr << "cannot make a scratch folder\n";
        return 1;
    }
    writeEdition(folder.path() / "edition.xml", records);
    const double before = peakMegabytes();

    std::ostringstream failures;
    host::StreamFailureSink failureSink(failures);
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(failureSink));
    if (!testHost.Start()) {
        std::cerr << "the host did not start: " << failures.str() << "\n";
        return 1;
    }
    // What the verbs print (a check prints a line per field) is not what is measured.
    std::ostringstream out;
    std::ostringstream err;
    double total = 0.0;
    int status = 0;
    {
        vlhost::ScriptRunner runner(testHost, out, err);
        for (const Step& step : sessionSteps(records)) {
            const std::filesystem::path script = folder.path() / (step.name + ".vls");
            std::ofstream(script, std::ios::binary) << step.script;
            const double start = panelbench::CpuSeconds();
            status = runner.Run(script.string());
            const double seconds = panelbench::CpuSeconds() - start;
            if (status != 0) {
                std::cerr << records << " records, step " << step.name << " failed:\n" << err.str();
                break;
            }
            total += seconds;
            std::printf("%7d records  %-6s %9.1f ms  %8.2f us/record\n", records, step.name.c_str(),
                        seconds * 1e3, seconds / records * 1e6);
        }
    }
    testHost.Stop();
    if (status == 0) {
        std::printf("%7d records  session %8.1f ms  %8.2f us/record  peak %.0f MB (%.0f MB before "
                    "the host)\n",
                    records, total * 1e3, total / records * 1e6, peakMegabytes(), before);
    }
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // A process for each size: the peak memory of one session is not another's.
    return panelbench::RunEachSizeInItsOwnProcess(argc, argv, {1000, 10000, 100000}, runSession);
}
