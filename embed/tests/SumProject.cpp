// SPDX-License-Identifier: MIT
#include "SumProject.h"

#include "KorvalisNet.h"
#include "Random.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

struct TPair {
    double A, B;
};

std::vector<TPair> MakePairs(int Count)
{
    std::vector<TPair> pairs(Count);
    for (TPair& p : pairs)
        p = {RandomReal() * 100, RandomReal() * 100};
    return pairs;
}

TNetworkInputDef Linear(const char* Name, double Min, double Max)
{
    TNetworkInputDef def;
    def.Name = Name;
    def.NormType = ntLinear;
    def.Min = Min;
    def.Max = Max;
    return def;
}

double Sum(TKorvalisNetwork& Net, const TPair& Pair)
{
    Net.SetInputByName("s1", Pair.A);
    Net.SetInputByName("s2", Pair.B);
    Net.Compute();
    return Net.GetOutputByName("res");
}

double RootMeanSquareError(TKorvalisNetwork& Net, const std::vector<TPair>& Pairs)
{
    double squares = 0;
    for (const TPair& p : Pairs) {
        const double error = Sum(Net, p) - (p.A + p.B);
        squares += error * error;
    }
    return std::sqrt(squares / Pairs.size());
}

// One pass over the pairs in a fresh order (a fixed order makes the network
// lean towards the pairs that come last).
void TrainEpoch(TKorvalisNetwork& Net, std::vector<TPair>& Pairs)
{
    for (std::size_t k = Pairs.size(); k > 1; --k)
        std::swap(Pairs[k - 1], Pairs[Random(static_cast<std::int32_t>(k))]);
    TNetworkInputDef target = Net.OutputDefs()[0];
    for (const TPair& p : Pairs) {
        Sum(Net, p);
        target.Value = p.A + p.B;
        const double normalized[] = {target.Normalize()};
        Net.BackPropagate(normalized);
    }
    ++Net.Epoch;
}

} // namespace

void WriteSumProject(const std::string& FileName)
{
    SetRandSeed(0);
    // A grid reaches the corners of the square, where the sum is hardest to
    // learn, better than random pairs do.
    std::vector<TPair> training;
    for (int a = 0; a <= 100; a += 10)
        for (int b = 0; b <= 100; b += 10)
            training.push_back({double(a), double(b)});
    const std::vector<TPair> test = MakePairs(50);

    // Wide ranges keep the values in the steep middle of the logistic curve,
    // where a sum is easiest to learn.
    TKorvalisNetwork net;
    net.SetLayerSize(0, 0);
    net.SetLayerSize(1, 10);
    net.AddInput(Linear("s1", -100, 200));
    net.AddInput(Linear("s2", -100, 200));
    net.AddOutput(Linear("res", -400, 600));
    net.Alpha = 1;
    net.SetTeachSpeed(0.01);
    while (RootMeanSquareError(net, test) >= 1 && net.Epoch < 20000)
        TrainEpoch(net, training);
    net.SaveToFile(FileName);
}
