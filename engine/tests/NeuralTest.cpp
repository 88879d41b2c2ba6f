// SPDX-License-Identifier: MIT
#include "neural.h"
#include "Errors.h"
#include "NetworkFixtures.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Gives the message of the error an operation raises, or an empty string when it succeeds. An
// exception of another type is not caught and fails the calling test.
std::string ErrorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EKorvalisError& e) {
        return e.what();
    }
    return "";
}

TEST(Sigmoid, ValuesAndDerivative)
{
    EXPECT_EQ(Sigmoid(0, 0.5), 0.5);
    EXPECT_EQ(Sigmoid(0, 7), 0.5);
    // The steepness multiplies the argument: 2 * 0.5 = 1 gives 1 / (1 + e^-1), and below -3 * 2 =
    // -6 gives 1 / (1 + e^6).
    EXPECT_DOUBLE_EQ(Sigmoid(2, 0.5), 1 / (1 + std::exp(-1.0)));
    EXPECT_DOUBLE_EQ(Sigmoid(-3, 2), 1 / (1 + std::exp(6.0)));
    // The first argument is the neuron's output and not its input sum: steepness 2 at output 0.25
    // gives 2 * 0.25 * (1 - 0.25) = 0.375.
    EXPECT_DOUBLE_EQ(SigmoidDerivative(0.25, 2), 2 * 0.25 * 0.75);
    // Both ends are exact: e^-1000 vanishes beside 1, and 1 / (1 + e^1000) lies below the smallest
    // double, so the results are 1 and 0 and no error is raised.
    EXPECT_EQ(Sigmoid(1000, 1), 1.0);
    EXPECT_EQ(Sigmoid(-1000, 1), 0.0);
}

TEST(NeuralNetwork, WorkedExampleTwoSteps)
{
    TNeuralNetwork net = MakeNetwork({1, 1});
    net.Alpha = 1;
    net.SetTeachSpeed(0.1);
    net.Miu = 0.9;
    net.SetW(0, 0, 0, 0.5);
    net.SetWT(0, 0, 0.5);
    const double target[] = {0};
    struct TStep {
        double Output, Weight;
    };
    // Step 1: the sum 0.5 * 1 + 0.5 = 1 gives 0.731059, the delta is 0.731059 * 0.731059 *
    // 0.268941 = 0.143735, and the weight falls by 0.1 times that, to 0.485627. Step 2: the output
    // 0.725369 gives a fall of 0.014450, momentum adds 0.9 * 0.014374 = 0.012936, and the weight
    // becomes 0.458240.
    for (const TStep& step : {TStep{0.731059, 0.485627}, TStep{0.725369, 0.458240}}) {
        net.SetInput(0, 1);
        net.Propagate();
        EXPECT_NEAR(net.GetOutput(0), step.Output, 1e-6);
        net.BackPropagate(target);
        EXPECT_NEAR(net.GetW(0, 0, 0), step.Weight, 1e-6);
        // A threshold learns like a weight whose input is always 1. The input here is 1 and both
        // start at 0.5, so they stay exactly equal.
        EXPECT_EQ(net.GetWT(0, 0), net.GetW(0, 0, 0));
    }
}

