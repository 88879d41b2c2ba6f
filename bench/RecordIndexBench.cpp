// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the record index of a large sample against a std::shuffle of as
// many integers, the usual way to draw a random order, in the same run.
#include "Random.h"
#include "RatioReporter.h"
#include "RecordIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

void BM_BuildRecordIndex(benchmark::State& State)
{
    TSample sample;
    sample.FRecordCount = static_cast<std::int32_t>(State.range(0));
    SetRandSeed(2024);
    for (auto _ : State) {
        BuildRecordIndex(sample);
        benchmark::DoNotOptimize(sample.FIndex.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_StdShuffle(benchmark::State& State)
{
    std::vector<std::int32_t> numbers(State.range(0));
    std::mt19937 generator(2024);
    for (auto _ : State) {
        // Filled afresh, as the index is.
        std::iota(numbers.begin(), numbers.end(), 0);
        std::shuffle(numbers.begin(), numbers.end(), generator);
        benchmark::DoNotOptimize(numbers.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

} // namespace

BENCHMARK(BM_BuildRecordIndex)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StdShuffle)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    TRatioReporter reporter;
    RunBenchmarks(reporter);
    reporter.PrintHead("", "index ns", "shuffle ns");
    reporter.PrintRatio("10,000,000 records", "BM_BuildRecordIndex/10000000/real_time",
                        "BM_StdShuffle/10000000/real_time");
    return 0;
}
