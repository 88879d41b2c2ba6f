// SPDX-License-Identifier: MIT
#pragma once

#include "NetworkLayer.h"

#include <cstdint>
#include <span>
#include <vector>

struct TComputeKernels;

// The logistic function 1 / (1 + e^(-Alpha * X)).
double Sigmoid(double X, double Alpha);
// Its derivative expressed through its value Y = Sigmoid(X, Alpha).
double SigmoidDerivative(double Y, double Alpha);

// The largest shape a network accepts. Sizes come from project files and
// typed fields, so a hand-edited "2000000000" must fail with a message instead
// of exhausting memory: a network holds at most MaxNetworkValues neuron
// outputs, weights and thresholds together, with the room the training step
// keeps for its deltas and factors, counted as stored, each layer padded to a
// multiple of four neurons (its layers at most about 800 MB, since each
// weight and threshold keeps its last change for the momentum term, with
// two work buffers as large as the widest layer ever sized beside them), and
// at most MaxCountLayers layers.
inline constexpr std::int64_t MaxNetworkValues = 50'000'000;
inline constexpr std::int32_t MaxCountLayers = 100'000;

// Throws when a network of these layer sizes exceeds the limits above.
// Negative sizes count as 0 here; SetLayerSize rejects them on its own.
void CheckNetworkShape(std::span<const std::int32_t> LayerSizes);

// A layered perceptron of logistic neurons, each layer fully connected to the
// next, trained example by example by backpropagation with momentum.
//
// Layer 0 holds the inputs. Each layer keeps its values in one aligned block
// (NetworkLayer.h): its outputs and, above the input layer, its thresholds and
// the weights into it, a row per neuron of the layer below, the rows of a wide
// layer in panels of columns, so that both the forward pass and the training
// step walk memory linearly. The arithmetic is
// that of the compute path the processor allows (ComputePath.h).
class TNeuralNetwork {
public:
    TNeuralNetwork();

    void SetTeachSpeed(double Value);
    double TeachSpeed() const { return FTeachSpeed; }

    // Discards the old shape; every layer must be sized again, in ascending order.
    void SetCountLayers(std::int32_t Count);
    std::int32_t CountLayers() const { return FCountLayers; }

    // Rebuilds both weight blocks next to the layer with random initial
    // values and zero changes, and resets Epoch.
    void SetLayerSize(std::int32_t Layer, std::int32_t Size);
    std::int32_t GetLayerSize(std::int32_t Layer) const;

    // Inline: the record loops call them once per input and output.
    void SetInput(std::int32_t Index, double Value)
    {
        if (FCountLayers == 0 || Index < 0 || Index >= FLayers[0].Size)
            RaiseBadInput();
        FLayers[0].Outputs()[Index] = Value;
    }
    void Propagate();
    double GetOutput(std::int32_t Index) const
    {
        if (FCountLayers == 0 || Index < 0 || Index >= FLayers[FCountLayers - 1].Size)
            RaiseBadOutput();
        return FLayers[FCountLayers - 1].Outputs()[Index];
    }

    // One training step on the example last propagated. Target holds at least
    // one value per output neuron (a range error otherwise). The outputs keep
    // showing the state before the step.
    void BackPropagate(std::span<const double> Target);

    // No index checks: callers loop over GetLayerSize.
    double GetW(std::int32_t Layer, std::int32_t From, std::int32_t To) const;
    void SetW(std::int32_t Layer, std::int32_t From, std::int32_t To, double Value);
    double GetWT(std::int32_t Layer, std::int32_t To) const;
    void SetWT(std::int32_t Layer, std::int32_t To, double Value);
    // Every weight and threshold 0 at once, whatever the layout of the
    // weights; their last changes stay.
    void ClearWeights();

    double Miu = 0.1;       // momentum factor
    double Alpha = 0.5;     // steepness of the logistic function
    std::int32_t Epoch = 0; // completed training epochs; counted by the training run

private:
    // The error of a failed SetInput or GetOutput.
    [[noreturn]] void RaiseBadInput() const;
    [[noreturn]] void RaiseBadOutput() const;
    std::int64_t ValuesOfLayer(std::int32_t Layer, std::int32_t Size) const;
    void RebuildWeights(TNetworkLayer& Layer, std::int32_t Rows);
    // Applies the weight changes of the last training step that its compute
    // path left for the next forward pass. Every operation that writes
    // weights or reshapes the network calls it first; GetW adds the pending
    // change itself, so no reader ever sees a weight without its change.
    void ApplyPendingUpdates();

    std::vector<TNetworkLayer> FLayers;               // CountLayers entries
    const TComputeKernels* FPendingKernels = nullptr; // the path whose update is pending, if any
    TAlignedDoubles FErrors;                          // work buffers of the training step,
    TAlignedDoubles FDeltas;                          // each as long as the largest layer, padded
    double FTeachSpeed = 0.95;
    std::int32_t FCountLayers = 0;
    std::int32_t FMaxLayerSize = 0;
    std::int64_t FValueCount = 0; // outputs, weights and thresholds of the current sizes
};
