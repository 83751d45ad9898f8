// Converts and loads a generated CSV data file of 100,000 rows x 20 columns the way the session
// loads it (settings files, CSV parse, the rows built into the tree of their edition file), and
// in the same run loads the equivalent edition XML file directly. Prints both times (best of
// three runs each) and their ratio. Run by hand:
// build/<dir>/benchmarks/config/config_csv_load_benchmark [rows]

#include "config/CsvFileReader.h"
#include "config/DataFileLoad.h"
#include "config/EditionXmlWriter.h"
#include "config/load/SessionLoadChain.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/RecordSet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int kColumns = 20;
constexpr int kRuns = 3;

// A folder under the system's temporary folder, removed with everything in it at the end.
class BenchmarkFolder {
public:
    BenchmarkFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vl-csv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    BenchmarkFolder(const BenchmarkFolder&) = delete;
    BenchmarkFolder& operator=(const BenchmarkFolder&) = delete;
    ~BenchmarkFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

// Item id, item name and 18 fields; every fifth field quoted with a comma and a doubled quote.
void writeCsv(const std::string& path, int rows)
{
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBFID,NAME";
    for (int c = 2; c < kColumns; ++c) {
        out << ",FIELD" << c;
    }
    out << "\r\n";
    for (int r = 0; r < rows; ++r) {
        out << "ITEM-" << r << ",Item number " << r;
        for (int c = 2; c < kColumns; ++c) {
            if (c % 5 == 0) {
                out << ",\"" << r << ", size " << c << "\"\" wide\"";
            } else {
                out << ",value " << r * kColumns + c;
            }
        }
        out << "\r\n";
    }
}

double loadMilliseconds(const std::string& folder, const std::string& fileName,
                        std::size_t& records)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        std::unique_ptr<TF::DataManager> manager = CreateSessionDataManager();
        const auto start = std::chrono::steady_clock::now();
        const DataLoadFailure failure = LoadDataFileInto(*manager, folder, fileName, "bench");
        const auto stop = std::chrono::steady_clock::now();
        if (failure.isFailure()) {
            std::fprintf(stderr, "load failed: %s\n", failure.describe().c_str());
            std::exit(1);
        }
        const std::vector<TF::RecordSet*> sets = manager->getRecordSets(false);
        records =
            sets.empty() ? 0 : manager->getRecords(sets.front()->getName(), false, 1, "").size();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    BenchmarkFolder folder;
    if (folder.path().empty() || rows <= 0) {
        std::fprintf(stderr, "cannot make the benchmark folder\n");
        return 1;
    }
    setenv("HOME", folder.path().c_str(), 1);  // nothing of the load may go elsewhere
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    writeCsv(data + "/items.csv", rows);

    // The equivalent edition file: what the conversion writes, kept.
    CsvRows parsed;
    DataLoadFailure failure;
    std::string errorText;
    if (!ParseCsvFile(data + "/items.csv", "UTF-8", parsed, failure) ||
        !WriteEditionXml(data + "/items.xml", parsed, {}, errorText)) {
        std::fprintf(stderr, "cannot write the edition file: %s%s\n", failure.describe().c_str(),
                     errorText.c_str());
        return 1;
    }
    parsed = CsvRows();

    std::size_t csvRecords = 0;
    std::size_t xmlRecords = 0;
    const double csvTime = loadMilliseconds(data, "items.csv", csvRecords);
    const double xmlTime = loadMilliseconds(data, "items.xml", xmlRecords);
    const double megabyte = 1024.0 * 1024.0;
    std::printf("CSV %d rows x %d columns (%.1f MB): convert and load %.0f ms, %zu records\n", rows,
                kColumns, std::filesystem::file_size(data + "/items.csv") / megabyte, csvTime,
                csvRecords);
    std::printf("edition XML (%.1f MB): load %.0f ms, %zu records\n",
                std::filesystem::file_size(data + "/items.xml") / megabyte, xmlTime, xmlRecords);
    std::printf("ratio CSV / XML: %.2f\n", csvTime / xmlTime);
    return csvRecords == xmlRecords && csvRecords == static_cast<std::size_t>(rows) ? 0 : 1;
}
