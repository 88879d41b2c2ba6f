// SPDX-License-Identifier: MIT
#pragma once

// Networks for the engine's tests.

#include "Random.h"
#include "neural.h"

#include <vector>

// The layer count must be set first, since sizing a layer beyond it raises an error. Sizing draws
// random weights, so call SetRandSeed beforehand when the values must repeat.
inline TNeuralNetwork MakeNetwork(const std::vector<int>& sizes)
{
    TNeuralNetwork net;
    net.SetCountLayers(static_cast<int>(sizes.size()));
    for (int l = 0; l < static_cast<int>(sizes.size()); ++l)
        net.SetLayerSize(l, sizes[l]);
    return net;
}

// Weights spread around 0 so that no neuron saturates.
inline void SetSpreadWeights(TNeuralNetwork& net)
{
    // Block l joins layer l to layer l + 1, so there is one block fewer than there are layers.
    for (int l = 0; l + 1 < net.CountLayers(); ++l)
        for (int j = 0; j < net.GetLayerSize(l + 1); ++j) {
            for (int i = 0; i < net.GetLayerSize(l); ++i)
                net.SetW(l, i, j, RandomReal() - 0.5);
            net.SetWT(l, j, RandomReal() - 0.5);
        }
}

inline std::vector<double> Outputs(const TNeuralNetwork& net)
{
    const int outputs = net.GetLayerSize(net.CountLayers() - 1);
    std::vector<double> result;
    result.reserve(outputs);
    for (int j = 0; j < outputs; ++j)
        result.push_back(net.GetOutput(j));
    return result;
}

// An input number beyond layer 0 raises an error; a shorter list leaves the remaining inputs as
// they were.
inline void SetInputs(TNeuralNetwork& net, const std::vector<double>& inputs)
{
    for (int i = 0; i < static_cast<int>(inputs.size()); ++i)
        net.SetInput(i, inputs[i]);
}
