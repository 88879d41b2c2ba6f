// SPDX-License-Identifier: GPL-3.0-or-later
// Records per second of one training epoch: the wizard's record loop (with
// its normalisation, statistics and stop checks) against FANN's incremental
// training on the same data, network shape and initial weights.
#include "FannReference.h"
#include "RatioReporter.h"
#include "TrainingFixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace TrainingFixture;

BENCHMARK(BM_TrainingRunEpoch)->Unit(benchmark::kMillisecond);

// The same epoch in FANN: the records already normalised (FANN has no
// normalisation of its own), the same initial weights, FANN's logistic
// function 1 / (1 + e^(-2 s x)) with s = Alpha / 2, plain error, incremental
// updates with the same rate and momentum; fann_test for the test part.
void BM_FannEpoch(benchmark::State& State)
{
    const TSample Sample = GeneratedSample();
    TNeuralNetwork Network;
    Shape(Network);
    std::vector<fann_type> Inputs;
    std::vector<fann_type> Targets;
    for (const std::int32_t r : Sample.FIndex) {
        for (std::int32_t f = 0; f < InputCount; ++f)
            Inputs.push_back(InputValue(Sample.FFields[f], Sample.FFields[f].Values[r]));
        const TFieldInfo& T = Sample.FFields[InputCount];
        Targets.push_back(NormalizeValue(T, T.Values[r]));
    }

    fann* Ann = fann_create_standard(3, InputCount, HiddenCount, 1);
    MatchOurTrainingStep(Ann, Alpha, TeachSpeed, Miu);
    // FANN numbers the neurons across the layers, each layer followed by its
    // bias neuron, whose weights are the thresholds.
    std::vector<fann_connection> Connections(fann_get_total_connections(Ann));
    fann_get_connection_array(Ann, Connections.data());
    const unsigned FirstHidden = InputCount + 1;
    const unsigned Output = FirstHidden + HiddenCount + 1;
    for (fann_connection& C : Connections) {
        const bool ToOutput = C.to_neuron == Output;
        const std::int32_t Block = ToOutput ? 1 : 0;
        const unsigned Lower = ToOutput ? FirstHidden : 0;
        const std::int32_t LowerSize = ToOutput ? HiddenCount : InputCount;
        const std::int32_t To = ToOutput ? 0 : static_cast<std::int32_t>(C.to_neuron - FirstHidden);
        const std::int32_t From = static_cast<std::int32_t>(C.from_neuron - Lower);
        C.weight = From == LowerSize ? Network.GetWT(Block, To) : Network.GetW(Block, From, To);
    }
    fann_set_weight_array(Ann, Connections.data(), static_cast<unsigned>(Connections.size()));

    double FirstTestMse = -1;
    for (auto _ : State) {
        for (std::int32_t r = 0; r < TeachCount; ++r)
            fann_train(Ann, &Inputs[static_cast<std::size_t>(r) * InputCount], &Targets[r]);
        fann_reset_MSE(Ann);
        for (std::int32_t r = TeachCount; r < RecordCount; ++r)
            fann_test(Ann, &Inputs[static_cast<std::size_t>(r) * InputCount], &Targets[r]);
        const double Mse = fann_get_MSE(Ann);
        if (FirstTestMse < 0)
            FirstTestMse = Mse;
        benchmark::DoNotOptimize(Mse);
    }
    State.SetItemsProcessed(State.iterations() * RecordCount);
    State.counters["first_test_mse"] = FirstTestMse;
    fann_destroy(Ann);
}
BENCHMARK(BM_FannEpoch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    TRatioReporter reporter;
    RunBenchmarks(reporter);
    // Both epochs feed the same records, so the ratio of FANN's time to ours
    // is the ratio of our records per second to FANN's.
    reporter.PrintHead("", "FANN ns", "loop ns");
    reporter.PrintRatio("loop rate / FANN rate", "BM_FannEpoch", "BM_TrainingRunEpoch");
    return 0;
}
