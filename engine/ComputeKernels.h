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

// A path whose ApplyUpdates is set leaves the change of the weights pending
// after BackPropagate (TNetworkLayer: every block on the AVX2 path, the
// blocks of several panels on the baseline path), and its Propagate applies
// it while it reads each row: the step then reads and writes each weight once instead of
// reading it again after the forward pass. Only TNeuralNetwork calls these,
// and it applies a pending update before anything else reads or writes a
// weight.
struct TComputeKernels {
    // The forward pass from the outputs of layer 0, applying the pending
    // updates this path left.
    void (*Propagate)(std::span<TNetworkLayer> Layers, double Alpha);
    // One training step for the example last propagated, with no update
    // pending. Target holds the output layer's size of values; Errors and
    // Deltas are the work buffers.
    void (*BackPropagate)(std::span<TNetworkLayer> Layers, const double* Target, double* Errors, double* Deltas,
                          const TStepParameters& Parameters);
    // Applies the pending updates without a forward pass; null where
    // BackPropagate changes the weights itself.
    void (*ApplyUpdates)(std::span<TNetworkLayer> Layers);
    // One weight's pending change, by this path's arithmetic: Delta times
    // Factor plus MomentumTerm (the momentum times the last change); null
    // where ApplyUpdates is.
    double (*PendingChange)(double Delta, double Factor, double MomentumTerm);
};

extern const TComputeKernels BaselineKernels;
// Null where the compiler cannot build the AVX2 path.
extern const TComputeKernels* const Avx2FmaKernels;

// The kernels of the path in use.
const TComputeKernels& ActiveKernels();
