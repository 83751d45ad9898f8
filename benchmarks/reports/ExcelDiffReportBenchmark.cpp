// Writes the Excel difference report of record sets of 1,000, 10,000 and 100,000 records (or
// the numbers given) of ten fields each, each in a host session started with the plug-in: the
// data file is loaded, and a document check runs over a document that shows every second
// record (every fourth record with every third of its values changed) and 100 records the data
// lacks. Prints the time of WriteExcelDiffReport with all records and with the differing ones
// only (best of three runs each, after one run not counted), per record, and its ratio to the
// floor: the same cells (texts, fills and borders) written straight through libxlsxwriter from
// prepared rows, formats made once, rows in order, in the constant-memory mode the report uses.
// Prints too the most memory the report adds while it runs (its first run, before any other).
// Times are the processor time of the thread (waiting for the disk to take the file is not).
// Run by hand: build/<dir>/benchmarks/reports/reports_excel_benchmark [records...]

#include "benchmarks/reports/ReportBenchmarkSupport.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/session/Host.h"
#include "host/testkit/TemporaryFolder.h"
#include "reports/excel/DiffReportStyles.h"
#include "reports/excel/ExcelDiffReport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFields = 10;
constexpr int kDocumentOnlyRecords = 100;
constexpr int kRuns = 3;

// A field the document shows: its data path and value.
class ShownField : public TF::ManagedDataField {
public:
    ShownField(std::string dataPath, std::string value)
        : ManagedDataField("SHOWN_FIELD"), mDataPath(std::move(dataPath)), mValue(std::move(value))
    {}
    std::string getRecordSetName() const override { return TF::TXPATH(mDataPath).getRoot(); }
    std::string getRecordKey() const override
    {
        return TF::TXPATH(mDataPath).getFirstNode().getName();
    }
    std::string getRecordLabel() const override { return "Item " + getRecordKey(); }
    std::string getFormatRef() const override { return "item"; }
    std::string getSortIndex() const override { return ""; }
    std::string getDataPath() const override { return mDataPath; }
    std::string getDocumentValue() const override { return mValue; }
    std::string getContentText() const override { return mValue; }
    std::string getDataLabel() const override { return ""; }
    std::string getRecordDate() const override { return ""; }
    std::string getDataValue() const override { return mValue; }

private:
    std::string mDataPath;
    std::string mValue;
};

class DocumentCheck : public TF::DifferenceCheckProcess {
public:
    explicit DocumentCheck(int records)
    {
        for (int r = 0; r < records; r += 2) {
            for (int f = 0; f < kFields; ++f) {
                const std::string value = "value " + std::to_string(r * kFields + f);
                const bool edited = r % 4 == 0 && f % 3 == 0;
                add(r, f, edited ? value + " (edited)" : value);
            }
        }
        for (int r = records; r < records + kDocumentOnlyRecords; ++r) {
            add(r, 0, "new");
        }
    }
    bool isSameFieldValue(const TF::Field* managedField, const TF::Field* dataField,
                          const std::string& /*loadOption*/) override
    {
        return managedField->getValue() == dataField->getValue();
    }
    std::vector<TF::ManagedDataField*> getManagedFields(const std::string& /*prefix*/) override
    {
        std::vector<TF::ManagedDataField*> fields;
        for (const auto& field : mFields) {
            fields.push_back(field.get());
        }
        return fields;
    }

private:
    void add(int record, int field, const std::string& value)
    {
        mFields.push_back(std::make_unique<ShownField>("//Items/ITEM-" + std::to_string(record) +
                                                           "/field" + std::to_string(field) + "[1]",
                                                       value));
    }

    std::vector<std::unique_ptr<ShownField>> mFields;
};

void writeCatalogue(const std::string& path, int records)
{
    std::ofstream out(path, std::ios::binary);
    out << "<edition>\n<sale-items name=\"Items\">\n";
    for (int r = 0; r < records; ++r) {
        out << "<sale-item item-id=\"ITEM-" << r << "\" item-name=\"Item ITEM-" << r << "\">";
        for (int f = 0; f < kFields; ++f) {
            out << "<property name=\"field" << f << "\" value=\"value " << r * kFields + f
                << "\"/>";
        }
        out << "</sale-item>\n";
    }
    out << "</sale-items>\n</edition>\n";
}

// The time of one report in milliseconds; exits when the report is not written.
double reportMilliseconds(const std::string& path, bool allRecords)
{
    std::string error;
    const double start = reportbench::cpuSeconds();
    const bool written = WriteExcelDiffReport(path, "Items", allRecords, &error);
    const double stop = reportbench::cpuSeconds();
    if (!written) {
        std::fprintf(stderr, "report not written: %s\n", error.c_str());
        std::exit(1);
    }
    return (stop - start) * 1000.0;
}

// The formats of the floor's cells, made once per workbook.
enum FloorFormat : std::size_t {
    kPlain,
    kHeader,
    kThin,
    kUpper,
    kLower,
    kDifferentUpper,
    kDifferentLower,
    kDataOnlyUpper,
    kDataOnlyLower,
    kDocumentOnlyUpper,
    kDocumentOnlyLower,
    kFormatCount,
};

