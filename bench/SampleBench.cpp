// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput and memory of the sample readers. The sample files are generated
// at run time in a temporary folder.
#include "CsvSample.h"
#include "Random.h"
#include "TextSample.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int FieldCount = 10;
constexpr std::int64_t FileBytes = 200'000'000;

struct TBenchFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("korvalis-bench-" + std::to_string(getpid()));
    TBenchFolder() { std::filesystem::create_directories(Path); }
    ~TBenchFolder() { std::filesystem::remove_all(Path); }
};

const TBenchFolder& Folder()
{
    static const TBenchFolder folder;
    return folder;
}

// About FileBytes of FieldCount numeric columns: signed decimals with up to six
// places, integers and an exponent now and then, as measurements come.
std::string Generate(const char* Name, char Delimiter)
{
    const std::string path = (Folder().Path / Name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::string line;
    for (int j = 0; j < FieldCount; ++j)
        line += "field" + std::to_string(j) + (j + 1 < FieldCount ? Delimiter : '\n');
    std::fwrite(line.data(), 1, line.size(), file);
    std::int64_t written = static_cast<std::int64_t>(line.size());
    SetRandSeed(2024);
    char buffer[64];
    while (written < FileBytes) {
        line.clear();
        for (int j = 0; j < FieldCount; ++j) {
            const double value = (RandomReal() - 0.3) * 2000;
            const int kind = Random(10);
            char* end;
            if (kind == 0)
                end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(value)).ptr;
            else if (kind == 1)
                end = std::to_chars(buffer, buffer + sizeof buffer, value / 1000, std::chars_format::scientific, 4).ptr;
            else
                end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1 + Random(6)).ptr;
            line.append(buffer, end);
            line += j + 1 < FieldCount ? Delimiter : '\n';
        }
        std::fwrite(line.data(), 1, line.size(), file);
        written += static_cast<std::int64_t>(line.size());
    }
    std::fclose(file);
    return path;
}

// The peak resident memory since the last reset, in bytes (Linux).
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMemory()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

void ReportSample(benchmark::State& State, const std::string& Path, const TSample& Sample, double Peak, double Base)
{
    const double values = double(Sample.FRecordCount) * Sample.FFieldCount * sizeof(double);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(Path)));
    State.counters["records"] = Sample.FRecordCount;
    State.counters["values_MB"] = values / 1e6;
    State.counters["peak_MB"] = (Peak - Base) / 1e6;
    State.counters["peak_per_values"] = (Peak - Base) / values;
}

template <void (*Read)(TSample&, const std::string&)>
void BM_ReadSample(benchmark::State& State, const char* Name, char Delimiter)
{
    const std::string path = Generate(Name, Delimiter);
    double peak = 0, base = 0;
    TSample last;
    for (auto _ : State) {
        State.PauseTiming();
        last = TSample();
        ResetPeakMemory();
        base = PeakMemory();
        State.ResumeTiming();
        TSample sample;
        Read(sample, path);
        State.PauseTiming();
        peak = std::max(peak, PeakMemory());
        last = std::move(sample);
        State.ResumeTiming();
    }
    ReportSample(State, path, last, peak, base);
    std::filesystem::remove(path);
}

void BM_ReadTextSample(benchmark::State& State)
{
    BM_ReadSample<ReadTextSample>(State, "sample.txt", ' ');
}
void BM_ReadCsvSample(benchmark::State& State)
{
    BM_ReadSample<ReadCsvSample>(State, "sample.csv", ',');
}

} // namespace

BENCHMARK(BM_ReadTextSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadCsvSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

BENCHMARK_MAIN();
