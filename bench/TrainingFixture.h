// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sample and network of the training benchmarks, 10,000 records of 10
// inputs and 1 target through a 10-10-1 network, and the benchmark of the
// GUI-free epoch loop that the others are compared with.

#include "Random.h"
#include "TrainingRun.h"
#include "neural.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace TrainingFixture {

constexpr std::int32_t RecordCount = 10000;
constexpr std::int32_t InputCount = 10;
constexpr std::int32_t HiddenCount = 10;
constexpr std::int32_t TeachCount = 8000;
constexpr double Alpha = 1;
constexpr double TeachSpeed = 0.1;
constexpr double Miu = 0.9;

// Ten inputs with their own ranges and a target that depends on all of them,
// each normalised linearly over its range, in a random record order.
inline TSample GeneratedSample()
{
    SetRandSeed(2024);
    TSample S;
    S.FRecordCount = RecordCount;
    std::vector<double> Target(RecordCount, 0.0);
    for (std::int32_t f = 0; f < InputCount; ++f) {
        TFieldInfo Field;
        Field.FieldType = ftInput;
        Field.NeuronIndex = f;
        Field.NormType = ntLinear;
        Field.Min = -f;
        Field.Max = 10 + f;
        for (std::int32_t r = 0; r < RecordCount; ++r) {
            const double v = Field.Min + (Field.Max - Field.Min) * RandomReal();
            Field.Values.push_back(v);
            Target[r] += (f % 2 ? 1 : -1) * (v - Field.Min) / (Field.Max - Field.Min);
        }
        S.FFields.push_back(std::move(Field));
    }
    TFieldInfo Field;
    Field.FieldType = ftTarget;
    Field.NormType = ntLinear;
    Field.Min = -InputCount / 2.0;
    Field.Max = InputCount / 2.0;
    Field.Values = Target;
    S.FFields.push_back(std::move(Field));
    S.FFieldCount = InputCount + 1;
    for (std::int32_t r = 0; r < RecordCount; ++r)
        S.FIndex.push_back(r);
    for (std::int32_t k = RecordCount - 1; k > 0; --k)
        std::swap(S.FIndex[k], S.FIndex[Random(k + 1)]);
    return S;
}

inline void Shape(TNeuralNetwork& Network)
{
    SetRandSeed(99);
    Network.SetCountLayers(3);
    Network.SetLayerSize(0, InputCount);
    Network.SetLayerSize(1, HiddenCount);
    Network.SetLayerSize(2, 1);
    Network.Alpha = Alpha;
    Network.Miu = Miu;
    Network.SetTeachSpeed(TeachSpeed);
}

inline TTrainingSettings Settings()
{
    TTrainingSettings S;
    S.FInputCount = InputCount;
    S.FOutputCount = 1;
    S.FTeachCount = TeachCount;
    S.FTestCount = RecordCount - TeachCount;
    S.FIdentErr = 0.05;
    S.Criteria.EpochLimit.On = true;
    return S;
}

// Keeps the test error of the first epoch, the one the reference engine is
// compared with.
class TFirstEpoch : public TTrainingDisplay {
public:
    void ShowEpoch(const TEpochStats& Stats) override
    {
        if (TestMse < 0)
            TestMse = 2 * Stats.MeanTestErr; // E is half the squared difference
    }
    double TestMse = -1;
};

inline void BM_TrainingRunEpoch(benchmark::State& State)
{
    TSample Sample = GeneratedSample();
    TNeuralNetwork Network;
    Shape(Network);
    TTrainingSettings S = Settings();
    TFirstEpoch Display;
    for (auto _ : State) {
        // The limit is passed after exactly one more epoch.
        S.Criteria.EpochLimit.Limit = Network.Epoch;
        TTrainingRun Run(Network, Sample, S, Display);
        benchmark::DoNotOptimize(Run.Run());
    }
    State.SetItemsProcessed(State.iterations() * RecordCount);
    State.counters["first_test_mse"] = Display.TestMse;
}

} // namespace TrainingFixture
