// SPDX-License-Identifier: GPL-3.0-or-later
// The training step (SetInput for every input, Propagate, BackPropagate)
// against FANN's incremental training of the same network, in one run, with
// the time ratio per shape printed at the end.
//
// FANN computes the same step when its logistic units have steepness Alpha/2
// (its sigmoid is 1 / (1 + e^(-2 s x))), the error function is linear and
// learning rate and momentum agree (FANN keeps them as float, so ours are
// taken from the float values). Before timing, both engines train a few
// examples from the same weights and must agree to 1e-12.
//
// Our step runs on the compute path the processor gets by default and, where
// that is not the baseline path, on the baseline path as well
// ("Korvalis-baseline"), which other processors get.
//
// Beside them, on processors with AVX2 and FMA, "UpdateOnly" is the floor of
// any step that reads and writes each weight and its change once (32 bytes
// per weight): the update alone over two arrays as large as the network's
// padded weights, without the forward pass, the errors or the logistic
// function.

#include "ComputePath.h"
#include "Conversions.h"
#include "FannReference.h"
#include "Random.h"
#include "RatioReporter.h"
#include "neural.h"

#include <benchmark/benchmark.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TShape {
    const char* Name;
    std::vector<int> Sizes;
};

const TShape Shapes[] = {
    {"2-10-1", {2, 10, 1}},          {"10-5-1", {10, 5, 1}},         {"10-10-1", {10, 10, 1}},
    {"32-64-32-4", {32, 64, 32, 4}}, {"100-200-10", {100, 200, 10}}, {"784-100-10", {784, 100, 10}},
};

const double Alpha = 0.5;
const float Rate = 0.1f;
const float Momentum = 0.9f;
const int ExampleCount = 64;

struct TExamples {
    std::vector<std::vector<double>> Inputs, Targets;
};

TExamples MakeExamples(const TShape& shape)
{
    TExamples examples;
    for (int k = 0; k < ExampleCount; ++k) {
        std::vector<double> x(shape.Sizes.front()), t(shape.Sizes.back());
        for (double& v : x)
            v = RandomReal();
        for (double& v : t)
            v = 0.1 + 0.8 * RandomReal();
        examples.Inputs.push_back(x);
        examples.Targets.push_back(t);
    }
    return examples;
}

// Weights around 0, scaled by the fan-in, so that no unit starts saturated
// (FANN clips the derivative's argument to 0.01 ... 0.99, we do not).
TNeuralNetwork MakeNetwork(const TShape& shape)
{
    TNeuralNetwork net;
    const int layers = static_cast<int>(shape.Sizes.size());
    net.SetCountLayers(layers);
    for (int l = 0; l < layers; ++l)
        net.SetLayerSize(l, shape.Sizes[l]);
    for (int l = 0; l + 1 < layers; ++l) {
        const double scale = 2 / std::sqrt(static_cast<double>(shape.Sizes[l]));
        for (int j = 0; j < shape.Sizes[l + 1]; ++j) {
            for (int i = 0; i < shape.Sizes[l]; ++i)
                net.SetW(l, i, j, (RandomReal() - 0.5) * scale);
            net.SetWT(l, j, (RandomReal() - 0.5) * scale);
        }
    }
    net.Alpha = Alpha;
    net.SetTeachSpeed(Rate);
    net.Miu = Momentum;
    return net;
}

// FANN numbers its neurons through all layers, each layer followed by its
// bias neuron (value 1), whose outgoing weights are our thresholds.
struct TFannNeuron {
    int Layer, Index; // Index == layer size: the bias neuron
};

TFannNeuron FannNeuron(const TShape& shape, unsigned id)
{
    int layer = 0;
    while (id >= static_cast<unsigned>(shape.Sizes[layer] + 1)) {
        id -= shape.Sizes[layer] + 1;
        ++layer;
    }
    return {layer, static_cast<int>(id)};
}

