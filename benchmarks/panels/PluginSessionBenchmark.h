#pragma once

#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// What the panel benchmarks share: a running host with the plug-in whose session data is an
// edition file the benchmark writes, and the time per item as a counter.
namespace panelbench {

class PluginSession {
public:
    PluginSession()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        if (!mStarted) {
            std::cerr << "cannot start the host\n";
        }
    }
    ~PluginSession() { mHost.Stop(); }
    PluginSession(const PluginSession&) = delete;
    PluginSession& operator=(const PluginSession&) = delete;

    host::TestHost& Host() { return mHost; }

    // Writes the edition file `name` in the host's folder through `write(std::ostream&)` and
    // makes it the session's data file. The session data; nil (and a message) when the host
    // did not start or has no session data.
    template <class Write>
    InterfacePtr<IvlDataRecordSetContena> LoadEdition(const std::string& name, Write&& write)
    {
        if (!mStarted) {
            return InterfacePtr<IvlDataRecordSetContena>();
        }
        const std::string path = mHost.PathOf(name);
        {
            std::ofstream out(path);
            write(out);
        }
        InterfacePtr<IvlDataRecordSetContena> data(mHost.QueryWorkspace(), UseDefaultIID());
        if (!data) {
            std::cerr << "no session data\n";
            return data;
        }
        mHost.Call([&] { data->SetDataFile(PMString(path.c_str())); });
        return data;
    }

private:
    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
};

// An edition of `records` records "R-0" ... of the record set "Shop", each with an item name
// and a title, all of the one form "goods".
inline void WriteRecords(std::ostream& out, int records)
{
    out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
    for (int i = 0; i < records; ++i) {
        out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
            << "\" format-ref=\"goods\">\n      <property name=\"title\" value=\"Title " << i
            << "\"/>\n    </sale-item>\n";
    }
    out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
           "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n    </form>\n"
           "  </format-def>\n</edition>\n";
}

// The rows the tree view shows when they are `expected`; 0 (and a message) otherwise.
inline int32 CountShownRows(IControlView* tree, int32 expected)
{
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    const int32 shown = rows ? rows->GetRowCount() : 0;
    if (shown != expected) {
        std::cerr << "the list shows " << shown << " rows\n";
        return 0;
    }
    return shown;
}

// The processor time of the whole process, in seconds.
inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB; 0 when it cannot be read.
inline double StatusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0) {
            return std::atof(line.c_str() + key.size() + 1) / 1024.0;
        }
    }
    return 0.0;
}

// The memory the heap has handed out and not yet got back, in MB: unlike the resident memory,
// it falls when memory is freed and does not count memory freed earlier and kept for reuse.
inline double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Starts a new peak of the resident memory at the memory held now (the kernel's "5" of
// clear_refs); false when the kernel does not take it.
inline bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The main of a benchmark that runs `run(records)` for each size of the command line (numbers of
// records; `defaults` without any), each in a process of its own, so that the memory of one size
// is not another's. 0 when every run answered 0; 2 for a bad command line.
template <class Run>
int RunEachSizeInItsOwnProcess(int argc, char** argv, std::vector<int> defaults, Run&& run)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int records = std::atoi(argv[i]);
        if (records <= 0) {
            std::cerr << "usage: " << argv[0] << " [RECORDS...]\n";
            return 2;
        }
        sizes.push_back(records);
    }
    if (sizes.empty()) {
        sizes = std::move(defaults);
    }
    int failed = 0;
    // With VL_BENCH_IN_PROCESS set, the sizes run one after another in this process (for a heap
    // profiler that follows no child).
    if (std::getenv("VL_BENCH_IN_PROCESS") != nullptr) {
        for (const int records : sizes) {
            failed += run(records) == 0 ? 0 : 1;
        }
        return failed == 0 ? 0 : 1;
    }
    for (const int records : sizes) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            std::_Exit(run(records));
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

// The time per item, over every iteration of `state` that handled `items` items.
inline benchmark::Counter TimePerItem(const benchmark::State& state, std::int64_t items)
{
    return benchmark::Counter(static_cast<double>(state.iterations() * items),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times `list.Rebuild()` of a `List` (which answers GetRowCount(), 0 when it is not shown) and
// counts its rows and the time per row.
template <class List>
void TimeRebuilds(benchmark::State& state, const char* missing)
{
    List list;
    if (list.GetRowCount() == 0) {
        state.SkipWithError(missing);
        return;
    }
    for (auto _ : state) {
        list.Rebuild();
    }
    state.counters["rows"] = list.GetRowCount();
    state.counters["per row"] = TimePerItem(state, list.GetRowCount());
}

}  // namespace panelbench
