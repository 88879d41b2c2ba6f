// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a network section from a project file: opening the store and
// LoadFromIni, as the wizard and the embedding library do. Hostile cases, in
// which a file of a few bytes must not take seconds: a section of many empty
// layers, one of two layers of thousands of neurons whose millions of weight
// keys are all missing, and the embedding library's load of a project of many
// fields (every field is a definition, and the outer layers are sized for
// them). A trained 784-100-10 network is the ordinary large one.
#include "IniFiles.h"
#include "KorvalisNet.h"
#include "NeuralINI.h"
#include "Random.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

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
    const TTempFolder folder;
    const std::string file = folder.File("network.krv");
    const std::string text = "[Network]\r\nCountLayers=" + std::to_string(State.range(0)) + "\r\n";
    PutFile(file, text);
    for (auto _ : State)
        Load(file);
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

// "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=N\r\nLayer_2=N\r\n":
// N * N + 3N weights and thresholds, every key missing (0).
void BM_LoadMissingWeights(benchmark::State& State)
{
    const TTempFolder folder;
    const std::string file = folder.File("network.krv");
    const std::string n = std::to_string(State.range(0));
    const std::string text = "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=" + n + "\r\nLayer_2=" + n + "\r\n";
    PutFile(file, text);
    for (auto _ : State)
        Load(file);
    State.SetComplexityN(State.range(0) * State.range(0));
    State.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadMissingWeights)
    ->Arg(1'000)
    ->Arg(2'000)
    ->Arg(4'000)
    ->Arg(7'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LoadTrainedNetwork(benchmark::State& State)
{
    const TTempFolder folder;
    const std::string file = folder.File("network.krv");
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
        TIniFile ini(file);
        network.SaveToIni(ini, "Network");
        ini.UpdateFile();
    }
    for (auto _ : State)
        Load(file);
    State.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_LoadTrainedNetwork)->Unit(benchmark::kMillisecond);

// A project of N input fields and one output, each field with a name, and a
// trained network of N inputs, through TKorvalisNetwork::LoadFromFile.
void BM_LoadManyFields(benchmark::State& State)
{
    const TTempFolder folder;
    const std::string file = folder.File("network.krv");
    const std::int64_t fields = State.range(0);
    std::string text = "[Phase2]\r\nAvailableFieldsCount=" + std::to_string(fields + 1) + "\r\n";
    for (std::int64_t n = 0; n < fields; ++n)
        text += "FieldName_" + std::to_string(n) + "=f" + std::to_string(n) + "\r\n";
    text += "FieldName_" + std::to_string(fields) + "=out\r\nFieldType_" + std::to_string(fields) + "=1\r\n";
    text += "[Network]\r\nCountLayers=2\r\nLayer_0=" + std::to_string(fields) + "\r\nLayer_1=1\r\n";
    PutFile(file, text);
    for (auto _ : State) {
        TKorvalisNetwork network;
        network.LoadFromFile(file);
        benchmark::DoNotOptimize(network.InputDefs().size());
    }
    State.SetComplexityN(fields);
    State.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadManyFields)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
