// Times the difference check over a data tree of 25,000, 50,000 and 100,000 records of twenty
// fields each, with every field placed in the document (one managed field per data field) and
// every second field showing another value than the data. Prints the time per managed field at
// each size (processor time of the check's thread): it should stay flat as the tree grows (the
// check is linear in the managed fields).
// The first check of a tree is shown apart from the repeated ones: it finds no managed records to
// remove, and the memory it takes is new to the process, while a repeated check reuses what the
// previous one freed. The time the document side takes to make the texts the check asks for
// (once per field and run) is shown beside, as part of both.

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kFieldsPerRecord = 20;
constexpr std::int32_t kExpectedRecordState = 0x9;  // equal and different fields below it

// The texts of the fields below are put together in a buffer and made in one go: one
// allocation at most, as a copy of a text the document keeps costs, so that the time measured is
// the check's and not that of building the fixture's texts.
class TextBuilder {
public:
    TextBuilder& operator<<(std::string_view piece)
    {
        mEnd = std::copy(piece.begin(), piece.end(), mEnd);
        return *this;
    }
    TextBuilder& operator<<(int number)
    {
        mEnd = std::to_chars(mEnd, mText + sizeof mText, number).ptr;
        return *this;
    }
    std::string text() const { return std::string(mText, static_cast<std::size_t>(mEnd - mText)); }

private:
    char mText[64];
    char* mEnd = mText;
};

std::string recordKey(int record)
{
    return (TextBuilder() << "ITEM" << record).text();
}

std::string fieldName(int field)
{
    return (TextBuilder() << "field" << field).text();
}

std::string dataValue(int record, int field)
{
    return (TextBuilder() << "value " << record << "/" << field).text();
}

// A document field that keeps only its position and makes its texts when asked, so that two
// million of them fit beside the trees.
class PlacedField : public TF::ManagedDataField {
public:
    PlacedField(int record, int field)
        : ManagedDataField("DOCUMENT_FIELD"), mRecord(record), mField(field)
    {}

    std::string getRecordSetName() const override { return "S"; }
    std::string getRecordKey() const override { return recordKey(mRecord); }
    std::string getRecordLabel() const override
    {
        return (TextBuilder() << "Item " << mRecord).text();
    }
    std::string getFormatRef() const override { return "F"; }
    std::string getSortIndex() const override { return (TextBuilder() << mRecord).text(); }
    std::string getDataPath() const override
    {
        return (TextBuilder() << "//S/ITEM" << mRecord << "/field" << mField << "[1]").text();
    }
    std::string getDocumentValue() const override
    {
        TextBuilder value;
        value << "value " << mRecord << "/" << mField;
        if (mField % 2 != 0) {
            value << " (edited)";
        }
        return value.text();
    }
    std::string getContentText() const override { return getDocumentValue(); }
    std::string getDataLabel() const override { return "label"; }
    std::string getRecordDate() const override { return "2024-01-01"; }
    std::string getDataValue() const override { return dataValue(mRecord, mField); }

private:
    int mRecord;
    int mField;
};

class PlacedFieldsCheck : public TF::DifferenceCheckProcess {
public:
    explicit PlacedFieldsCheck(std::vector<TF::ManagedDataField*> fields)
        : mFields(std::move(fields))
    {}

    bool isSameFieldValue(const TF::Field* managedField, const TF::Field* dataField,
                          const std::string& /*loadOption*/) override
    {
        return managedField->getValue() == dataField->getValue();
    }
    std::vector<TF::ManagedDataField*> getManagedFields(const std::string& /*prefix*/) override
    {
        return mFields;
    }

private:
    std::vector<TF::ManagedDataField*> mFields;
};

// The processor time of this thread: on a machine shared with other work it varies less than
// the time on the clock.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The memory the process holds (resident), from /proc; 0 where that cannot be read.
long residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

template <typename T>
T* adopt(XF::DataObject& parent, std::unique_ptr<T> node)
{
    T* const raw = node.get();
    std::unique_ptr<XF::DataObject> child = std::move(node);
    return parent.addChild(child) == XF::kChildAdopted ? raw : nullptr;
}

