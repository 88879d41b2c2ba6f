// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput and memory of the sample readers. The sample files are generated
// at run time in a temporary folder.
#include "CsvSample.h"
#include "Random.h"
#include "RatioReporter.h"
#include "TempFolder.h"
#include "TextSample.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int FieldCount = 10;
constexpr std::int64_t FileBytes = 200'000'000;

const TTempFolder& Folder()
{
    static const TTempFolder folder;
    return folder;
}

// About FileBytes of FieldCount numeric columns: signed decimals with up to six
// places, integers and an exponent now and then, as measurements come. Made
// once per run and shared by the benchmarks that read it.
std::string Generate(const char* Name, char Delimiter)
{
    std::string path = (Folder().Path() / Name).string();
    if (std::filesystem::exists(path))
        return path;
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
}

void BM_ReadTextSample(benchmark::State& State)
{
    BM_ReadSample<ReadTextSample>(State, "sample.txt", ' ');
}
// The same on the conversion for every x86-64 processor, beside the one the
// processor chose.
void BM_ReadTextSampleBaseline(benchmark::State& State)
{
    const TTextScanPath path = ActiveTextScanPath();
    SelectTextScanPath(TTextScanPath::Baseline);
    BM_ReadSample<ReadTextSample>(State, "sample.txt", ' ');
    SelectTextScanPath(path);
}
void BM_ReadCsvSample(benchmark::State& State)
{
    BM_ReadSample<ReadCsvSample>(State, "sample.csv", ',');
}
// The same with its own scan's digits on the conversion for every x86-64
// processor, beside the one the processor chose.
void ReadCsvSampleBaseline(TSample& Sample, const std::string& FileName)
{
    ReadCsvSample(Sample, FileName, TCsvPlainRows::OwnScanBaseline);
}
void BM_ReadCsvSampleBaseline(benchmark::State& State)
{
    BM_ReadSample<ReadCsvSampleBaseline>(State, "sample.csv", ',');
}

// The floor for any reader: the same file read with fread in chunks of 1 MiB
// (the file cache warm), run beside the readers so that their ratio to it
// is measured under the same load.
void BM_FreadSample(benchmark::State& State)
{
    const std::string path = Generate("sample.txt", ' ');
    std::vector<char> chunk(1 << 20);
    for (auto _ : State) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::size_t sum = 0;
        while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file))
            sum += static_cast<unsigned char>(chunk[got - 1]);
        std::fclose(file);
        benchmark::DoNotOptimize(sum);
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Memory by the sample's shape: a header of State.range(0) names and one
// record, as text and as CSV. The peak is reported against the file's size.
template <void (*Read)(TSample&, const std::string&)>
void BM_ReadWideSample(benchmark::State& State, const char* Extension, char Delimiter)
{
    const auto columns = State.range(0);
    const std::string path = (Folder().Path() / ("wide" + std::to_string(columns) + Extension)).string();
    {
        std::string text;
        for (std::int64_t j = 0; j < columns; ++j)
            text += "f" + std::to_string(j) + (j + 1 < columns ? Delimiter : '\n');
        for (std::int64_t j = 0; j < columns; ++j)
            text += std::to_string(j % 10) + (j + 1 < columns ? Delimiter : '\n');
        std::ofstream(path, std::ios::binary) << text;
    }
    // The growth of the first read: later ones reuse the heap the first one
    // left to the process.
    ResetPeakMemory();
    const double base = PeakMemory();
    double peak = base;
    for (auto _ : State) {
        TSample sample;
        Read(sample, path);
        State.PauseTiming();
        peak = std::max(peak, PeakMemory());
        State.ResumeTiming();
    }
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    State.counters["file_MB"] = fileBytes / 1e6;
    State.counters["peak_MB"] = (peak - base) / 1e6;
    State.counters["peak_per_file"] = (peak - base) / fileBytes;
    std::filesystem::remove(path);
}

void BM_ReadWideTextSample(benchmark::State& State)
{
    BM_ReadWideSample<ReadTextSample>(State, ".txt", ' ');
}
void BM_ReadWideCsvSample(benchmark::State& State)
{
    BM_ReadWideSample<ReadCsvSample>(State, ".csv", ',');
}

} // namespace

BENCHMARK(BM_FreadSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadTextSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadTextSampleBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadCsvSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadCsvSampleBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReadWideTextSample)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadWideCsvSample)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The readers' throughput as a share of fread's, from the medians of this run.
int main(int argc, char** argv)
{
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    TRatioReporter reporter;
    RunBenchmarks(reporter);
    reporter.PrintHead("", "fread ns", "reader ns");
    reporter.PrintRatio("text reader", "BM_FreadSample/min_time:3.000/real_time",
                        "BM_ReadTextSample/min_time:3.000/real_time");
    reporter.PrintRatio("text, baseline path", "BM_FreadSample/min_time:3.000/real_time",
                        "BM_ReadTextSampleBaseline/min_time:3.000/real_time");
    reporter.PrintRatio("CSV reader", "BM_FreadSample/min_time:3.000/real_time",
                        "BM_ReadCsvSample/min_time:3.000/real_time");
    reporter.PrintRatio("CSV, baseline path", "BM_FreadSample/min_time:3.000/real_time",
                        "BM_ReadCsvSampleBaseline/min_time:3.000/real_time");
    return 0;
}