struct FloorCell {
    lxw_row_t row;
    lxw_col_t column;
    std::string text;
    FloorFormat format;
};

// The cells of the report on the benchmark's data, row by row, as the report lays them out:
// the legend sheet, then a header row and a pair of rows per data record (data above, document
// below) and per record only in the document. `allRecords` false leaves out the records whose
// pair is equal (every fourth record from the third on).
std::array<std::vector<FloorCell>, 2> floorCells(int records, bool allRecords)
{
    std::array<std::vector<FloorCell>, 2> sheets;
    std::vector<FloorCell>& legend = sheets[0];
    legend.push_back({1, 1, "Colour", kPlain});
    legend.push_back({3, 1, "Colour", kThin});
    legend.push_back({3, 2, "Meaning", kThin});
    const FloorFormat legendFills[] = {kPlain, kDifferentUpper, kDataOnlyUpper, kDocumentOnlyUpper,
                                       kDifferentLower};
    for (lxw_row_t i = 0; i < 5; ++i) {
        legend.push_back({4 + i, 1, "", legendFills[i]});
        legend.push_back({4 + i, 2, "meaning " + std::to_string(i), kThin});
    }
    legend.push_back({11, 1, "Data", kPlain});
    legend.push_back({13, 1, "The data of the record set", kPlain});

    std::vector<FloorCell>& content = sheets[1];
    const lxw_col_t firstColumn = 1;
    std::vector<std::string> headers{"ID", "Name"};
    for (int f = 0; f < kFields; ++f) {
        headers.push_back("field" + std::to_string(f));
    }
    for (std::size_t c = 0; c < headers.size(); ++c) {
        content.push_back({1, static_cast<lxw_col_t>(firstColumn + c), headers[c], kHeader});
    }
    lxw_row_t row = 2;
    std::vector<std::string> upper(headers.size());
    std::vector<std::string> lower(headers.size());
    std::vector<FloorFormat> fill(headers.size());
    const auto addPair = [&]() {
        for (std::size_t c = 0; c < headers.size(); ++c) {
            content.push_back({row, static_cast<lxw_col_t>(firstColumn + c), upper[c], fill[c]});
        }
        for (std::size_t c = 0; c < headers.size(); ++c) {
            content.push_back({row + 1, static_cast<lxw_col_t>(firstColumn + c), lower[c],
                               static_cast<FloorFormat>(fill[c] + 1)});
        }
        row += 2;
    };
    for (int r = 0; r < records; ++r) {
        const bool shown = r % 2 == 0;
        const bool edited = r % 4 == 0;
        if (!allRecords && shown && !edited) {
            continue;
        }
        const std::string id = "ITEM-" + std::to_string(r);
        upper[0] = id;
        upper[1] = "Item " + id;
        lower[0] = shown ? id : "";
        lower[1] = shown ? upper[1] : "";
        fill[0] = shown ? kUpper : kDataOnlyUpper;
        fill[1] = fill[0];
        for (int f = 0; f < kFields; ++f) {
            const std::size_t c = 2 + static_cast<std::size_t>(f);
            upper[c] = "value " + std::to_string(r * kFields + f);
            const bool changed = edited && f % 3 == 0;
            lower[c] = !shown ? "" : changed ? upper[c] + " (edited)" : upper[c];
            fill[c] = !shown ? kDataOnlyUpper : changed ? kDifferentUpper : kUpper;
        }
        addPair();
    }
    for (int r = records; r < records + kDocumentOnlyRecords; ++r) {
        const std::string id = "ITEM-" + std::to_string(r);
        for (std::size_t c = 0; c < headers.size(); ++c) {
            upper[c].clear();
            lower[c] = c == 0 ? id : c == 1 ? "Item " + id : c == 2 ? "new" : "";
            fill[c] = kDocumentOnlyUpper;
        }
        addPair();
    }
    return sheets;
}

