// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Console output as usual, and the real time of every run kept in
// nanoseconds (the median when repetitions are asked for), so that a program
// can print the ratios of benchmarks that ran side by side in the same run.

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
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                Times[run.run_name.str()] =
                    run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // The time of the benchmark of that name, or a negative value when it did
    // not run (filtered out).
    double Time(const std::string& Name) const
    {
        const auto found = Times.find(Name);
        return found == Times.end() ? -1 : found->second;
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
