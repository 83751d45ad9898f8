// A user's whole session over a placed catalogue, through the runner's script verbs (what
// `vlhost run SCRIPT` runs) on a host with the plug-in: an edition of N records of 20 fields
// loaded, every record placed in a grid through the record list's place button (a frame bound
// to the first record's title and price, 120 columns), the data loaded again with every tenth
// price changed, the document checked, its differences marked (the report menu), every placed
// record updated (the record list's "Update" with every record selected), the output package's
// XML report, CSV and PDF written one at a time, and the document saved. Between the check and
// the differences' marks, the agreements are marked (a mark on nearly every field) and the
// package's PDF, JPEG and zip archive of all four written with those marks ("pdf+m", "jpeg+m",
// "zip+m"); marking the differences then deletes them. After the marks, the first frame is
// copied and pasted without its record links, then without its data fields ("paste").
//
// Each size runs in a process of its own. For each step it prints the processor time, the
// resident memory after it and the peak reached during it (the peak is reset before each step);
// then the session's peak against the memory the load took (both above the started host's).
//
// Run by hand: build/<dir>/benchmarks/app/app_placed_session_benchmark [RECORDS...]
// (by default 1,000 and 10,000 records).

#include "benchmarks/panels/PlacedDocument.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRunner.h"
#include "tests/dataengine/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFields = 20;
// Every this many records, the reloaded edition's price differs.
constexpr int kChangedEvery = 10;

// The edition of `records` records of 20 fields the placed-document benchmarks use; with
// `changed`, every tenth price is another.
void writeEdition(const std::filesystem::path& path, int records, bool changed)
{
    std::ofstream out(path, std::ios::binary);
    placedbench::WriteRecords(out, records, kFields, changed ? kChangedEvery : 0);
}

struct Step {
    std::string name;
    std::string script;
};

std::vector<Step> sessionSteps()
{
    // The record list's actions: select all (a toggle), place, update; the report menu's mark
    // differences. The grid dialog: spacing 0 x 0, 120 columns. The records stay selected after
    // the placing and the reload.
    return {
        {"load", "session-data edition.xml\n"},
        {"place", "new\ntext-frame card 20 20 24 22\ntype card 0 Title Price\n"
                  "bind-text card 0 5 //Shop/R-1/title\nbind-text card 8 13 //Shop/R-1/price\n"
                  "show-panel Records\naction 0x3b7c4e\nselect card\n"
                  "dialog 3100 type 0x3b7c70 0 type 0x3b7c72 0 type 0x3b7c74 120 ok\n"
                  "action 0x3b7c48\n"},
        {"reload", "session-data changed.xml\n"},
        {"check", "check-document\n"},
        {"agree", "action 0x3b7cdd\n"},
        {"pdf+m", "output-package package marked pdf\n"},
        {"jpeg+m", "output-package package marked jpeg\n"},
        {"zip+m", "output-package package marked-all xml csv pdf jpeg zip\n"},
        {"marks", "action 0x3b7cdc\n"},
        {"paste", "select card\ncopy\naction Paste Without Record Links\naction 0x3b7c11\n"},
        {"update", "action 0x3b7c49\n"},
        {"xml", "output-package package catalogue xml\n"},
        {"csv", "output-package package catalogue csv\n"},
        {"pdf", "output-package package catalogue pdf\n"},
        {"save", "save placed.indd\n"},
    };
}

// Starts a new peak of resident memory from the current one (Linux's clear_refs "5").
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

int runSession(int records)
{
    const ScratchFolder folder;
    if (folder.path().empty()) {
        std::cerr << "cannot make a scratch folder\n";
        return 1;
    }
    writeEdition(folder.path() / "edition.xml", records, false);
    writeEdition(folder.path() / "changed.xml", records, true);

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
    const double started = panelbench::StatusMegabytes("VmRSS");
    double loaded = 0;
    double sessionPeak = started;
    double total = 0;
    int status = 0;
    {
        vlhost::ScriptRunner runner(testHost, out, err);
        for (const Step& step : sessionSteps()) {
            const std::filesystem::path script = folder.path() / (step.name + ".vls");
            std::ofstream(script, std::ios::binary) << step.script;
            resetPeak();
            const double start = panelbench::CpuSeconds();
            status = runner.Run(script.string());
            const double seconds = panelbench::CpuSeconds() - start;
            if (status != 0) {
                std::cerr << records << " records, step " << step.name << " failed:\n" << err.str();
                break;
            }
            const double now = panelbench::StatusMegabytes("VmRSS");
            const double peak = panelbench::StatusMegabytes("VmHWM");
            if (step.name == "load") {
                loaded = now - started;
            }
            sessionPeak = std::max(sessionPeak, peak);
            total += seconds;
            std::printf("%6d records  %-6s %9.1f ms  %7.1f MB after, %7.1f MB peak\n", records,
                        step.name.c_str(), seconds * 1e3, now, peak);
        }
    }
    testHost.Stop();
    if (status == 0) {
        std::printf("%6d records  session %8.1f ms  peak %.0f MB, host started %.0f MB, load "
                    "%.1f MB: peak above the host %.1fx the load\n",
                    records, total * 1e3, sessionPeak, started, loaded,
                    loaded > 0 ? (sessionPeak - started) / loaded : 0.0);
    }
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    return panelbench::RunEachSizeInItsOwnProcess(argc, argv, {1000, 10000}, runSession);
}