TEST(NeuralNetwork, InitialValuesFollowTheGenerator)
{
    SetRandSeed(2024);
    TNeuralNetwork net = MakeNetwork({10, 5, 1});
    // Seeding again replays the same sequence, so each draw the test makes below must match the
    // one the network made while it was sized.
    SetRandSeed(2024);
    // Layer 1 draws block 0 row by row, then its thresholds; layer 2 likewise.
    auto expectDrawn = [](double value) {
        // Random(99) gives 0 to 98, so the initial values are hundredths from 0.01 to 0.99 and
        // never 0.
        const double k = Random(99);
        EXPECT_EQ(value, (k + 1) / 100);
    };
    int weights = 0, thresholds = 0;
    for (int l = 0; l < 2; ++l) {
        for (int i = 0; i < net.GetLayerSize(l); ++i)
            for (int j = 0; j < net.GetLayerSize(l + 1); ++j, ++weights)
                expectDrawn(net.GetW(l, i, j));
        for (int j = 0; j < net.GetLayerSize(l + 1); ++j, ++thresholds)
            expectDrawn(net.GetWT(l, j));
    }
    // 10 * 5 + 5 * 1 weights and 5 + 1 thresholds; the counts prove that the loops above really
    // visited the whole network.
    EXPECT_EQ(weights, 55);
    EXPECT_EQ(thresholds, 6);
    EXPECT_EQ(net.Epoch, 0);

    // All changes are 0: with no learning rate, momentum alone moves nothing.
    const double w = net.GetW(0, 3, 2), t = net.GetWT(1, 0);
    net.SetTeachSpeed(0);
    net.Miu = 0.9;
    net.Propagate();
    const double target[] = {0.5};
    net.BackPropagate(target);
    EXPECT_EQ(net.GetW(0, 3, 2), w);
    EXPECT_EQ(net.GetWT(1, 0), t);
}

TEST(NeuralNetwork, InitialValuesCoverTheirRange)
{
    SetRandSeed(99);
    // The 10000 weights spread over 99 possible values, about 101 draws for each, so both ends of
    // the range are all but certain to occur.
    TNeuralNetwork net = MakeNetwork({100, 100});
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) {
            const double w = net.GetW(0, i, j);
            // Rounding to hundredths must change nothing, which shows that the values lie on the
            // grid of 0.01.
            EXPECT_EQ(w, std::round(w * 100) / 100);
            lowest = std::min(lowest, w);
            highest = std::max(highest, w);
        }
    EXPECT_EQ(lowest, 0.01);
    EXPECT_EQ(highest, 0.99);
}

