// Times the difference check over a data tree of 25,000, 50,000 and 100,000 records of twenty
// fields each, with every field placed in the document (one managed field per data field) and
// every second field showing another value than the data. Prints the time per managed field at
// each size: it should stay flat as the tree grows (the check is linear in the managed fields).

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFieldsPerRecord = 20;
constexpr std::int32_t kExpectedRecordState = 0x9;  // equal and different fields below it

std::string recordKey(int record)
{
    return "ITEM" + std::to_string(record);
}

std::string fieldName(int field)
{
    return "field" + std::to_string(field);
}

std::string dataValue(int record, int field)
{
    return "value " + std::to_string(record) + "/" + std::to_string(field);
}

// A document field that keeps only its position and makes its texts when asked, so that two
// million of them fit beside the trees.
class PlacedField : public TF::ManagedDataField {
public:
    PlacedField(int record, int field)
        : ManagedDataField("DOCUMENT_FIELD"), mRecord(record), mField(field)
    {
    }

    std::string getRecordSetName() const override { return "S"; }
    std::string getRecordKey() const override { return recordKey(mRecord); }
    std::string getRecordLabel() const override { return "Item " + std::to_string(mRecord); }
    std::string getFormatRef() const override { return "F"; }
    std::string getSortIndex() const override { return std::to_string(mRecord); }
    std::string getDataPath() const override
    {
        return "//S/" + recordKey(mRecord) + "/" + fieldName(mField) + "[1]";
    }
    std::string getDocumentValue() const override
    {
        const std::string value = dataValue(mRecord, mField);
        return mField % 2 == 0 ? value : value + " (edited)";
    }
    std::string getContentText() const override { return getDocumentValue(); }
    std::string getDataLabel() const override { return "2024-01-01"; }
    std::string getDataValue() const override { return dataValue(mRecord, mField); }

private:
    int mRecord;
    int mField;
};

class PlacedFieldsCheck : public TF::DifferenceCheckProcess {
public:
    explicit PlacedFieldsCheck(std::vector<TF::ManagedDataField*> fields)
        : mFields(std::move(fields))
    {
    }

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
    PlacedFieldsCheck check(fields);
    for (auto _ : state) {
        benchmark::DoNotOptimize(check.exec(root.get()));
    }
    const std::int32_t recordState =
        root->getDataEntry()->getState(TF::TXPATH("//_!_MANAGED_!_S/" + recordKey(0)));
    if (recordState != kExpectedRecordState) {
        state.SkipWithError("the check recorded unexpected states");
        return;
    }
    const double managedFields = static_cast<double>(fields.size());
    state.counters["managed_fields"] = managedFields;
    state.counters["per_field"] = benchmark::Counter(
        managedFields, benchmark::Counter::kIsIterationInvariantRate |
                           benchmark::Counter::kInvert);
}

BENCHMARK(BM_DifferenceCheck)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Remembers the time per managed field of each size while printing as usual.
class PerFieldReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto fields = run.counters.find("managed_fields");
            if (run.run_type != Run::RT_Iteration || run.error_occurred ||
                fields == run.counters.end()) {
                continue;
            }
            const double seconds =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            mRows.push_back({static_cast<long>(fields->second.value / kFieldsPerRecord),
                             fields->second.value, seconds});
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary() const
    {
        std::printf("\nrecords  managed fields  check (ms)  per managed field (ns)\n");
        for (const Row& row : mRows) {
            std::printf("%7ld  %14.0f  %10.1f  %22.1f\n", row.records, row.fields,
                        row.seconds * 1e3, row.seconds * 1e9 / row.fields);
        }
    }

private:
    struct Row {
        long records;
        double fields;
        double seconds;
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
