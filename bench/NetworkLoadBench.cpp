// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a network section from a project file: opening the store and
// LoadFromIni, as the wizard and the embedding library do. A section of many
// empty layers is the hostile case (a file of a few bytes must not take
// seconds); a trained 784-100-10 network is the ordinary large one.
#include "IniFiles.h"
#include "NeuralINI.h"
#include "Random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

class TBenchFile {
public:
    TBenchFile()
    {
        std::string pattern = (fs::temp_directory_path() / "korvalis-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        FFolder = pattern;
    }
    ~TBenchFile() { fs::remove_all(FFolder); }
    std::string Path() const { return (FFolder / "network.krv").string(); }

private:
    fs::path FFolder;
};

void Load(const std::string& Path)
{
    TNeuralNetworkINI network;
    TIniFile ini(Path);
    network.LoadFromIni(ini, "Network");
    benchmark::DoNotOptimize(network.CountLayers());
}

// "[Network]\r\nCountLayers=N\r\n": N layers, every size missing (0).
void BM_LoadEmptyLayers(benchmark::State& State)
{
    const TBenchFile file;
    const std::string text = "[Network]\r\nCountLayers=" + std::to_string(State.range(0)) + "\r\n";
    std::FILE* f = std::fopen(file.Path().c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    for (auto _ : State)
        Load(file.Path());
    State.SetComplexityN(State.range(0));
    State.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadEmptyLayers)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LoadTrainedNetwork(benchmark::State& State)
{
    const TBenchFile file;
    {
        SetRandSeed(7);
        TNeuralNetworkINI network;
        network.SetCountLayers(3);
        network.SetLayerSize(0, 784);
        network.SetLayerSize(1, 100);
        network.SetLayerSize(2, 10);
        for (std::int32_t l = 0; l < 2; ++l)
            for (std::int32_t i = 0; i < network.GetLayerSize(l); ++i)
                for (std::int32_t j = 0; j < network.GetLayerSize(l + 1); ++j)
                    network.SetW(l, i, j, RandomReal() - 0.5);
        TIniFile ini(file.Path());
        network.SaveToIni(ini, "Network");
    }
    for (auto _ : State)
        Load(file.Path());
    State.counters["file_bytes"] = static_cast<double>(fs::file_size(file.Path()));
}
BENCHMARK(BM_LoadTrainedNetwork)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