TEST(NeuralNetwork, ResizingAHiddenLayerKeepsTheOutputThreshold)
{
    TNeuralNetwork net = MakeNetwork({10, 5, 1});
    const double outputThreshold = net.GetWT(1, 0);
    net.Epoch = 7;
    // The generator's state is taken right before the resize, so that setting it again replays the
    // draws the resize makes.
    const std::uint64_t seed = RandSeed();
    // The size does not change, yet the layer is drawn anew, in this order: the block leading into
    // it, its own thresholds, then the block leading out of it. The next layer's thresholds are
    // not touched, and Epoch goes back to 0.
    net.SetLayerSize(1, 5);
    SetRandSeed(seed);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(net.GetW(0, i, j), (Random(99) + 1) / 100.0);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(net.GetWT(0, j), (Random(99) + 1) / 100.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(net.GetW(1, i, 0), (Random(99) + 1) / 100.0);
    EXPECT_EQ(net.GetWT(1, 0), outputThreshold);
    EXPECT_EQ(net.Epoch, 0);
}

TEST(NeuralNetwork, OneLayerPassesInputsThrough)
{
    // The single layer is input and output at once. The values -4 and 9 lie outside the sigmoid's
    // range of 0 to 1, so an activation applied by mistake would show. The training step has no
    // weights to change and must leave the values alone.
    TNeuralNetwork net = MakeNetwork({3});
    SetInputs(net, {0.25, -4, 9});
    net.Propagate();
    const double target[] = {1, 1, 1};
    net.BackPropagate(target);
    EXPECT_EQ(Outputs(net), (std::vector<double>{0.25, -4, 9}));
}

TEST(NeuralNetwork, EmptyHiddenLayerLeavesOnlyThresholds)
{
    TNeuralNetwork net = MakeNetwork({2, 0, 1});
    const double threshold = net.GetWT(1, 0);
    EXPECT_GE(threshold, 0.01);
    EXPECT_LE(threshold, 0.99);
    SetInputs(net, {1, 2});
    net.Propagate();
    // No neuron feeds the output, so its sum is the bare threshold, and the inputs 1 and 2 have no
    // influence.
    EXPECT_EQ(net.GetOutput(0), Sigmoid(threshold, net.Alpha));
    const double target[] = {0};
    net.BackPropagate(target);
    // The threshold stays exactly as drawn, although the target 0 differs from the output.
    EXPECT_EQ(net.GetWT(1, 0), threshold);
}

// Wide layers keep their weights in panels: every one of them, and every
// threshold, becomes 0, also with a training step's change still pending.
TEST(NeuralNetwork, ClearWeightsLeavesEveryWeightZero)
{
    TNeuralNetwork net = MakeNetwork({3, 45, 2});
    SetInputs(net, {1, 2, 3});
    net.Propagate();
    const double target[] = {0.2, 0.9};
    net.BackPropagate(target);
    net.ClearWeights();
    for (std::int32_t l = 0; l < 2; ++l)
        for (std::int32_t j = 0; j < net.GetLayerSize(l + 1); ++j) {
            EXPECT_EQ(net.GetWT(l, j), 0.0);
            for (std::int32_t i = 0; i < net.GetLayerSize(l); ++i)
                EXPECT_EQ(net.GetW(l, i, j), 0.0) << l << " " << i << " " << j;
        }
    // With all weights at 0 the inputs 1, 2 and 3 no longer matter: each sum is 0, and the sigmoid
    // of 0 is 0.5.
    net.Propagate();
    EXPECT_EQ(net.GetOutput(0), 0.5);
    EXPECT_EQ(net.GetOutput(1), 0.5);
}

TEST(NeuralNetwork, Errors)
{
    const char* const tooBig = "Сеть слишком велика: больше 50000000 нейронов, весов и порогов";
    struct TCase {
        const char* Name;
        std::vector<int> Shape; // empty: a new network
        std::function<void(TNeuralNetwork&)> Operation;
        const char* Message;
    };
    // For "too many weights", 10000000 neurons between 2 and 1 need 30000000 weights; with
    // 10000003 neurons and 10000001 thresholds that makes 50000004, just over the limit.
    const TCase cases[] = {
        {"input of a new network", {}, [](TNeuralNetwork& n) { n.SetInput(0, 1); }, "Сеть не сконфигурирована"},
        {"output of a new network", {}, [](TNeuralNetwork& n) { (void)n.GetOutput(0); }, "Сеть не сконфигурирована"},
        {"step of a new network", {}, [](TNeuralNetwork& n) { n.BackPropagate({}); }, "Сеть не сконфигурирована"},
        {"input before sizing",
         {},
         [](TNeuralNetwork& n) {
             // Setting the count leaves the layers with no neurons. The network now counts as
             // configured, so the complaint is about the input number and not about a missing
             // configuration.
             n.SetCountLayers(3);
             n.SetInput(0, 1);
         },
         "Неверный номер входа"},
        {"input past the end", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetInput(2, 1); }, "Неверный номер входа"},
        {"negative input", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetInput(-1, 1); }, "Неверный номер входа"},
        {"output past the end", {2, 3, 1}, [](TNeuralNetwork& n) { (void)n.GetOutput(1); }, "Неверный номер выхода"},
        {"layer below 0", {2, 3, 1}, [](TNeuralNetwork& n) { (void)n.GetLayerSize(-1); }, "Номер слоя вне диапазона"},
        {"layer past the end",
         {2, 3, 1},
         [](TNeuralNetwork& n) { (void)n.GetLayerSize(3); },
         "Номер слоя вне диапазона"},
        {"sizing a missing layer",
         {2, 3, 1},
         [](TNeuralNetwork& n) { n.SetLayerSize(3, 1); },
         "Номер слоя вне диапазона"},
        {"negative size", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetLayerSize(1, -1); }, "Range check error"},
        {"short target", {2, 3, 1}, [](TNeuralNetwork& n) { n.BackPropagate({}); }, "Range check error"},
        {"huge layer", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetLayerSize(1, 2000000000); }, tooBig},
        {"too many weights", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetLayerSize(1, 10000000); }, tooBig},
        // 45 million outputs, weights and thresholds, and 18 million values
        // of the training step's room for the deltas and factors.
        {"too many values with the step's", {2, 3, 1}, [](TNeuralNetwork& n) { n.SetLayerSize(0, 9000000); }, tooBig},
        {"too many layers",
         {2, 3, 1},
         [](TNeuralNetwork& n) { n.SetCountLayers(2000000000); },
         "Слишком много слоёв сети: больше 100000"},
    };
    for (const TCase& c : cases) {
        TNeuralNetwork net = c.Shape.empty() ? TNeuralNetwork() : MakeNetwork(c.Shape);
        // The last weight of block 0 in the 2-3-1 shape serves as a sample: if a refused operation
        // had redrawn the block, this value would most likely differ. A new network has no such
        // weight to read.
        const double weight = c.Shape.empty() ? 0 : net.GetW(0, 1, 2);
        EXPECT_EQ(ErrorOf([&] { c.Operation(net); }), c.Message) << c.Name;
        // The cases that begin with a new network are left out, as one of them changes the layer
        // count on purpose and the others have no shape to compare.
        if (!c.Shape.empty()) { // nothing changed
            EXPECT_EQ(net.CountLayers(), 3) << c.Name;
            EXPECT_EQ(net.GetLayerSize(1), 3) << c.Name;
            EXPECT_EQ(net.GetW(0, 1, 2), weight) << c.Name;
        }
    }

    TNeuralNetwork net = MakeNetwork({2, 3, 1});
    // Unlike the refusals above, this one does change the network: the error is raised, but the
    // layers are gone, and later calls find it not configured.
    EXPECT_EQ(ErrorOf([&] { net.SetCountLayers(0); }), "Range check error");
    EXPECT_EQ(net.CountLayers(), 0);
    EXPECT_EQ(ErrorOf([&] { net.SetInput(0, 1); }), "Сеть не сконфигурирована");
}

