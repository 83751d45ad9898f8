// Times the data tree at catalogue size: 100,000 records of 20 fields each (16 fields directly
// in the record and 4 in a field set), built in code as a load builds them. Measures building
// and adopting the tree, record look-up by item id, node look-up by path, and the record sort
// in every mode.

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 100000;
constexpr int kDirectFields = 16;
constexpr int kNestedFields = 4;
const char* const kSetName = "CATALOGUE";

std::string itemId(int i)
{
    char text[32];
    // "%06d" pads to six digits, so the ids 0 to 99999 of shuffledIds become ITEM000000 to
    // ITEM099999, all of one length.
    std::snprintf(text, sizeof text, "ITEM%06d", i);
    return text;
}

std::string fieldName(int i)
{
    char text[32];
    // Gives field00 to field19; the paths of BM_FindNode and the sort keys of BM_SortRecords name
    // fields in this same two-digit form.
    std::snprintf(text, sizeof text, "field%02d", i);
    return text;
}

template <typename T>
void adopt(XF::DataObject& parent, std::unique_ptr<T> child)
{
    // addChild takes the child as a std::unique_ptr<XF::DataObject>, so the typed pointer is
    // converted first; any result other than kChildAdopted aborts the process, so a tree that lost
    // children is never timed.
    std::unique_ptr<XF::DataObject> offered = std::move(child);
    if (parent.addChild(offered) != XF::kChildAdopted) {
        std::abort();
    }
}

std::unique_ptr<TF::Field> makeField(const std::string& name, const std::string& value)
{
    auto field = std::make_unique<TF::Field>();
    (void)field->setAttribute("name", name);
    (void)field->setAttribute("index", "1");
    (void)field->setAttribute("value", value);
    return field;
}

// One record with its 20 fields, not yet adopted by a set. Records arrive in shuffled id order,
// as nothing guarantees sorted files.
std::unique_ptr<TF::Record> makeRecord(int id, std::mt19937& random)
{
    // Values run 0 to 9999; the sort-index takes number % 50 before the comma, e.g. "17,4321", so
    // its first part has only 50 values over 100,000 records.
    std::uniform_int_distribution<int> number(0, 9999);
    auto record = std::make_unique<TF::Record>();
    (void)record->setAttribute("item-id", itemId(id));
    (void)record->setAttribute("item-name", "Product " + std::to_string(id));
    (void)record->setAttribute("sort-index", std::to_string(number(random) % 50) + "," +
                                                 std::to_string(number(random)));
    (void)record->setAttribute("layout-index", std::to_string(number(random)));
    // The 16 direct fields come first; the field set then holds 4 more named field00 to field03
    // again, so those names appear at two levels of the record.
    for (int f = 0; f < kDirectFields; ++f) {
        adopt(*record, makeField(fieldName(f), std::to_string(number(random))));
    }
    auto specs = std::make_unique<TF::FieldSet>();
    (void)specs->setAttribute("name", "specs");
    for (int f = 0; f < kNestedFields; ++f) {
        adopt(*specs, makeField(fieldName(f), std::to_string(number(random))));
    }
    adopt(*record, std::move(specs));
    return record;
}

std::vector<int> shuffledIds(unsigned seed)
{
    std::vector<int> ids(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        ids[i] = i;
    }
    // A fixed seed makes the order the same on every call; each benchmark passes its own seed, so
    // building, adopting, look-up keys and paths each see a different order.
    std::mt19937 random(seed);
    std::shuffle(ids.begin(), ids.end(), random);
    return ids;
}

std::unique_ptr<TF::DocumentRoot> buildTree()
{
    // Both seeds are fixed (1 for values, 2 for ids), so every call builds the identical tree:
    // each BM_BuildTree iteration and the shared tree match.
    std::mt19937 random(1);
    auto root = std::make_unique<TF::DocumentRoot>();
    auto entry = std::make_unique<TF::DataEntry>();
    auto set = std::make_unique<TF::RecordSet>();
    (void)set->setAttribute("name", kSetName);
    for (const int id : shuffledIds(2)) {
        adopt(*set, makeRecord(id, random));
    }
    adopt(*entry, std::move(set));
    adopt(*root, std::move(entry));
    return root;
}

const TF::DocumentRoot& sharedTree()
{
    // Built once, on the first call, and kept to process exit; BM_FindRecord, BM_FindNode and
    // BM_SortRecords call this before their timed loops, so the build is never part of their
    // times.
    static const std::unique_ptr<TF::DocumentRoot> tree = buildTree();
    return *tree;
}

