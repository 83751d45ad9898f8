// Writes the Excel difference report of a record set of 10,000 records (or the number given)
// of ten fields each, in a host session started with the plug-in: the data file is loaded, and
// a document check runs over a document that shows every second record (every fourth record
// with every third of its values changed) and 100 records the data lacks. Prints the time of
// WriteExcelDiffReport with all records and with the differing ones only (best of three runs
// each) and the file sizes.
// Run by hand: build/<dir>/benchmarks/reports/reports_excel_benchmark [records]

#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/Host.h"
#include "host/core/HostCallScope.h"
#include "host/core/ISession.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"
#include "host/core/PlugIn.h"
#include "reports/excel/ExcelDiffReport.h"

#include <algorithm>
#include <chrono>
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

// A folder under the system's temporary folder, removed with everything in it at the end.
class BenchmarkFolder {
public:
    BenchmarkFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vl-report-bench-XXXXXX").string();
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

// A field the document shows: its data path and value.
class ShownField : public TF::ManagedDataField {
public:
    ShownField(std::string dataPath, std::string value)
        : ManagedDataField("SHOWN_FIELD"), mDataPath(std::move(dataPath)), mValue(std::move(value))
    {
    }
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
        mFields.push_back(std::make_unique<ShownField>(
            "//Items/ITEM-" + std::to_string(record) + "/field" + std::to_string(field) + "[1]",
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

// The best time of the runs in milliseconds; exits when a report is not written.
double reportMilliseconds(const std::string& path, bool allRecords)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool written = WriteExcelDiffReport(path, "Items", allRecords, &error);
        const auto stop = std::chrono::steady_clock::now();
        if (!written) {
            std::fprintf(stderr, "report not written: %s\n", error.c_str());
            std::exit(1);
        }
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;
    BenchmarkFolder folder;
    if (folder.path().empty() || records <= 0) {
        std::fprintf(stderr, "cannot make the benchmark folder\n");
        return 1;
    }
    host::HostOptions options;
    options.mSettings = host::HostSettings::DefaultsUnder(folder.path());
    for (const std::string* made : {&options.mSettings.mPluginBundleFolder,
                                    &options.mSettings.mPluginResourcesFolder,
                                    &options.mSettings.mUserPreferencesFolder}) {
        std::filesystem::create_directories(*made);
    }
    std::filesystem::create_directories(options.mSettings.mPluginBundleFolder + "/Resources");
    options.mLinkedPlugIns.push_back(GetPlugIn());
    host::Host host(options);
    if (host.Start() != kSuccess) {
        std::fprintf(stderr, "the host did not start\n");
        return 1;
    }
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    writeCatalogue(data + "/items.xml", records);
    double allTime = 0;
    double differingTime = 0;
    {
        host::HostCallScope scope(*host.GetObjectModel());
        InterfacePtr<IWorkspace> workspace(host.GetSession()->QueryWorkspace());
        InterfacePtr<IvlDataRecordSetContena> sessionData(workspace, UseDefaultIID());
        sessionData->SetDataFile(PMString(data + "/items.xml"));
        DocumentCheck check(records);
        sessionData->RunDataProcess(&check);
        allTime = reportMilliseconds(folder.path() + "/all.xlsx", /*allRecords=*/true);
        differingTime = reportMilliseconds(folder.path() + "/differing.xlsx", false);
    }
    const double kilobyte = 1024.0;
    std::printf("%d records x %d fields, %d shown, %d only in the document\n", records, kFields,
                (records + 1) / 2, kDocumentOnlyRecords);
    std::printf("all records: %.0f ms, %.0f KB\n", allTime,
                std::filesystem::file_size(folder.path() + "/all.xlsx") / kilobyte);
    std::printf("differing records: %.0f ms, %.0f KB\n", differingTime,
                std::filesystem::file_size(folder.path() + "/differing.xlsx") / kilobyte);
    host.Stop();
    return 0;
}
