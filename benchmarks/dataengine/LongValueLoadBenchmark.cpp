// Loads editions whose one property has a value of 8, 32 and 128 MB (an attribute, as an edition
// writes its values, and, for comparison, the text of a description) through
// TF::LoadFileXMLProc, each load in a child process of its own, and reports for each size the
// load's processor time, the peak memory the load added (the child's peak resident memory less what it held
// before the load) and both as ratios: the time against the size before it (linear growth: 4x
// the size, about 4x the time, never 5x) and the memory against the file (under 3x). Then an
// edition one byte over the loader's limit (a sparse file, nothing written) is loaded and the
// time of its refusal reported. Run by hand:
// build/<dir>/benchmarks/dataengine/dataengine_long_value_benchmark

#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "tests/dataengine/ScratchFolder.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// An edition of one record whose price holds `valueBytes` bytes, in its value attribute or, for
// `inText`, in the record's description.
void writeEdition(const std::string& path, std::size_t valueBytes, bool inText)
{
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<edition version=\"1.0\">\n"
           "<sale-items name=\"LONG\">\n<sale-item item-id=\"A-1\" item-name=\"Long\">\n";
    const std::string chunk(1 << 20, 'x');
    const auto writeValue = [&] {
        for (std::size_t left = valueBytes; left > 0;) {
            const std::size_t now = std::min(left, chunk.size());
            out.write(chunk.data(), static_cast<std::streamsize>(now));
            left -= now;
        }
    };
    if (inText) {
        out << "<description>";
        writeValue();
        out << "</description>\n<property name=\"price\" value=\"1\"/>\n";
    } else {
        out << "<property name=\"price\" value=\"";
        writeValue();
        out << "\"/>\n";
    }
    out << "</sale-item>\n</sale-items>\n</edition>\n";
}

// The resident memory of this process now, in kilobytes.
long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The processor time of this process so far (user and system): unlike the time on the wall, it
// does not grow with what else the machine runs.
double processorSeconds()
{
    struct timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct LoadCost {
    bool loaded = false;
    double seconds = 0;
    double peakGrowthBytes = 0;
};

// Loads `path` in a child process: whether it loaded, its time and the memory the load added.
LoadCost loadInChild(const std::string& path)
{
    struct Report {
        int loaded;
        double seconds;
        long before;
    };
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Every large block from the system, at every size: glibc's threshold for that moves
        // with what was freed before, which would make the small sizes look cheaper than the
        // large ones for a reason that has nothing to do with the load.
        (void)mallopt(M_MMAP_THRESHOLD, 1 << 20);
        Report report{};
        report.before = residentKilobytes();
        TF::LoadFileXMLProc processor;
        const double start = processorSeconds();
        const std::unique_ptr<TF::DocumentRoot> root = processor.parseFile(path);
        report.seconds = processorSeconds() - start;
        report.loaded = root != nullptr ? 1 : 0;
        (void)!write(channel[1], &report, sizeof report);
        _exit(0);
    }
    close(channel[1]);
    Report report{};
    const bool read = ::read(channel[0], &report, sizeof report) == sizeof report;
    close(channel[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    LoadCost cost;
    if (read) {
        cost.loaded = report.loaded != 0;
        cost.seconds = report.seconds;
        cost.peakGrowthBytes = static_cast<double>(usage.ru_maxrss - report.before) * 1024.0;
    }
    return cost;
}

}  // namespace

int main()
{
    const ScratchFolder folder;
    for (const bool inText : {false, true}) {
        std::printf("one value in %s\n", inText ? "a description's text" : "an attribute");
        std::printf("%8s %10s %10s %12s %14s\n", "MB", "seconds", "x before", "peak MB",
                    "peak / file");
        double previous = 0;
        for (const std::size_t megabytes : {8, 32, 128}) {
            const std::string path = folder.file("long-" + std::to_string(megabytes) + ".xml");
            writeEdition(path, megabytes << 20, inText);
            const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
            const LoadCost cost = loadInChild(path);
            std::printf("%8zu %10.3f %10.2f %12.1f %14.2f%s\n", megabytes, cost.seconds,
                        previous > 0 ? cost.seconds / previous : 0.0,
                        cost.peakGrowthBytes / (1 << 20), cost.peakGrowthBytes / fileBytes,
                        cost.loaded ? "" : "  (not loaded)");
            previous = cost.seconds;
            std::filesystem::remove(path);
        }
    }
    // One byte over the limit, as a sparse file: refused by its size, nothing read.
    const std::string over = folder.file("over.xml");
    std::ofstream(over) << "<edition/>";
    std::filesystem::resize_file(over, TF::LoadFileXMLProc::kMaxEditionFileBytes + 1);
    const LoadCost refused = loadInChild(over);
    std::printf("over the limit (%llu bytes): %s in %.4f s, peak %.1f MB\n",
                static_cast<unsigned long long>(TF::LoadFileXMLProc::kMaxEditionFileBytes + 1),
                refused.loaded ? "loaded" : "refused", refused.seconds,
                refused.peakGrowthBytes / (1 << 20));
    return 0;
}
