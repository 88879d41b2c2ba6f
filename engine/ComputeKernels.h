// SPDX-License-Identifier: MIT
#pragma once

// The engine's inner loops, once per compute path (ComputePath.h). They work
// on the layers as TNeuralNetwork keeps them and check nothing: the network
// has at least one layer, and the work buffers hold the padded size of its
// largest layer.

#include "NetworkLayer.h"

#include <span>

struct TStepParameters {
    double Alpha;
    double Rate;
    double Momentum;
};

struct TComputeKernels {
    // The forward pass from the outputs of layer 0.
    void (*Propagate)(std::span<TNetworkLayer> Layers, double Alpha);
    // One training step for the example last propagated. Target holds the
    // output layer's size of values; Errors and Deltas are the work buffers.
    void (*BackPropagate)(std::span<TNetworkLayer> Layers, const double* Target, double* Errors, double* Deltas,
                          const TStepParameters& Parameters);
};

extern const TComputeKernels BaselineKernels;
// Null where the compiler cannot build the AVX2 path.
extern const TComputeKernels* const Avx2FmaKernels;

// The kernels of the path in use.
const TComputeKernels& ActiveKernels();