// Sizing one layer checks only what changes next to it; the verdict must be
// that of the whole shape, also when a layer in the middle is sized again.
TEST(NeuralNetwork, SizeLimitIsThatOfTheWholeShape)
{
    // Five blocks of 3000 * 3000 make 45000000 weights, close enough to the limit of 50000000 that
    // a change to one layer can decide the verdict. Layer 0 at 9000, for instance, would make its
    // block alone 27000000.
    std::vector<std::int32_t> sizes{3000, 3000, 3000, 3000, 3000, 3000};
    TNeuralNetwork net;
    net.SetCountLayers(6);
    for (int l = 0; l < 6; ++l)
        net.SetLayerSize(l, sizes[l]);
    // Judges a copy of the whole shape with one size replaced, independently of the check
    // SetLayerSize makes for itself.
    auto acceptedWhole = [&](int layer, std::int32_t size) {
        std::vector<std::int32_t> candidate = sizes;
        candidate[layer] = size;
        try {
            CheckNetworkShape(candidate);
        } catch (const EKorvalisError&) {
            return false;
        }
        return true;
    };
    // The changes build on one another: an accepted size stays for the next verdict. Once layer 3
    // has size 1, its two blocks nearly vanish and leave room for a layer 2 of 6000.
    const std::pair<int, std::int32_t> changes[] = {{2, 3200}, {2, 2900}, {0, 9000}, {5, 9000}, {3, 1},
                                                    {2, 6000}, {4, 6000}, {2, 3000}, {0, 7000}, {5, 4}};
    for (const auto& change : changes) {
        const int layer = change.first;
        const std::int32_t size = change.second;
        SCOPED_TRACE(std::to_string(layer) + " := " + std::to_string(size));
        const bool accepted = ErrorOf([&] { net.SetLayerSize(layer, size); }).empty();
        EXPECT_EQ(accepted, acceptedWhole(layer, size));
        // The expected shape follows accepted changes only; after a refusal the network must still
        // report the old size.
        if (accepted)
            sizes[layer] = size;
        EXPECT_EQ(net.GetLayerSize(layer), sizes[layer]);
    }
}

