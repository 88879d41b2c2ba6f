// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Console output as usual, and the real time of every run kept in
// nanoseconds (the median when repetitions are asked for, and the minimum as
// "<name>_min" where the benchmark computes one), so that a program can print
// the ratios of benchmarks that ran side by side in the same run. A program's
// main reads the options with InitializeBenchmarks, runs them with
// RunBenchmarks, and prints the table with PrintHead and PrintRatio.

#include "Conversions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            const double time = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration || (aggregate && run.aggregate_name == "median"))
                Times[run.run_name.str()] = time;
            // A benchmark that adds a "min" statistic has it kept apart.
            if (aggregate && run.aggregate_name == "min")
                Times[run.run_name.str() + "_min"] = time;
        }
    }

    // The time of the benchmark of that name, or a negative value when it did
    // not run (filtered out).
    double Time(const std::string& Name) const
    {
        const auto found = Times.find(Name);
        return found == Times.end() ? -1 : found->second;
    }

    // A blank line, then the head of the table under the benchmarks' output:
    // the labels' title and the names of the two times.
    void PrintHead(const char* LabelTitle, const char* NameTitle, const char* ReferenceTitle) const
    {
        std::printf("\n%-24s %14s %14s %8s\n", LabelTitle, NameTitle, ReferenceTitle, "ratio");
    }

    // One line: the label, both times and the first's share of the second.
    void PrintRatio(const std::string& Label, const std::string& Name, const std::string& Reference) const
    {
        const double time = Time(Name);
        const double reference = Time(Reference);
        if (time < 0 || reference < 0)
            return;
        std::printf("%-24s %14s %14s %8s\n", Label.c_str(), IntToStr(std::llround(time)).c_str(),
                    IntToStr(std::llround(reference)).c_str(), FloatToStrFixed(time / reference, 3, 3).c_str());
    }

    std::map<std::string, double> Times;
};

// Reads Google Benchmark's options from the command line; false, after naming
// them, when it holds arguments of its own.
inline bool InitializeBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

// Runs the benchmarks that the command line names, their times kept in Reporter.
inline void RunBenchmarks(TRatioReporter& Reporter)
{
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
}
