// SPDX-License-Identifier: MIT
#include "neural.h"

#include "ComputeKernels.h"
#include "Conversions.h"
#include "Errors.h"
#include "Random.h"
#include "Translation.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const MsgLayerOutOfRange = TrNoop("TNeuralNetwork", "Номер слоя вне диапазона");
const char* const MsgNotConfigured = TrNoop("TNeuralNetwork", "Сеть не сконфигурирована");
const char* const MsgBadInput = TrNoop("TNeuralNetwork", "Неверный номер входа");
const char* const MsgBadOutput = TrNoop("TNeuralNetwork", "Неверный номер выхода");

// Fails with one of the messages above, in the program's language.
[[noreturn]] void RaiseNetworkError(const char* Message)
{
    RaiseError(Tr("TNeuralNetwork", Message));
}

[[noreturn]] void RaiseTooManyLayers()
{
    RaiseError(Tr("TNeuralNetwork", "Слишком много слоёв сети: больше ") + IntToStr(MaxCountLayers));
}

[[noreturn]] void RaiseTooManyValues()
{
    RaiseError(Tr("TNeuralNetwork", "Сеть слишком велика: больше ") + IntToStr(MaxNetworkValues) +
               Tr("TNeuralNetwork", " нейронов, весов и порогов"));
}

// Initial weights and thresholds: 0.01 ... 0.99 in steps of 0.01.
double RandomInitialValue()
{
    return (Random(99) + 1) / 100.0;
}

} // namespace

double Sigmoid(double X, double Alpha)
{
    return 1.0 / (1.0 + std::exp(-Alpha * X));
}

double SigmoidDerivative(double Y, double Alpha)
{
    return (Alpha * Y) * (1.0 - Y);
}

void CheckNetworkShape(std::span<const std::int32_t> LayerSizes)
{
    if (LayerSizes.size() > static_cast<std::size_t>(MaxCountLayers))
        RaiseTooManyLayers();
    // Each layer holds its outputs and the room of a pending update for its
    // deltas; each layer above the first also its thresholds, the weights
    // from the layer below (a padded row per neuron below) and the room of a
    // pending update for a factor per neuron below (TNetworkLayer).
    std::int64_t values = 0;
    for (std::size_t k = 0; k < LayerSizes.size(); ++k) {
        const std::int64_t stride = TNetworkLayer::StrideOf(std::max<std::int32_t>(LayerSizes[k], 0));
        values += 2 * stride;
        if (k > 0) {
            const std::int32_t below = std::max<std::int32_t>(LayerSizes[k - 1], 0);
            values += stride + stride * below + TNetworkLayer::StrideOf(below);
        }
        if (values > MaxNetworkValues)
            RaiseTooManyValues();
    }
}

TNeuralNetwork::TNeuralNetwork() = default;

void TNeuralNetwork::SetTeachSpeed(double Value)
{
    FTeachSpeed = Value;
}

void TNeuralNetwork::SetCountLayers(std::int32_t Count)
{
    if (Count > MaxCountLayers)
        RaiseTooManyLayers();
    FPendingKernels = nullptr; // the weights go with the layers
    Epoch = 0;
    FCountLayers = Count;
    FValueCount = 0;
    FLayers.clear();
    if (Count < 1) {
        FCountLayers = 0;
        RaiseError(MsgRangeError);
    }
    // Every layer empty, every block without weights or thresholds until its
    // layer is sized.
    FLayers.resize(Count);
}

// The values that depend on the size of this layer, counted as
// CheckNetworkShape counts them: its outputs and deltas, its thresholds, the
// weights from the layer below and their factors, and the weights to the
// layer above and theirs.
std::int64_t TNeuralNetwork::ValuesOfLayer(std::int32_t Layer, std::int32_t Size) const
{
    const std::int64_t stride = TNetworkLayer::StrideOf(Size);
    std::int64_t values = 2 * stride;
    if (Layer > 0) {
        const std::int32_t below = FLayers[Layer - 1].Size;
        values += stride + stride * below + TNetworkLayer::StrideOf(below);
    }
    if (Layer < FCountLayers - 1)
        values += std::int64_t{Size} * FLayers[Layer + 1].Stride + stride;
    return values;
}

void TNeuralNetwork::SetLayerSize(std::int32_t Layer, std::int32_t Size)
{
    if (Layer < 0 || Layer > FCountLayers - 1)
        RaiseNetworkError(MsgLayerOutOfRange);
    if (Size < 0)
        RaiseError(MsgRangeError);
    // The blocks that are not rebuilt keep their trained weights.
    ApplyPendingUpdates();
    // Only the values next to this layer change, so the check costs the same
    // whatever the number of layers: loading a section of many layers stays
    // linear.
    const std::int64_t values = FValueCount - ValuesOfLayer(Layer, FLayers[Layer].Size) + ValuesOfLayer(Layer, Size);
    if (values > MaxNetworkValues)
        RaiseTooManyValues();
    FValueCount = values;

    if (Size > FMaxLayerSize) {
        FMaxLayerSize = Size;
        FErrors.assign(TNetworkLayer::StrideOf(Size), 0.0);
        FDeltas.assign(TNetworkLayer::StrideOf(Size), 0.0);
    }
    Epoch = 0;

    // The layer's outputs are cleared and the block into it rebuilt: its
    // weights, then its thresholds get random initial values. The thresholds
    // are rebuilt even when the layer below is empty, so that they always
    // match the layer's size.
    TNetworkLayer& layer = FLayers[Layer];
    layer.Size = Size;
    layer.Stride = static_cast<std::int32_t>(TNetworkLayer::StrideOf(Size));
    layer.Rows = Layer > 0 ? FLayers[Layer - 1].Size : 0;
    layer.Values.assign(
        3 * static_cast<std::size_t>(layer.Stride) + 2 * static_cast<std::size_t>(layer.Rows) * layer.Stride, 0.0);
    layer.ResetPending();
    if (Layer > 0) {
        RebuildWeights(layer, layer.Rows);
        for (std::int32_t j = 0; j < Size; ++j)
            layer.Thresholds()[j] = RandomInitialValue();
    }
    // The block to the layer above gets new weights; its thresholds, whose
    // number does not depend on this size, stay.
    if (Layer < FCountLayers - 1)
        RebuildWeights(FLayers[Layer + 1], Size);
}