TEST(NeuralNetwork, StepIsGradientDescentOnHalfSquaredError)
{
    SetRandSeed(11);
    TNeuralNetwork net = MakeNetwork({3, 4, 2});
    SetSpreadWeights(net);
    net.Alpha = 1.3;
    // Without momentum the change of a weight is the rate times the gradient and nothing else,
    // which is what the test compares.
    net.Miu = 0;
    net.SetTeachSpeed(0.2);
    const std::vector<double> inputs{0.3, -0.8, 0.5};
    const std::vector<double> target{0.9, 0.1};
    // The network is taken by value, so setting inputs and propagating do not disturb the caller's
    // one.
    auto halfSquaredError = [&](TNeuralNetwork copy) {
        SetInputs(copy, inputs);
        copy.Propagate();
        double sum = 0;
        for (int j = 0; j < 2; ++j)
            sum += (copy.GetOutput(j) - target[j]) * (copy.GetOutput(j) - target[j]);
        return sum / 2;
    };
    // The central difference has an error of the order of h squared, and rounding adds roughly
    // 1e-10, so both stay well below the tolerance of 1e-8.
    const double h = 1e-6;
    auto expectGradientStep = [&](double before, double after,
                                  const std::function<void(TNeuralNetwork&, double)>& set) {
        // One value is moved by h in each copy while the others keep their values from before the
        // step, which isolates its partial derivative.
        TNeuralNetwork up = net, down = net;
        set(up, before + h);
        set(down, before - h);
        const double gradient = (halfSquaredError(up) - halfSquaredError(down)) / (2 * h);
        EXPECT_NEAR(after - before, -net.TeachSpeed() * gradient, 1e-8);
    };

    // The step runs on a copy, because net must keep the old weights as the point at which the
    // gradients are measured. Propagate has to come before BackPropagate, which works from the
    // outputs it leaves.
    TNeuralNetwork stepped = net;
    SetInputs(stepped, inputs);
    stepped.Propagate();
    stepped.BackPropagate(target);
    for (int l = 0; l < 2; ++l)
        for (int j = 0; j < net.GetLayerSize(l + 1); ++j) {
            for (int i = 0; i < net.GetLayerSize(l); ++i)
                expectGradientStep(net.GetW(l, i, j), stepped.GetW(l, i, j),
                                   [=](TNeuralNetwork& n, double v) { n.SetW(l, i, j, v); });
            expectGradientStep(net.GetWT(l, j), stepped.GetWT(l, j),
                               [=](TNeuralNetwork& n, double v) { n.SetWT(l, j, v); });
        }
}

TEST(NeuralNetwork, StepLeavesOutputsAndEpochAlone)
{
    SetRandSeed(3);
    TNeuralNetwork net = MakeNetwork({4, 6, 2});
    SetSpreadWeights(net);
    net.Miu = 0.6;
    net.Epoch = 12;
    SetInputs(net, {1, 0.5, -0.5, 0.25});
    net.Propagate();
    const std::vector<double> outputs = Outputs(net);
    const double target[] = {1, 0};
    std::vector<double> w0(6);
    // The weights into output neuron 1 are watched because their deltas depend on outputs and
    // target alone. Deltas of the hidden layer also depend on the output weights, which the first
    // step changes.
    for (int i = 0; i < 6; ++i)
        w0[i] = net.GetW(1, i, 1);
    net.BackPropagate(target);
    // The step changes weights but does not recompute outputs; that takes another Propagate.
    EXPECT_EQ(Outputs(net), outputs);
    std::vector<double> first(6);
    for (int i = 0; i < 6; ++i)
        first[i] = net.GetW(1, i, 1) - w0[i];
    // The outputs were not refreshed, so the output deltas repeat and the
    // momentum adds the first change once more.
    net.BackPropagate(target);
    // The second change is the repeated gradient part plus 0.6 times the first change, hence 1.6
    // times the first. The difference on the left removes the first change from the total.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(net.GetW(1, i, 1) - w0[i] - first[i], first[i] * (1 + net.Miu), 1e-14);
    EXPECT_EQ(net.Epoch, 12);
}

} // namespace
