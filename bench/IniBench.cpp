// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a project file of a million keys through TIniFile: the
// weights of a 1000-1000-1 network, as the network section stores them. The
// same with a tenth of the keys shows that the cost grows linearly. The
// whole save of a trained network (open, read every key, write every key with
// a new value, save) is compared with SimpleIni doing the same on the same
// file in the same run. A record index of ten million records shows that a
// project of a large sample saves and loads.
#include "IniFiles.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

// Bytes as they are, as our store keeps code page 1251 (and the fastest of its converters).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>
namespace fs = std::filesystem;

namespace {

struct TFixture {
    TTempFolder Folder;
    std::string File;
    std::vector<std::string> Keys;
    std::vector<double> Values;
    std::vector<double> NewValues; // a second set, so that every rewrite changes every key

    explicit TFixture(int count)
    {
        File = Folder.File("big.krv");
        std::uint64_t state = 12345;
        for (int k = 0; k < count; ++k) {
            Keys.push_back("W_0_" + std::to_string(k / 1000) + "_" + std::to_string(k % 1000));
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            Values.push_back(static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5);
            NewValues.push_back(Values.back() * 0.999);
        }
        TIniFile ini(File);
        WriteAll(ini);
        ini.UpdateFile();
    }

    void WriteAll(TIniFile& ini) const
    {
        for (std::size_t k = 0; k < Keys.size(); ++k)
            ini.WriteFloat("Network", Keys[k], Values[k]);
    }
};

// The file of that many keys that the benchmarks read and replace, made once.
const TFixture& Fixture(int count)
{
    static std::map<int, std::unique_ptr<TFixture>> fixtures;
    auto& fixture = fixtures[count];
    if (!fixture)
        fixture = std::make_unique<TFixture>(count);
    return *fixture;
}

// Heap memory in use, in megabytes.
double HeapMegabytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Loading: reading and indexing the file (the memory counter is what the open
// store holds).
void BM_IniOpen(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    double memory = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        const TIniFile ini(f.File);
        memory = HeapMegabytes() - before;
        benchmark::DoNotOptimize(&ini);
    }
    state.counters["store_MB"] = memory;
}
BENCHMARK(BM_IniOpen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading a network: open, then read every weight as a float.
void BM_IniReadAll(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TIniFile ini(f.File);
        double sum = 0;
        for (const std::string& key : f.Keys)
            sum += ini.ReadFloat("Network", key, 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniReadAll)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving: the whole file written to a temporary file, flushed and renamed.
void BM_IniUpdateFile(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    TIniFile ini(f.File);
    std::int32_t epoch = 0;
    for (auto _ : state) {
        ini.WriteInteger("Network", "Epoch", ++epoch);
        ini.UpdateFile();
    }
}
BENCHMARK(BM_IniUpdateFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving a network over an earlier save: open, erase the section, write every
// weight as a float, UpdateFile.
void BM_IniSaveNetwork(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TIniFile ini(f.File);
        ini.EraseSection("Network");
        f.WriteAll(ini);
        ini.UpdateFile();
    }
}
BENCHMARK(BM_IniSaveNetwork)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The record index of a large sample: "Phase2" holds one "IND_" key per
// record. Saving erases the section and writes the index anew; loading reads
// every entry back.
struct TIndexFixture {
    TTempFolder Folder;
    std::string File;
    std::vector<std::int32_t> Index;

    explicit TIndexFixture(std::int32_t records) : Index(static_cast<std::size_t>(records))
    {
        File = Folder.File("records.krv");
        std::uint64_t state = 12345;
        for (std::int32_t p = 0; p < records; ++p)
            Index[p] = p;
        for (std::int32_t p = records - 1; p > 0; --p) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            std::swap(Index[p], Index[(state >> 33) % static_cast<std::uint64_t>(p + 1)]);
        }
        TIniFile ini(File);
        Write(ini);
        ini.UpdateFile();
    }

    void Write(TIniFile& ini) const
    {
        ini.EraseSection("Phase2");
        ini.WriteBool("Phase2", "Idexing", true);
        for (std::size_t p = 0; p < Index.size(); ++p)
            ini.WriteInteger("Phase2", "IND_" + std::to_string(p), Index[p]);
    }
};

const TIndexFixture& IndexFixture(std::int32_t records)
{
    static std::map<std::int32_t, std::unique_ptr<TIndexFixture>> fixtures;
    auto& fixture = fixtures[records];
    if (!fixture)
        fixture = std::make_unique<TIndexFixture>(records);
    return *fixture;
}

void BM_IniSaveRecordIndex(benchmark::State& state)
{
    const TIndexFixture& f = IndexFixture(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        TIniFile ini(f.File);
        f.Write(ini);
        ini.UpdateFile();
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(f.File)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_IniSaveRecordIndex)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IniLoadRecordIndex(benchmark::State& state)
{
    const TIndexFixture& f = IndexFixture(static_cast<std::int32_t>(state.range(0)));
    double memory = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        const TIniFile ini(f.File);
        memory = HeapMegabytes() - before;
        std::int64_t sum = 0;
        if (!ini.ReadBool("Phase2", "Idexing", false))
            throw std::runtime_error("no record index");
        for (std::size_t p = 0; p < f.Index.size(); ++p)
            sum += ini.ReadInteger("Phase2", "IND_" + std::to_string(p), -1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["store_MB"] = memory;
}
BENCHMARK(BM_IniLoadRecordIndex)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of the fixture's file for a benchmark that replaces it, laid anew
// outside the timing before every iteration, so that each one starts from the
// same file.
std::string FreshCopy(benchmark::State& state, const TFixture& f)
{
    state.PauseTiming();
    std::string copy = f.Folder.File("copy.krv");
    fs::copy_file(f.File, copy, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    return copy;
}

// A save after training: open the project, read the network, write every
// weight with its new value, save.
void BM_IniRoundTrip(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TIniFile ini(FreshCopy(state, f));
        double sum = 0;
        for (const std::string& key : f.Keys)
            sum += ini.ReadFloat("Network", key, 0);
        benchmark::DoNotOptimize(sum);
        for (std::size_t k = 0; k < f.Keys.size(); ++k)
            ini.WriteFloat("Network", f.Keys[k], f.NewValues[k]);
        ini.UpdateFile();
    }
}
BENCHMARK(BM_IniRoundTrip)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: SimpleIni (case-insensitive names, as ours) loads the same
// file, sets every key to its new value in 15 significant digits and saves it.
void BM_SimpleIniRoundTrip(benchmark::State& state)
{
    const TFixture& f = Fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string file = FreshCopy(state, f);
        CSimpleIniA ini;
        if (ini.LoadFile(file.c_str()) < 0)
            throw std::runtime_error("SimpleIni cannot load the file");
        char text[32];
        for (std::size_t k = 0; k < f.Keys.size(); ++k) {
            const auto end =
                std::to_chars(text, text + sizeof text - 1, f.NewValues[k], std::chars_format::general, 15);
            *end.ptr = 0;
            ini.SetValue("Network", f.Keys[k].c_str(), text);
        }
        if (ini.SaveFile(file.c_str()) < 0)
            throw std::runtime_error("SimpleIni cannot save the file");
    }
}
BENCHMARK(BM_SimpleIniRoundTrip)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
