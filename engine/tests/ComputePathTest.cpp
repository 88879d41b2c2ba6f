// SPDX-License-Identifier: MIT
// The forward pass and the training step on every compute path this
// processor has (on one with AVX2 and FMA, both paths), each against the
// plain algorithm.
#include "ComputePath.h"
#include "Errors.h"
#include "FloatFaults.h"
#include "NetworkFixtures.h"
#include "neural.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The step, written the plain way: one neuron and one weight at a time.
void ReferenceStep(TNeuralNetwork& net, const std::vector<double>& inputs, const std::vector<double>& target,
                   std::vector<std::vector<double>>& dw, std::vector<std::vector<double>>& dt)
{
    const int L = net.CountLayers();
    std::vector<std::vector<double>> y(L);
    y[0] = inputs;
    for (int l = 0; l + 1 < L; ++l)
        for (int j = 0; j < net.GetLayerSize(l + 1); ++j) {
            double s = 0;
            for (int i = 0; i < net.GetLayerSize(l); ++i)
                s += y[l][i] * net.GetW(l, i, j);
            y[l + 1].push_back(Sigmoid(s + net.GetWT(l, j), net.Alpha));
        }
    std::vector<double> e(y[L - 1].size());
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = y[L - 1][i] - target[i];
    for (int l = L - 2; l >= 0; --l) {
        const int n = net.GetLayerSize(l), m = net.GetLayerSize(l + 1);
        std::vector<double> d(m), below(n);
        for (int j = 0; j < m; ++j)
            d[j] = SigmoidDerivative(y[l + 1][j], net.Alpha) * e[j];
        for (int i = 0; i < n; ++i) {
            double s = 0;
            for (int j = 0; j < m; ++j) {
                s += d[j] * net.GetW(l, i, j);
                double& change = dw[l][i * m + j];
                change = (-net.TeachSpeed() * d[j]) * y[l][i] + net.Miu * change;
                net.SetW(l, i, j, net.GetW(l, i, j) + change);
                if (i == 0) {
                    dt[l][j] = -net.TeachSpeed() * d[j] + net.Miu * dt[l][j];
                    net.SetWT(l, j, net.GetWT(l, j) + dt[l][j]);
                }
            }
            below[i] = s;
        }
        e = below;
    }
}

class OnComputePath : public testing::TestWithParam<TComputePath> {
protected:
    void SetUp() override
    {
        if (!ComputePathSupported(GetParam()))
            GTEST_SKIP() << ComputePathName(GetParam()) << " is not supported by this processor";
        ASSERT_TRUE(SelectComputePath(GetParam()));
    }
    void TearDown() override { SelectComputePath(FStartPath); }

private:
    TComputePath FStartPath = ActiveComputePath();
};

// Shapes whose layers fill whole vectors, leave one to three lanes of
// padding, need several vectors per row or none at all, are one panel of
// columns or several with a narrower last one, and two with a block of
// weights and changes larger than a core's cache: the first block of one, the
// second of the other.
const std::vector<int> Shapes[] = {
    {13, 29, 7, 3}, {1, 1},    {2, 10, 1},       {10, 5, 1},   {5, 16, 4},      {4, 12, 8},
    {17, 33, 2},    {3, 0, 2}, {6, 12, 9, 1, 2}, {40, 900, 1}, {3, 600, 55, 1}, {7, 22, 20, 26, 3},
};

TEST_P(OnComputePath, StepsMatchThePlainAlgorithm)
{
    for (const std::vector<int>& shape : Shapes) {
        SCOPED_TRACE(testing::PrintToString(shape));
        SetRandSeed(5);
        const int L = static_cast<int>(shape.size());
        TNeuralNetwork fast = MakeNetwork(shape);
        SetSpreadWeights(fast);
        fast.SetTeachSpeed(0.3);
        fast.Miu = 0.7;
        fast.Alpha = 1.7;
        TNeuralNetwork plain = fast;
        std::vector<std::vector<double>> dw, dt;
        for (int l = 0; l + 1 < L; ++l) {
            dw.emplace_back(shape[l] * shape[l + 1], 0.0);
            dt.emplace_back(shape[l + 1], 0.0);
        }
        auto expectClose = [](double actual, double expected) {
            EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected));
        };
        for (int step = 0; step < 20; ++step) {
            std::vector<double> inputs(shape.front()), target(shape.back());
            for (double& x : inputs)
                x = RandomReal() * 2 - 1;
            for (double& t : target)
                t = RandomReal();
            SetInputs(fast, inputs);
            fast.Propagate();
            const std::vector<double> outputs = Outputs(fast);
            fast.BackPropagate(target);
            ReferenceStep(plain, inputs, target, dw, dt);
            // The reference leaves its outputs in a copy; the step must not
            // have touched the network's.
            EXPECT_EQ(Outputs(fast), outputs);
            SetInputs(plain, inputs);
            TNeuralNetwork before = plain;
            for (int l = 0; l + 1 < L; ++l)
                for (int j = 0; j < shape[l + 1]; ++j) {
                    for (int i = 0; i < shape[l]; ++i)
                        before.SetW(l, i, j, before.GetW(l, i, j) - dw[l][i * shape[l + 1] + j]);
                    before.SetWT(l, j, before.GetWT(l, j) - dt[l][j]);
                }
            before.Propagate();
            for (std::size_t j = 0; j < outputs.size(); ++j)
                expectClose(outputs[j], before.GetOutput(static_cast<int>(j)));
        }
        for (int l = 0; l + 1 < L; ++l)
            for (int j = 0; j < shape[l + 1]; ++j) {
                for (int i = 0; i < shape[l]; ++i)
                    expectClose(fast.GetW(l, i, j), plain.GetW(l, i, j));
                expectClose(fast.GetWT(l, j), plain.GetWT(l, j));
            }
    }
}