// The whole build: objects made, attributes set, everything adopted.
void BM_BuildTree(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<TF::DocumentRoot> root = buildTree();
        benchmark::DoNotOptimize(root.get());
        // Freeing 100,000 records with their fields is left out, so only making and adopting is
        // counted.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// Adoption alone: the records and their fields are made beforehand, then timed as every field
// is adopted by its record and every record by the set.
void BM_AdoptTree(benchmark::State& state)
{
    for (auto _ : state) {
        // Everything up to the set is made untimed; these records carry only an item id, and their
        // fields get the value of their index.
        state.PauseTiming();
        std::mt19937 random(3);
        std::vector<std::unique_ptr<TF::Record>> records;
        std::vector<std::vector<std::unique_ptr<TF::Field>>> fields;
        records.reserve(kRecords);
        fields.reserve(kRecords);
        for (const int id : shuffledIds(4)) {
            auto record = std::make_unique<TF::Record>();
            (void)record->setAttribute("item-id", itemId(id));
            records.push_back(std::move(record));
            fields.emplace_back();
            for (int f = 0; f < kDirectFields + kNestedFields; ++f) {
                fields.back().push_back(makeField(fieldName(f), std::to_string(f)));
            }
        }
        auto set = std::make_unique<TF::RecordSet>();
        (void)set->setAttribute("name", kSetName);
        state.ResumeTiming();

        // All 20 fields go straight into the record, with no field set, unlike makeRecord.
        for (std::size_t r = 0; r < records.size(); ++r) {
            for (auto& field : fields[r]) {
                adopt(*records[r], std::move(field));
            }
            adopt(*set, std::move(records[r]));
        }

        // Resetting the set frees it with every record and field it adopted, outside the timing.
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    // 21 adoptions per record: its 20 fields plus the record itself, e.g. 2,100,000 per iteration.
    state.SetItemsProcessed(state.iterations() * kRecords * (kDirectFields + kNestedFields + 1));
}

void BM_FindRecord(benchmark::State& state)
{
    const TF::DocumentRoot& tree = sharedTree();
    std::vector<std::string> keys;
    // Every key exists in the tree, looked up in an order unrelated to the build's order.
    for (const int id : shuffledIds(5)) {
        keys.push_back(itemId(id));
    }
    for (auto _ : state) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(tree.findRecord(kSetName, key, true));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

void BM_FindNode(benchmark::State& state)
{
    const TF::DocumentRoot& tree = sharedTree();
    std::vector<TF::TXPATH> paths;
    std::mt19937 random(6);
    for (const int id : shuffledIds(7)) {
        // f is 0 to 19; 0 to 15 name a direct field, 16 to 19 map to field00 to field03 in the
        // field set, e.g. f = 18 for item 42 gives "//CATALOGUE/ITEM000042/specs[1]/field02".
        const int f = static_cast<int>(random() % (kDirectFields + kNestedFields));
        const std::string step =
            f < kDirectFields ? fieldName(f) + "[1]" : "specs[1]/" + fieldName(f - kDirectFields);
        paths.emplace_back("//" + std::string(kSetName) + "/" + itemId(id) + "/" + step);
    }
    for (auto _ : state) {
        for (const TF::TXPATH& path : paths) {
            TF::FieldBase* node = tree.findNode(path);
            // Each path is made from the tree's own names, so a null result ends the benchmark
            // with an error instead of timing misses.
            if (node == nullptr) {
                state.SkipWithError("a path found nothing");
                return;
            }
            benchmark::DoNotOptimize(node);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}

// Sorts all records of the set, handed over in shuffled order, by the mode given as argument.
void BM_SortRecords(benchmark::State& state)
{
    const TF::DocumentRoot& tree = sharedTree();
    // Shuffled once with seed 8; each iteration copies this order untimed, so every sort starts
    // from the same unsorted input rather than from the previous result.
    std::vector<TF::Record*> shuffled = tree.getRecordSet(kSetName)->getRecords();
    std::mt19937 random(8);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    const auto mode = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TF::Record*> records = shuffled;
        state.ResumeTiming();
        // The same key string is passed in every mode; only the mode from the argument changes
        // between runs.
        SortRecords(records, mode, "field03[DESC],field07,field01");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

// Three fixed iterations, as each builds 100,000 records; the look-up and sort benchmarks let the
// library choose their iteration counts.
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AdoptTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNode)->Unit(benchmark::kMillisecond);
// One run per sort mode constant, labelled with "mode" and its value.
BENCHMARK(BM_SortRecords)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("mode")
    ->Arg(kSortByFieldValues)
    ->Arg(kSortUnchanged)
    ->Arg(kSortByItemId)
    ->Arg(kSortBySortIndex)
    ->Arg(kSortByLayoutIndex);

BENCHMARK_MAIN();