struct fann* MakeFann(const TShape& shape, const TNeuralNetwork& net)
{
    std::vector<unsigned> sizes(shape.Sizes.begin(), shape.Sizes.end());
    struct fann* ann = fann_create_standard_array(static_cast<unsigned>(sizes.size()), sizes.data());
    MatchOurTrainingStep(ann, Alpha, Rate, Momentum);

    // The connection array lists the weights in the order FANN stores them;
    // fann_set_weight_array searches for every connection, which takes
    // minutes on the largest shape, so the weights are written directly.
    std::vector<fann_connection> connections(fann_get_total_connections(ann));
    fann_get_connection_array(ann, connections.data());
    for (std::size_t k = 0; k < connections.size(); ++k) {
        const TFannNeuron from = FannNeuron(shape, connections[k].from_neuron);
        const TFannNeuron to = FannNeuron(shape, connections[k].to_neuron);
        ann->weights[k] = from.Index == shape.Sizes[from.Layer] ? net.GetWT(from.Layer, to.Index)
                                                                : net.GetW(from.Layer, from.Index, to.Index);
    }
    return ann;
}

void Step(TNeuralNetwork& net, const std::vector<double>& inputs, const std::vector<double>& target)
{
    for (int i = 0; i < static_cast<int>(inputs.size()); ++i)
        net.SetInput(i, inputs[i]);
    net.Propagate();
    net.BackPropagate(target);
}

void FannStep(struct fann* ann, std::vector<double>& inputs, std::vector<double>& target)
{
    fann_train(ann, inputs.data(), target.data());
}

// Largest relative difference between the weights of both engines.
double Disagreement(const TShape& shape, const TNeuralNetwork& net, struct fann* ann)
{
    std::vector<fann_connection> connections(fann_get_total_connections(ann));
    fann_get_connection_array(ann, connections.data());
    double worst = 0;
    for (const fann_connection& c : connections) {
        const TFannNeuron from = FannNeuron(shape, c.from_neuron);
        const TFannNeuron to = FannNeuron(shape, c.to_neuron);
        const double ours = from.Index == shape.Sizes[from.Layer] ? net.GetWT(from.Layer, to.Index)
                                                                  : net.GetW(from.Layer, from.Index, to.Index);
        worst = std::max(worst, std::abs(ours - c.weight) / std::max(std::abs(ours), 1e-3));
    }
    return worst;
}

// The paths to measure: the default one, and the baseline where it differs.
std::vector<TComputePath> Paths()
{
    std::vector<TComputePath> paths{ActiveComputePath()};
    if (paths.front() != TComputePath::Baseline)
        paths.push_back(TComputePath::Baseline);
    return paths;
}

std::string OurName(TComputePath Path, const TShape& Shape)
{
    const bool baseline = Path == TComputePath::Baseline && ActiveComputePath() != TComputePath::Baseline;
    return std::string(baseline ? "TrainingStep/Korvalis-baseline/" : "TrainingStep/Korvalis/") + Shape.Name;
}

bool EnginesAgree()
{
    const TComputePath active = ActiveComputePath();
    bool agree = true;
    for (const TComputePath path : Paths()) {
        SelectComputePath(path);
        for (const TShape& shape : Shapes) {
            SetRandSeed(1);
            TExamples examples = MakeExamples(shape);
            TNeuralNetwork net = MakeNetwork(shape);
            struct fann* ann = MakeFann(shape, net);
            for (int k = 0; k < 5; ++k) {
                Step(net, examples.Inputs[k], examples.Targets[k]);
                FannStep(ann, examples.Inputs[k], examples.Targets[k]);
            }
            const double difference = Disagreement(shape, net, ann);
            std::printf("%-12s %-16s weights after 5 steps agree with FANN to %s\n", shape.Name, ComputePathName(path),
                        FloatToStrGeneral(difference, 2).c_str());
            agree = agree && difference <= 1e-12;
            fann_destroy(ann);
        }
    }
    SelectComputePath(active);
    return agree;
}