// A path may leave a step's change of the weights for the next forward pass
// to apply. Whatever comes between two steps (reading the weights, a copy, a
// forward pass of another example on either path, a second step on the same
// example) sees the weights with the change, and training goes on to the
// same bits as when nothing comes between.
TEST_P(OnComputePath, WhatComesBetweenStepsChangesNoBit)
{
    auto weights = [](const TNeuralNetwork& net) {
        std::vector<double> all;
        for (int l = 0; l + 1 < net.CountLayers(); ++l)
            for (int j = 0; j < net.GetLayerSize(l + 1); ++j) {
                for (int i = 0; i < net.GetLayerSize(l); ++i)
                    all.push_back(net.GetW(l, i, j));
                all.push_back(net.GetWT(l, j));
            }
        return all;
    };
    for (const std::vector<int>& shape : Shapes) {
        SCOPED_TRACE(testing::PrintToString(shape));
        SetRandSeed(8);
        TNeuralNetwork plain = MakeNetwork(shape);
        SetSpreadWeights(plain);
        plain.SetTeachSpeed(0.4);
        plain.Miu = 0.8;
        TNeuralNetwork busy = plain;
        for (int step = 0; step < 12; ++step) {
            std::vector<double> inputs(shape.front()), other(shape.front()), target(shape.back());
            for (double& x : inputs)
                x = RandomReal() * 2 - 1;
            for (double& x : other)
                x = RandomReal();
            for (double& t : target)
                t = RandomReal();
            for (TNeuralNetwork* net : {&plain, &busy}) {
                SetInputs(*net, inputs);
                net->Propagate();
                net->BackPropagate(target);
            }
            const std::vector<double> seen = weights(busy);
            switch (step % 4) {
            case 0: { // a copy, a weight written back as it reads
                TNeuralNetwork copy = busy;
                if (shape[1] > 0)
                    copy.SetW(0, 0, 0, copy.GetW(0, 0, 0));
                EXPECT_EQ(weights(copy), seen);
                break;
            }
            case 1: // a forward pass of another example
                SetInputs(busy, other);
                busy.Propagate();
                EXPECT_EQ(weights(busy), seen);
                break;
            case 2: { // a forward pass on the other path, as after a weight written back
                TNeuralNetwork copy = busy;
                if (shape[1] > 0)
                    copy.SetW(0, 0, 0, copy.GetW(0, 0, 0));
                const TComputePath path = ActiveComputePath();
                SelectComputePath(path == TComputePath::Baseline ? TComputePath::Avx2Fma : TComputePath::Baseline);
                busy.Propagate();
                copy.Propagate();
                SelectComputePath(path);
                EXPECT_EQ(Outputs(busy), Outputs(copy));
                EXPECT_EQ(weights(busy), seen);
                break;
            }
            case 3: // the same example stepped once more, on both
                plain.BackPropagate(target);
                busy.BackPropagate(target);
                break;
            }
        }
        EXPECT_EQ(weights(busy), weights(plain));
    }
}

// Every output is the logistic function of its sum, to the last bits, over
// the whole range of the exponential; where the exponential overflows, the
// overflow is flagged, and nowhere else.
TEST_P(OnComputePath, OutputsAreTheLogisticOfTheirSums)
{
    const double alpha = 1.3;
    std::vector<double> sums;
    for (double s = -560; s <= 560; s += 1.7)
        sums.push_back(s);
    for (double s : {-545.0, -544.6, 544.6, 545.0, 546.0, 600.0, -1e300, 1e300, 0.0, -0.0, 1e-300})
        sums.push_back(s);
    // One input of 0, so that each output sees only its threshold, in layers
    // of every width up to 19.
    for (std::size_t width = 1; width <= 19; ++width) {
        for (std::size_t first = 0; first < sums.size(); first += width) {
            TNeuralNetwork net = MakeNetwork({1, static_cast<int>(width)});
            net.Alpha = alpha;
            net.SetInput(0, 0);
            bool overflows = false;
            for (std::size_t j = 0; j < width; ++j) {
                const double s = sums[(first + j) % sums.size()];
                net.SetWT(0, static_cast<int>(j), s);
                overflows = overflows || -alpha * s > std::log(std::numeric_limits<double>::max());
            }
            TFloatFaultScope faults;
            net.Propagate();
            std::string fault;
            try {
                faults.Check();
            } catch (const EKorvalisError& e) {
                fault = e.what();
            }
            EXPECT_EQ(fault, overflows ? "Floating point overflow" : "") << "width " << width << " from " << first;
            for (std::size_t j = 0; j < width; ++j) {
                const double s = sums[(first + j) % sums.size()];
                const double expected = Sigmoid(s, alpha);
                EXPECT_NEAR(net.GetOutput(static_cast<int>(j)), expected, 8e-16 * expected) << s;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, OnComputePath, testing::Values(TComputePath::Baseline, TComputePath::Avx2Fma),
                         [](const testing::TestParamInfo<TComputePath>& info) {
                             return info.param == TComputePath::Baseline ? "Baseline" : "Avx2Fma";
                         });

TEST(ComputePath, TheBestPathOfTheProcessorIsActive)
{
    EXPECT_TRUE(ComputePathSupported(TComputePath::Baseline));
    const TComputePath best =
        ComputePathSupported(TComputePath::Avx2Fma) ? TComputePath::Avx2Fma : TComputePath::Baseline;
    EXPECT_EQ(ActiveComputePath(), best);
}

} // namespace
