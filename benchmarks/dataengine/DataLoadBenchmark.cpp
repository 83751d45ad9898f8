// Loads generated edition files of 25,000, 50,000 and 100,000 records with twenty fields each
// (the largest about 115 MB) through TF::LoadFileXMLProc, the way a data manager loads a data
// file, and in the same run parses the same file with bare expat (no handlers), read in the
// loader's blocks of 64 KiB. For each size it
// reports the load time, the bare parse time, their ratio, the time to free the tree (each the
// processor time of the thread), the part of the load spent in the system (sys_ms: faults and
// zeroing of new memory) and the peak memory of the load per field; the three sizes show
// whether the load grows linearly with the file. Run by hand: build/<dir>/benchmarks/dataengine/dataengine_load_benchmark

#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/xf/LargeTable.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFieldsPerRecord = 20;
constexpr int kNestedFields = 4;  // of the twenty, inside a "property-set"

// A generated edition file on disk, removed with its folder at exit.
struct GeneratedFile {
    std::string path;
    std::size_t bytes = 0;
};

class GeneratedFolder {
public:
    GeneratedFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vl-load-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;
    ~GeneratedFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

GeneratedFolder& folder()
{
    static GeneratedFolder sFolder;
    return sFolder;
}

// An edition of `records` records in one record set, each with an item name, dates, a sort
// index, a description with an entity, sixteen fields and a field set of four more, plus the form
// that describes them.
std::string makeEdition(int records)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<edition version=\"1.0\" edition-id=\"BENCH\" create-date=\"2025-01-01\">\n"
                      "<sale-items name=\"SHTINFCATEGORY\">\n";
    xml.reserve(static_cast<std::size_t>(records) * 1100u);
    for (int record = 1; record <= records; ++record) {
        const std::string id = std::to_string(record);
        xml += "<sale-item item-id=\"ITEM" + id + "\" item-name=\"Item " + id +
               "\" format-ref=\"product\" update-date=\"2025-02-01\" sort-index=\"" + id +
               ",1\">\n";
        xml += "<description>Item " + id + " in oak &amp; brass</description>\n";
        for (int field = 1; field <= kFieldsPerRecord - kNestedFields; ++field) {
            const std::string f = std::to_string(field);
            xml += "<property name=\"field" + f + "\" value=\"" + id + "-" + f + "\"/>\n";
        }
        xml += "<property-set name=\"specs\">\n";
        for (int field = 1; field <= kNestedFields; ++field) {
            const std::string f = std::to_string(field);
            xml += "<property name=\"size" + f + "\" index=\"1\" value=\"" + f + "0 cm\" label=\"" +
                   f + "0\"/>\n";
        }
        xml += "</property-set>\n</sale-item>\n";
    }
    xml += "</sale-items>\n<format-def>\n<form id=\"product\" name=\"Product\">\n";
    for (int field = 1; field <= kFieldsPerRecord - kNestedFields; ++field) {
        const std::string f = std::to_string(field);
        xml += "  <field id=\"field" + f + "\" seq=\"" + f + "\" name=\"Field " + f + "\"/>\n";
    }
    xml += "  <field-set id=\"specs\" seq=\"99\" name=\"Specs\">\n";
    for (int field = 1; field <= kNestedFields; ++field) {
        const std::string f = std::to_string(field);
        xml += "    <field id=\"size" + f + "\" seq=\"" + f + "\" name=\"Size " + f + "\"/>\n";
    }
    xml += "  </field-set>\n</form>\n</format-def>\n</edition>\n";
    return xml;
}

const GeneratedFile& generatedFile(int records)
{
    static std::map<int, GeneratedFile> sFiles;
    GeneratedFile& file = sFiles[records];
    if (file.path.empty()) {
        const std::string xml = makeEdition(records);
        file.path = (folder().path() / ("edition-" + std::to_string(records) + ".xml")).string();
        std::ofstream(file.path, std::ios::binary) << xml;
        file.bytes = xml.size();
    }
    return file;
}

// A value in kB from /proc/self/status ("VmRSS", "VmHWM"), or 0 when it cannot be read.
long statusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return 0;
}

// Sets the peak resident size back to the current one, so the next peak is the load's own.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The processor time of this thread (page faults included): on a machine shared with other work
// it varies less than the time on the clock.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double secondsSince(double start)
{
    return cpuSeconds() - start;
}

// The floor of a load: expat without handlers reading the file the way the loader streams it,
// in blocks of 64 KiB from a stream (reading included), so that neither pays for holding the
// whole file in memory.
constexpr std::size_t kLoaderBlockSize = 64 * 1024;