std::unique_ptr<TF::DocumentRoot> makeTree(int records)
{
    auto root = std::make_unique<TF::DocumentRoot>();
    TF::DataEntry* entry = adopt(*root, std::make_unique<TF::DataEntry>());
    auto set = std::make_unique<TF::RecordSet>();
    set->setName("S");
    TF::RecordSet* recordSet = adopt(*entry, std::move(set));
    for (int r = 0; r < records; ++r) {
        auto record = std::make_unique<TF::Record>();
        record->setName(recordKey(r));
        (void)record->setAttribute("update-date", "2024-01-01");
        for (int f = 0; f < kFieldsPerRecord; ++f) {
            auto field = std::make_unique<TF::Field>();
            field->setName(fieldName(f));
            field->setValue(dataValue(r, f));
            adopt(*record, std::move(field));
        }
        adopt(*recordSet, std::move(record));
    }
    return root;
}

void BM_DifferenceCheck(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    std::unique_ptr<TF::DocumentRoot> root = makeTree(records);
    std::vector<std::unique_ptr<PlacedField>> placed;
    std::vector<TF::ManagedDataField*> fields;
    placed.reserve(static_cast<std::size_t>(records) * kFieldsPerRecord);
    for (int r = 0; r < records; ++r) {
        for (int f = 0; f < kFieldsPerRecord; ++f) {
            placed.push_back(std::make_unique<PlacedField>(r, f));
            fields.push_back(placed.back().get());
        }
    }
    // The document side's share of a run: each text the check asks of a field, once.
    const double textsStart = cpuSeconds();
    std::size_t textBytes = 0;
    for (const TF::ManagedDataField* field : fields) {
        textBytes += field->getRecordSetName().size() + field->getRecordKey().size() +
                     field->getDataPath().size() + field->getDocumentValue().size() +
                     field->getContentText().size() + field->getDataLabel().size() +
                     field->getDataValue().size() + field->getRecordDate().size();
    }
    benchmark::DoNotOptimize(textBytes);
    const double documentSeconds = cpuSeconds() - textsStart;
    PlacedFieldsCheck check(fields);
    std::vector<double> seconds;
    long firstGrowth = -1;
    for (auto _ : state) {
        const long before = residentBytes();
        const double start = cpuSeconds();
        benchmark::DoNotOptimize(check.exec(root.get()));
        seconds.push_back(cpuSeconds() - start);
        if (firstGrowth < 0) {
            firstGrowth = residentBytes() - before;
        }
    }
    const std::int32_t recordState =
        root->getDataEntry()->getState(TF::TXPATH("//_!_MANAGED_!_S/" + recordKey(0)));
    if (recordState != kExpectedRecordState) {
        state.SkipWithError("the check recorded unexpected states");
        return;
    }
    double repeated = 0.0;
    for (std::size_t i = 1; i < seconds.size(); ++i) {
        repeated += seconds[i] / static_cast<double>(seconds.size() - 1);
    }
    state.counters["managed_fields"] = static_cast<double>(fields.size());
    state.counters["first_s"] = seconds.front();
    state.counters["repeated_s"] = repeated;
    state.counters["document_s"] = documentSeconds;
    state.counters["first_new_B"] = static_cast<double>(firstGrowth);
}

BENCHMARK(BM_DifferenceCheck)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Collects the times of each size while printing as usual, and prints them per managed field.
class PerFieldReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const auto counter = [&run](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? 0.0 : found->second.value;
            };
            mRows.push_back({counter("managed_fields"), counter("first_s"), counter("repeated_s"),
                             counter("document_s"), counter("first_new_B")});
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary() const
    {
        std::printf("\n%8s %15s %16s %16s %20s %20s %20s %22s\n", "records", "managed fields",
                    "first check (ms)", "repeated (ms)", "first (ns/field)", "repeated (ns/field)",
                    "doc texts (ns/field)", "first new mem (B/field)");
        for (const Row& row : mRows) {
            if (row.fields <= 0.0) {
                continue;
            }
            std::printf("%8.0f %15.0f %16.1f %16.1f %20.1f %20.1f %20.1f %22.1f\n",
                        row.fields / kFieldsPerRecord, row.fields, row.first * 1e3,
                        row.repeated * 1e3, row.first * 1e9 / row.fields,
                        row.repeated * 1e9 / row.fields, row.document * 1e9 / row.fields,
                        row.firstNew / row.fields);
        }
    }

private:
    struct Row {
        double fields;
        double first;
        double repeated;
        double document;  // the document side's texts, once per field
        double firstNew;  // the memory the process took in during the first check
    };
    std::vector<Row> mRows;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PerFieldReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
