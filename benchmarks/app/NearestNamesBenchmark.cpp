// What a refused data path costs to answer with the nearest item ids: the ids of a record set of
// N records offered to NearestNames, for a mistyped id with near ids (a letter off), with none
// near of its length, and of a length no id has. Run by hand:
// build/<dir>/benchmarks/app/app_nearest_names_benchmark

#include "runner/NearestNames.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The item ids "B-1" ... "B-N", as an edition's record set holds them.
std::vector<std::string> itemIds(int records)
{
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(records));
    for (int i = 1; i <= records; ++i) {
        ids.push_back("B-" + std::to_string(i));
    }
    return ids;
}

void nearestOf(benchmark::State& state, const std::string& word)
{
    const std::vector<std::string> ids = itemIds(static_cast<int>(state.range(0)));
    std::size_t cells = 0;
    for (auto _ : state) {
        vlhost::NearestNames nearest(word);
        for (const std::string& id : ids) {
            nearest.Offer(id);
        }
        benchmark::DoNotOptimize(nearest.Nearest());
        cells = nearest.GetCellsWorked();
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetComplexityN(state.range(0));
}

void BM_NearestIdsOfALetterOff(benchmark::State& state)
{
    nearestOf(state, "B-9999x");
}
void BM_NearestIdsOfNoneNear(benchmark::State& state)
{
    nearestOf(state, "QQQQQQ");
}
void BM_NearestIdsOfAnotherLength(benchmark::State& state)
{
    nearestOf(state, "QQQQQQQQQQQQQQQQQQQQ");
}

BENCHMARK(BM_NearestIdsOfALetterOff)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(BM_NearestIdsOfNoneNear)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(BM_NearestIdsOfAnotherLength)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
