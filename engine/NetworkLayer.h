// SPDX-License-Identifier: MIT
#pragma once

#include "AlignedAllocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The sizes of a layer and the places of its weights (TNetworkLayer), apart
// from its values, so that a loop can keep them in locals (a store through a
// double* might change a layer's members for all the compiler knows).
struct TLayerShape {
    std::int32_t Size = 0;
    std::int32_t Stride = 0;
    std::int32_t Rows = 0; // the size of the layer below; 0 for the input layer

    static constexpr std::int32_t PanelWidth = 20;

    static std::int64_t StrideOf(std::int64_t Size) { return (Size + 3) & ~std::int64_t{3}; }

    // The width of the panel that starts at column First.
    std::int32_t PanelWidthFrom(std::int32_t First) const { return std::min(PanelWidth, Stride - First); }
    // Where the panel that starts at column First begins in the weights (and
    // in their changes).
    std::size_t PanelStart(std::int32_t First) const { return static_cast<std::size_t>(First) * Rows; }
    // Where the weight from neuron Row below to neuron Column lies.
    std::size_t WeightIndex(std::int32_t Row, std::int32_t Column) const
    {
        const std::int32_t first = Column - Column % PanelWidth;
        return PanelStart(first) + static_cast<std::size_t>(Row) * PanelWidthFrom(first) + (Column - first);
    }
};

// The values of one layer of a network in one aligned block: its outputs and,
// for every layer above the input layer, its thresholds and the weights from
// the layer below, each with its last change:
//
//   outputs | thresholds | threshold changes | weights | weight changes
//
// Each of the first three holds Stride values. Stride is the size rounded up
// to a multiple of four, so that every row of weights is a whole number of
// vectors of four doubles; the padding holds 0 in every array and stays 0
// through the forward pass and the training step.
//
// The weights have a row per neuron of the layer below (Rows rows of Stride
// values), kept in panels of PanelWidth columns (the last panel narrower
// where Stride is not a multiple of it): a panel holds its columns of every
// row, row after row, and the next panel follows. A layer of up to
// PanelWidth neurons is one panel, its rows in order. The forward pass goes
// through a wider layer one panel at a time, its sums in registers, and so
// reads the weights and their changes in address order.
//
// A compute path may leave a training step's change of the weights pending
// (ComputeKernels.h) so that the next forward pass applies it while it reads
// the weights anyway: Pending then holds the step's deltas of this layer
// (Stride values) and, for each row, -Rate times the output of its neuron
// below (Rows values, rounded up to a multiple of four), and PendingMomentum
// the momentum of that step. Each weight's change is then
// fma(delta, factor, PendingMomentum * change) (delta * factor +
// PendingMomentum * change in two roundings on the baseline path, which
// leaves only the blocks of several panels pending) and the weight is its
// stored value plus that change, exactly as the step would have computed
// them.
struct TNetworkLayer : TLayerShape {
    bool UpdatePending = false;
    double PendingMomentum = 0;
    TAlignedDoubles Values;
    TAlignedDoubles Pending;

    double* Outputs() { return Values.data(); }
    const double* Outputs() const { return Values.data(); }
    double* Thresholds() { return Values.data() + Stride; }
    const double* Thresholds() const { return Values.data() + Stride; }
    double* ThresholdChanges() { return Values.data() + 2 * static_cast<std::size_t>(Stride); }
    double* Weights() { return Values.data() + 3 * static_cast<std::size_t>(Stride); }
    const double* Weights() const { return Values.data() + 3 * static_cast<std::size_t>(Stride); }
    double* WeightChanges() { return Weights() + static_cast<std::size_t>(Rows) * Stride; }
    const double* WeightChanges() const { return Weights() + static_cast<std::size_t>(Rows) * Stride; }
    double* PendingDeltas() { return Pending.data(); }
    const double* PendingDeltas() const { return Pending.data(); }
    double* PendingFactors() { return Pending.data() + Stride; }
    const double* PendingFactors() const { return Pending.data() + Stride; }

    // Sizes the work space of a pending update to the layer's shape; no update is pending.
    void ResetPending()
    {
        UpdatePending = false;
        Pending.assign(static_cast<std::size_t>(Stride) + StrideOf(Rows), 0.0);
    }
};