void BenchOurs(benchmark::State& state, TComputePath path, const TShape& shape)
{
    const TComputePath active = ActiveComputePath();
    SelectComputePath(path);
    SetRandSeed(2);
    TExamples examples = MakeExamples(shape);
    TNeuralNetwork net = MakeNetwork(shape);
    int k = 0;
    for (auto _ : state) {
        Step(net, examples.Inputs[k], examples.Targets[k]);
        k = (k + 1) % ExampleCount;
    }
    benchmark::DoNotOptimize(net.GetOutput(0));
    SelectComputePath(active);
}

void BenchFann(benchmark::State& state, const TShape& shape)
{
    SetRandSeed(2);
    TExamples examples = MakeExamples(shape);
    const TNeuralNetwork net = MakeNetwork(shape);
    struct fann* ann = MakeFann(shape, net);
    int k = 0;
    for (auto _ : state) {
        FannStep(ann, examples.Inputs[k], examples.Targets[k]);
        k = (k + 1) % ExampleCount;
    }
    fann_destroy(ann);
}

#if defined(__x86_64__)
// change := d * g + Momentum * change; w := w + change, four at a time.
__attribute__((target("avx2,fma"))) void UpdatePass(double* w, double* dw, std::size_t n)
{
    const __m256d d = _mm256_set1_pd(1e-3), g = _mm256_set1_pd(-1e-3), momentum = _mm256_set1_pd(Momentum);
    for (std::size_t j = 0; j < n; j += 4) {
        const __m256d change = _mm256_fmadd_pd(d, g, _mm256_mul_pd(momentum, _mm256_load_pd(dw + j)));
        _mm256_store_pd(dw + j, change);
        _mm256_store_pd(w + j, _mm256_add_pd(_mm256_load_pd(w + j), change));
    }
}

// The padded weights of the shape, as the engine lays them out.
std::size_t PaddedWeights(const TShape& shape)
{
    std::size_t n = 0;
    for (std::size_t l = 0; l + 1 < shape.Sizes.size(); ++l)
        n += static_cast<std::size_t>(shape.Sizes[l]) * TNetworkLayer::StrideOf(shape.Sizes[l + 1]);
    return n;
}

void BenchUpdateOnly(benchmark::State& state, const TShape& shape)
{
    const std::size_t n = PaddedWeights(shape);
    TAlignedDoubles w(n, 0.5), dw(n, 0.0);
    for (auto _ : state) {
        UpdatePass(w.data(), dw.data(), n);
        benchmark::ClobberMemory();
    }
}
#endif

std::string UpdateOnlyName(const TShape& Shape)
{
    return std::string("TrainingStep/UpdateOnly/") + Shape.Name;
}

} // namespace

int main(int argc, char** argv)
{
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    if (!EnginesAgree()) {
        std::fprintf(stderr, "The engines compute different steps: the comparison is void.\n");
        return 1;
    }
    for (const TShape& shape : Shapes) {
        for (const TComputePath path : Paths())
            benchmark::RegisterBenchmark(OurName(path, shape).c_str(), BenchOurs, path, shape);
        benchmark::RegisterBenchmark((std::string("TrainingStep/FANN/") + shape.Name).c_str(), BenchFann, shape);
#if defined(__x86_64__)
        if (ComputePathSupported(TComputePath::Avx2Fma))
            benchmark::RegisterBenchmark(UpdateOnlyName(shape).c_str(), BenchUpdateOnly, shape);
#endif
    }
    TRatioReporter reporter;
    RunBenchmarks(reporter);

    reporter.PrintHead("shape", "Korvalis ns", "FANN ns");
    for (const TComputePath path : Paths())
        for (const TShape& shape : Shapes)
            reporter.PrintRatio(std::string(shape.Name) + " " + ComputePathName(path), OurName(path, shape),
                                std::string("TrainingStep/FANN/") + shape.Name);
    for (const TShape& shape : Shapes)
        reporter.PrintRatio(std::string(shape.Name) + " update only", UpdateOnlyName(shape),
                            std::string("TrainingStep/FANN/") + shape.Name);
    return 0;
}
