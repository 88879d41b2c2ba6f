// SPDX-License-Identifier: MIT
// Teaches a 2-10-1 network to add two numbers from 0 to 100. Inputs and sum
// are scaled to 0 ... 1; the network learns from 200 generated pairs, one
// step per pair and epoch, and is checked on 50 other pairs after every
// epoch until its root-mean-square error there is below 1 (half a per cent of
// the sum's range) or 20000 epochs have passed. Prints the epochs and a few
// sums. The generator starts from a fixed state, so every run is the same.

#include "Conversions.h"
#include "NeuralINI.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TPair {
    double A, B;
};

std::vector<TPair> MakePairs(int count)
{
    std::vector<TPair> pairs(count);
    for (TPair& p : pairs)
        p = {RandomReal() * 100, RandomReal() * 100};
    return pairs;
}

double Predict(TNeuralNetwork& net, const TPair& p)
{
    net.SetInput(0, p.A / 100);
    net.SetInput(1, p.B / 100);
    net.Propagate();
    return net.GetOutput(0) * 200;
}

struct TErrors {
    double RootMeanSquare, Largest;
};

TErrors Errors(TNeuralNetwork& net, const std::vector<TPair>& pairs)
{
    double squares = 0, largest = 0;
    for (const TPair& p : pairs) {
        const double error = std::abs(Predict(net, p) - (p.A + p.B));
        squares += error * error;
        largest = std::max(largest, error);
    }
    return {std::sqrt(squares / pairs.size()), largest};
}

std::string Fixed(double value)
{
    return FloatToStrFixed(value, 15);
}

} // namespace

int main()
{
    const std::vector<TPair> training = MakePairs(200);
    const std::vector<TPair> test = MakePairs(50);

    TNeuralNetworkINI net; // learning rate 0.1, momentum 0.9
    net.SetCountLayers(3);
    net.SetLayerSize(0, 2);
    net.SetLayerSize(1, 10);
    net.SetLayerSize(2, 1);
    net.Alpha = 1; // steeper than the default 0.5: learns the sum in fewer epochs

    TErrors errors = Errors(net, test);
    while (errors.RootMeanSquare >= 1 && net.Epoch < 20000) {
        for (const TPair& p : training) {
            Predict(net, p);
            const double target[] = {(p.A + p.B) / 200};
            net.BackPropagate(target);
        }
        ++net.Epoch;
        errors = Errors(net, test);
    }

    std::printf("2-10-1 network, %s epochs; error on %s test pairs: %s root mean square, %s at most\n",
                IntToStr(net.Epoch).c_str(), IntToStr(static_cast<std::int64_t>(test.size())).c_str(),
                FloatToStrGeneral(errors.RootMeanSquare, 4).c_str(), FloatToStrGeneral(errors.Largest, 4).c_str());
    for (int k = 0; k < 5; ++k) {
        const TPair& p = test[k];
        std::printf("%s + %s = %s, network: %s\n", Fixed(p.A).c_str(), Fixed(p.B).c_str(), Fixed(p.A + p.B).c_str(),
                    Fixed(Predict(net, p)).c_str());
    }
    return 0;
}