double bareExpatSeconds(const std::string& path)
{
    const double start = cpuSeconds();
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(kLoaderBlockSize);
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_Status status = XML_STATUS_OK;
    bool ended = false;
    while (status == XML_STATUS_OK && !ended) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto length = static_cast<int>(in.gcount());
        ended = !in;
        status = XML_Parse(parser, block.data(), length, ended ? XML_TRUE : XML_FALSE);
    }
    XML_ParserFree(parser);
    const double seconds = secondsSince(start);
    return status == XML_STATUS_OK && !in.bad() ? seconds : -1.0;
}

// One load timed against a bare expat parse of the same bytes, with the peak memory of the load.
struct Round {
    double bare = 0.0;
    double load = 0.0;
    double free = 0.0;
    long peakKilobytes = 0;
    long pageFaults = 0;
    double loadSystem = 0.0;
    bool ok = false;
};

long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The processor time this thread spent in the system: for a load, mostly the faults that give it
// new memory and the zeroing of that memory, which on a virtual machine costs what the host takes
// to provide memory no process used lately and varies with it far more than the load's own work.
double systemSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

Round loadOnce(const GeneratedFile& file, bool releaseFreedMemory)
{
    Round round;
    round.bare = bareExpatSeconds(file.path);
    if (round.bare < 0.0) {
        return round;
    }
    if (releaseFreedMemory) {
        // Memory freed by an earlier round does not serve this one: neither the heap's nor the
        // huge pages that the tree's arena keeps for the next tree.
        malloc_trim(0);
        XF::releaseSpareHugePages();
    }
    resetPeakMemory();
    const long before = statusKilobytes("VmRSS");
    const long faultsBefore = minorPageFaults();
    TF::LoadFileXMLProc loader;
    const double systemStart = systemSeconds();
    const double start = cpuSeconds();
    std::unique_ptr<TF::DocumentRoot> root = loader.parseFile(file.path);
    round.load = secondsSince(start);
    round.loadSystem = systemSeconds() - systemStart;
    round.pageFaults = minorPageFaults() - faultsBefore;
    round.peakKilobytes = statusKilobytes("VmHWM") - before;
    round.ok = root != nullptr;
    const double freeing = cpuSeconds();
    root.reset();
    round.free = secondsSince(freeing);
    return round;
}

// Cold: every load gets memory the process never used (as the first load of a data file does);
// warm: the heap and the arenas keep what the previous load freed, so a load reuses memory the
// system has already mapped. Where first touching a page is expensive (a virtual machine), the two differ
// most; the warm ratio is the cost of the load's own work.
void runLoads(benchmark::State& state, bool warm)
{
    const int records = static_cast<int>(state.range(0));
    const GeneratedFile& file = generatedFile(records);
    const double fields = static_cast<double>(records) * kFieldsPerRecord;
    if (warm) {
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
        (void)loadOnce(file, /*releaseFreedMemory=*/false);  // fills the heap
    }
    Round total;
    long peakKilobytes = 0;
    for (auto _ : state) {
        const Round round = loadOnce(file, /*releaseFreedMemory=*/!warm);
        if (!round.ok) {
            state.SkipWithError("load failed");
            return;
        }
        state.SetIterationTime(round.load);
        total.bare += round.bare;
        total.load += round.load;
        total.free += round.free;
        total.pageFaults += round.pageFaults;
        total.loadSystem += round.loadSystem;
        peakKilobytes = std::max(peakKilobytes, round.peakKilobytes);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["fields"] = fields;
    state.counters["bare_ms"] = total.bare / runs * 1e3;
    state.counters["load_ms"] = total.load / runs * 1e3;
    state.counters["load/bare"] = total.load / total.bare;
    state.counters["free_ms"] = total.free / runs * 1e3;
    state.counters["ns/field"] = total.load / runs / fields * 1e9;
    state.counters["page_faults"] = static_cast<double>(total.pageFaults) / runs;
    state.counters["sys_ms"] = total.loadSystem / runs * 1e3;
    if (!warm) {
        state.counters["peak_B/field"] = static_cast<double>(peakKilobytes) * 1024.0 / fields;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
}

void BM_LoadColdMemory(benchmark::State& state)
{
    runLoads(state, /*warm=*/false);
}

void BM_LoadWarmHeap(benchmark::State& state)
{
    runLoads(state, /*warm=*/true);
}

// Cold first: the warm runs change how the heap gives memory back.
BENCHMARK(BM_LoadColdMemory)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_LoadWarmHeap)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