// The time in milliseconds of writing the cells through libxlsxwriter alone.
double floorMilliseconds(const std::string& path,
                         const std::array<std::vector<FloorCell>, 2>& sheets)
{
    {
        const double start = reportbench::cpuSeconds();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
        std::array<lxw_format*, kFormatCount> formats{};
        for (std::size_t f = kHeader; f < kFormatCount; ++f) {
            lxw_format* format = workbook_add_format(workbook);
            format_set_border(format, LXW_BORDER_THIN);
            formats[f] = format;
        }
        format_set_bold(formats[kHeader]);
        const std::pair<FloorFormat, RgbColor> fills[] = {
            {kHeader, kDiffReportHeaderFill},
            {kDifferentUpper, kDiffReportDifferentFill},
            {kDifferentLower, kDiffReportDifferentFill},
            {kDataOnlyUpper, kDiffReportDataOnlyFill},
            {kDataOnlyLower, kDiffReportDataOnlyFill},
            {kDocumentOnlyUpper, kDiffReportDocumentOnlyFill},
            {kDocumentOnlyLower, kDiffReportDocumentOnlyFill},
        };
        for (const auto& [format, color] : fills) {
            format_set_pattern(formats[format], LXW_PATTERN_SOLID);
            format_set_bg_color(formats[format], color.ToHex());
        }
        for (const FloorFormat upper :
             {kUpper, kDifferentUpper, kDataOnlyUpper, kDocumentOnlyUpper}) {
            format_set_bottom(formats[upper], LXW_BORDER_DOTTED);
            format_set_top(formats[upper + 1], LXW_BORDER_DOTTED);
        }
        const char* titles[] = {"Description", "Differences"};
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, titles[s]);
            for (const FloorCell& cell : sheets[s]) {
                worksheet_write_string(sheet, cell.row, cell.column, cell.text.c_str(),
                                       formats[cell.format]);
            }
        }
        if (workbook_close(workbook) != LXW_NO_ERROR) {
            std::fprintf(stderr, "floor workbook not written\n");
            std::exit(1);
        }
        return (reportbench::cpuSeconds() - start) * 1000.0;
    }
}

struct Timing {
    double report = std::numeric_limits<double>::max();
    double floor = std::numeric_limits<double>::max();
    long reportPeakKilobytes = 0;  // the most the report added while it ran
};

// The best times of the report and of its floor, run in turns after one run of each that is not
// counted: whichever ran first would otherwise pay alone for growing the heap.
Timing bestTimes(const std::string& folder, const char* name, bool allRecords, int records)
{
    const std::array<std::vector<FloorCell>, 2> cells = floorCells(records, allRecords);
    const std::string reportPath = folder + "/" + name + ".xlsx";
    const std::string floorPath = folder + "/floor-" + name + ".xlsx";
    Timing best;
    // The first report runs in memory the process has not used yet: its peak is what it adds.
    reportbench::resetPeakMemory();
    const long before = reportbench::statusKilobytes("VmRSS");
    (void)reportMilliseconds(reportPath, allRecords);
    best.reportPeakKilobytes = reportbench::statusKilobytes("VmHWM") - before;
    (void)floorMilliseconds(floorPath, cells);
    for (int run = 0; run < kRuns; ++run) {
        best.floor = std::min(best.floor, floorMilliseconds(floorPath, cells));
        best.report = std::min(best.report, reportMilliseconds(reportPath, allRecords));
    }
    return best;
}

// One size: the report's times beside the floor's.
int benchmarkSize(int records)
{
    host::TemporaryFolder folder;
    if (folder.Path().empty()) {
        std::fprintf(stderr, "cannot make the benchmark folder\n");
        return 1;
    }
    std::unique_ptr<host::Host> started = reportbench::startHost(folder.Path());
    if (started == nullptr) {
        return 1;
    }
    host::Host& host = *started;
    const std::string data = folder.Path() + "/data";
    std::filesystem::create_directories(data);
    writeCatalogue(data + "/items.xml", records);
    Timing all;
    Timing differing;
    {
        host::HostCallScope scope(*host.GetObjectModel());
        InterfacePtr<IWorkspace> workspace(host.GetSession()->QueryWorkspace());
        InterfacePtr<IvlDataRecordSetContena> sessionData(workspace, UseDefaultIID());
        sessionData->SetDataFile(PMString(data + "/items.xml"));
        DocumentCheck check(records);
        sessionData->RunDataProcess(&check);
        all = bestTimes(folder.Path(), "all", /*allRecords=*/true, records);
        differing = bestTimes(folder.Path(), "differing", /*allRecords=*/false, records);
    }
    host.Stop();
    const double kilobyte = 1024.0;
    const double microsecondsPerRecord = 1000.0 / records;
    std::printf("%d records x %d fields, %d shown, %d only in the document\n", records, kFields,
                (records + 1) / 2, kDocumentOnlyRecords);
    const auto line = [&](const char* what, const Timing& timing, const char* file,
                          const char* floorFile) {
        std::printf("  %s: %.0f ms (%.2f us a record), %.0f KB, adds at most %.1f MB; "
                    "libxlsxwriter alone %.0f ms (%.2f us a record), %.0f KB; ratio %.2f\n",
                    what, timing.report, timing.report * microsecondsPerRecord,
                    std::filesystem::file_size(folder.Path() + file) / kilobyte,
                    timing.reportPeakKilobytes / kilobyte, timing.floor,
                    timing.floor * microsecondsPerRecord,
                    std::filesystem::file_size(folder.Path() + floorFile) / kilobyte,
                    timing.report / timing.floor);
    };
    line("all records", all, "/all.xlsx", "/floor-all.xlsx");
    line("differing records", differing, "/differing.xlsx", "/floor-differing.xlsx");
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
        if (records <= 0) {
            std::fprintf(stderr, "not a number of records: %d\n", records);
            return 1;
        }
        if (benchmarkSize(records) != 0) {
            return 1;
        }
    }
    return 0;
}