// New weights into the layer from Rows neurons below, random, with zero
// changes, row by row: from-neurons in order, to-neurons in order within each.
void TNeuralNetwork::RebuildWeights(TNetworkLayer& Layer, std::int32_t Rows)
{
    const std::size_t head = 3 * static_cast<std::size_t>(Layer.Stride);
    const std::size_t rows = static_cast<std::size_t>(Rows) * Layer.Stride;
    if (Layer.Rows != Rows) {
        TAlignedDoubles values(head + 2 * rows, 0.0);
        std::copy_n(Layer.Values.begin(), head, values.begin());
        Layer.Values = std::move(values);
        Layer.Rows = Rows;
        Layer.ResetPending();
    } else {
        std::fill(Layer.Values.begin() + static_cast<std::ptrdiff_t>(head), Layer.Values.end(), 0.0);
    }
    double* w = Layer.Weights();
    for (std::int32_t i = 0; i < Rows; ++i)
        for (std::int32_t j = 0; j < Layer.Size; ++j)
            w[Layer.WeightIndex(i, j)] = RandomInitialValue();
}

std::int32_t TNeuralNetwork::GetLayerSize(std::int32_t Layer) const
{
    if (Layer < 0 || Layer > FCountLayers - 1)
        RaiseNetworkError(MsgLayerOutOfRange);
    return FLayers[Layer].Size;
}

void TNeuralNetwork::RaiseBadInput() const
{
    RaiseNetworkError(FCountLayers == 0 ? MsgNotConfigured : MsgBadInput);
}

void TNeuralNetwork::RaiseBadOutput() const
{
    RaiseNetworkError(FCountLayers == 0 ? MsgNotConfigured : MsgBadOutput);
}

void TNeuralNetwork::ApplyPendingUpdates()
{
    if (FPendingKernels == nullptr)
        return;
    FPendingKernels->ApplyUpdates(FLayers);
    FPendingKernels = nullptr;
}

void TNeuralNetwork::Propagate()
{
    if (FCountLayers < 2)
        return;
    // The path that left the update applies it on the way, unless the
    // path has been switched since.
    const TComputeKernels& kernels = ActiveKernels();
    if (FPendingKernels != &kernels)
        ApplyPendingUpdates();
    kernels.Propagate(FLayers, Alpha);
    FPendingKernels = nullptr;
}

void TNeuralNetwork::BackPropagate(std::span<const double> Target)
{
    if (FCountLayers == 0)
        RaiseNetworkError(MsgNotConfigured);
    if (Target.size() < static_cast<std::size_t>(FLayers[FCountLayers - 1].Size))
        RaiseError(MsgRangeError);
    // A second step without a forward pass between starts from the weights
    // the first one left.
    ApplyPendingUpdates();
    const TComputeKernels& kernels = ActiveKernels();
    kernels.BackPropagate(FLayers, Target.data(), FErrors.data(), FDeltas.data(), {Alpha, FTeachSpeed, Miu});
    if (kernels.ApplyUpdates != nullptr)
        FPendingKernels = &kernels;
}

double TNeuralNetwork::GetW(std::int32_t Layer, std::int32_t From, std::int32_t To) const
{
    const TNetworkLayer& upper = FLayers[Layer + 1];
    const std::size_t k = upper.WeightIndex(From, To);
    const double w = upper.Weights()[k];
    if (!upper.UpdatePending)
        return w;
    // The weight as the pending update will leave it, by the same arithmetic.
    return w +
        FPendingKernels->PendingChange(upper.PendingDeltas()[To], upper.PendingFactors()[From],
                                       upper.PendingMomentum * upper.WeightChanges()[k]);
}

void TNeuralNetwork::SetW(std::int32_t Layer, std::int32_t From, std::int32_t To, double Value)
{
    ApplyPendingUpdates();
    TNetworkLayer& upper = FLayers[Layer + 1];
    upper.Weights()[upper.WeightIndex(From, To)] = Value;
}

double TNeuralNetwork::GetWT(std::int32_t Layer, std::int32_t To) const
{
    return FLayers[Layer + 1].Thresholds()[To];
}

void TNeuralNetwork::SetWT(std::int32_t Layer, std::int32_t To, double Value)
{
    FLayers[Layer + 1].Thresholds()[To] = Value;
}

void TNeuralNetwork::ClearWeights()
{
    ApplyPendingUpdates();
    for (std::int32_t l = 1; l < FCountLayers; ++l) {
        TNetworkLayer& layer = FLayers[l];
        std::fill_n(layer.Thresholds(), layer.Stride, 0.0);
        std::fill_n(layer.Weights(), static_cast<std::size_t>(layer.Rows) * layer.Stride, 0.0);
    }
}
