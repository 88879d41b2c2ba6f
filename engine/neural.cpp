// SPDX-License-Identifier: MIT
#include "neural.h"

#include "Conversions.h"
#include "Errors.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const MsgLayerOutOfRange = "Номер слоя вне диапазона";
const char* const MsgNotConfigured = "Сеть не сконфигурирована";
const char* const MsgBadInput = "Неверный номер входа";
const char* const MsgBadOutput = "Неверный номер выхода";

[[noreturn]] void RaiseTooManyLayers()
{
    RaiseError("Слишком много слоёв сети: больше " + IntToStr(MaxCountLayers));
}

[[noreturn]] void RaiseTooManyValues()
{
    RaiseError("Сеть слишком велика: больше " + IntToStr(MaxNetworkValues) + " нейронов, весов и порогов");
}

// Initial weights and thresholds: 0.01 ... 0.99 in steps of 0.01.
double RandomInitialValue()
{
    return (Random(99) + 1) / 100.0;
}

// y[j] += a * x[j]. Unrolled by four so that the compiler packs the body into
// vector instructions even at -O2, where it does not vectorise loops of
// unknown length; each element is still one multiply and one add, so the
// result is the same as the plain loop's.
void AddScaled(double* __restrict y, double a, const double* __restrict x, std::int32_t n)
{
    std::int32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        y[j] += a * x[j];
        y[j + 1] += a * x[j + 1];
        y[j + 2] += a * x[j + 2];
        y[j + 3] += a * x[j + 3];
    }
    for (; j < n; ++j)
        y[j] += a * x[j];
}

// Four rows at once: y[j] += a0 * x0[j], then a1 * x1[j] and so on, in this
// order, so the sums are exactly those of four AddScaled calls while y is
// read and written once instead of four times.
void AddScaled4(double* __restrict y, const double* a, const double* __restrict x, std::int32_t n)
{
    const double a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
    const double* __restrict x0 = x;
    const double* __restrict x1 = x + n;
    const double* __restrict x2 = x + 2 * static_cast<std::size_t>(n);
    const double* __restrict x3 = x + 3 * static_cast<std::size_t>(n);
    std::int32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        y[j] = (((y[j] + a0 * x0[j]) + a1 * x1[j]) + a2 * x2[j]) + a3 * x3[j];
        y[j + 1] = (((y[j + 1] + a0 * x0[j + 1]) + a1 * x1[j + 1]) + a2 * x2[j + 1]) + a3 * x3[j + 1];
        y[j + 2] = (((y[j + 2] + a0 * x0[j + 2]) + a1 * x1[j + 2]) + a2 * x2[j + 2]) + a3 * x3[j + 2];
        y[j + 3] = (((y[j + 3] + a0 * x0[j + 3]) + a1 * x1[j + 3]) + a2 * x2[j + 3]) + a3 * x3[j + 3];
    }
    for (; j < n; ++j)
        y[j] = (((y[j] + a0 * x0[j]) + a1 * x1[j]) + a2 * x2[j]) + a3 * x3[j];
}

// The inner loop of the training step for one from-neuron with output yi:
// applies the change -Rate * d[j] * yi + Momentum * dw[j] to each weight and,
// when SumErrors is set, returns the error the neuron receives, the sum of
// d[j] * w[j] with the weights as they were (the input layer's errors are
// never used, so the block above it skips the sum).
//
// The product is taken as d[j] * (-Rate * yi), one multiplication less per
// weight, and four partial sums break the chain of dependent additions; both
// change the results only by rounding. Reading each weight once into a local
// lets the compiler pack the body into vector instructions.
template <bool SumErrors>
double BackRow(double* __restrict w, double* __restrict dw, const double* __restrict d, std::int32_t n, double yi,
               double Rate, double Momentum)
{
    const double g = -Rate * yi;
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::int32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        const double d0 = d[j], d1 = d[j + 1], d2 = d[j + 2], d3 = d[j + 3];
        const double w0 = w[j], w1 = w[j + 1], w2 = w[j + 2], w3 = w[j + 3];
        if constexpr (SumErrors) {
            s0 += d0 * w0;
            s1 += d1 * w1;
            s2 += d2 * w2;
            s3 += d3 * w3;
        }
        const double c0 = d0 * g + Momentum * dw[j];
        const double c1 = d1 * g + Momentum * dw[j + 1];
        const double c2 = d2 * g + Momentum * dw[j + 2];
        const double c3 = d3 * g + Momentum * dw[j + 3];
        dw[j] = c0;
        dw[j + 1] = c1;
        dw[j + 2] = c2;
        dw[j + 3] = c3;
        w[j] = w0 + c0;
        w[j + 1] = w1 + c1;
        w[j + 2] = w2 + c2;
        w[j + 3] = w3 + c3;
    }
    for (; j < n; ++j) {
        const double w0 = w[j];
        if constexpr (SumErrors)
            s0 += d[j] * w0;
        const double c = d[j] * g + Momentum * dw[j];
        dw[j] = c;
        w[j] = w0 + c;
    }
    return (s0 + s1) + (s2 + s3);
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
    // Each layer holds its outputs; each layer above the first also its
    // thresholds and the weights from the layer below.
    std::int64_t values = 0;
    for (std::size_t k = 0; k < LayerSizes.size(); ++k) {
        const std::int64_t n = std::max<std::int32_t>(LayerSizes[k], 0);
        values += n;
        if (k > 0)
            values += n + n * std::max<std::int32_t>(LayerSizes[k - 1], 0);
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
    Epoch = 0;
    FCountLayers = Count;
    FValueCount = 0;
    FWeights.clear();
    FWeightChanges.clear();
    FLayerSizes.clear();
    FOutputs.clear();
    if (Count < 1) {
        FCountLayers = 0;
        RaiseError(MsgRangeError);
    }
    FWeights.resize(Count - 1);
    FWeightChanges.resize(Count - 1);
    FLayerSizes.assign(Count, 0);
    FOutputs.resize(Count);
    // Threshold vectors already present stay until their layer is sized again.
    FThresholds.resize(Count - 1);
    FThresholdChanges.resize(Count - 1);
}

void TNeuralNetwork::SetLayerSize(std::int32_t Layer, std::int32_t Size)
{
    if (Layer < 0 || Layer > FCountLayers - 1)
        RaiseError(MsgLayerOutOfRange);
    if (Size < 0)
        RaiseError(MsgRangeError);
    // Only the values next to this layer change, so the check costs the same
    // whatever the number of layers: loading a section of many layers stays
    // linear.
    const std::int64_t values = FValueCount - ValuesOfLayer(Layer, FLayerSizes[Layer]) + ValuesOfLayer(Layer, Size);
    if (values > MaxNetworkValues)
        RaiseTooManyValues();
    FValueCount = values;

    FLayerSizes[Layer] = Size;
    if (Size > FMaxLayerSize) {
        FMaxLayerSize = Size;
        FErrors.assign(Size, 0.0);
        FDeltas.assign(Size, 0.0);
    }
    Epoch = 0;
    // The incoming block is rebuilt even when the layer below is empty, so
    // that the thresholds always match the layer's size.
    if (Layer > 0) {
        RebuildWeights(Layer - 1);
        RebuildThresholds(Layer - 1);
    }
    FOutputs[Layer].assign(Size, 0.0);
    if (Layer < FCountLayers - 1 && FLayerSizes[Layer + 1] > 0)
        RebuildWeights(Layer);
}

// The values that depend on the size of this layer, counted as
// CheckNetworkShape counts them: its outputs, its thresholds and the weights
// from the layer below, and the weights to the layer above.
std::int64_t TNeuralNetwork::ValuesOfLayer(std::int32_t Layer, std::int32_t Size) const
{
    const std::int64_t n = Size;
    std::int64_t values = n;
    if (Layer > 0)
        values += n + n * FLayerSizes[Layer - 1];
    if (Layer < FCountLayers - 1)
        values += n * FLayerSizes[Layer + 1];
    return values;
}

void TNeuralNetwork::RebuildWeights(std::int32_t Block)
{
    const std::size_t count = static_cast<std::size_t>(FLayerSizes[Block]) * FLayerSizes[Block + 1];
    std::vector<double>& weights = FWeights[Block];
    weights.assign(count, 0.0);
    // Row by row: from-neurons in order, to-neurons in order within each.
    for (double& w : weights)
        w = RandomInitialValue();
    FWeightChanges[Block].assign(count, 0.0);
}

void TNeuralNetwork::RebuildThresholds(std::int32_t Block)
{
    const std::int32_t count = FLayerSizes[Block + 1];
    std::vector<double>& thresholds = FThresholds[Block];
    thresholds.assign(count, 0.0);
    for (double& t : thresholds)
        t = RandomInitialValue();
    FThresholdChanges[Block].assign(count, 0.0);
}

std::int32_t TNeuralNetwork::GetLayerSize(std::int32_t Layer) const
{
    if (Layer < 0 || Layer > FCountLayers - 1)
        RaiseError(MsgLayerOutOfRange);
    return FLayerSizes[Layer];
}

void TNeuralNetwork::SetInput(std::int32_t Index, double Value)
{
    if (FCountLayers == 0)
        RaiseError(MsgNotConfigured);
    if (Index < 0 || Index > FLayerSizes[0] - 1)
        RaiseError(MsgBadInput);
    FOutputs[0][Index] = Value;
}

double TNeuralNetwork::GetOutput(std::int32_t Index) const
{
    if (FCountLayers == 0)
        RaiseError(MsgNotConfigured);
    if (Index < 0 || Index > FLayerSizes[FCountLayers - 1] - 1)
        RaiseError(MsgBadOutput);
    return FOutputs[FCountLayers - 1][Index];
}

void TNeuralNetwork::Propagate()
{
    for (std::int32_t l = 0; l + 1 < FCountLayers; ++l) {
        const std::int32_t n = FLayerSizes[l];
        const std::int32_t m = FLayerSizes[l + 1];
        const double* x = FOutputs[l].data();
        const double* w = FWeights[l].data();
        const double* t = FThresholds[l].data();
        double* y = FOutputs[l + 1].data();
        // Row by row, so that each neuron's sum still adds its inputs in order.
        for (std::int32_t j = 0; j < m; ++j)
            y[j] = 0.0;
        std::int32_t i = 0;
        for (; i + 4 <= n; i += 4)
            AddScaled4(y, x + i, w + static_cast<std::size_t>(i) * m, m);
        for (; i < n; ++i)
            AddScaled(y, x[i], w + static_cast<std::size_t>(i) * m, m);
        for (std::int32_t j = 0; j < m; ++j)
            y[j] = Sigmoid(y[j] + t[j], Alpha);
    }
}

void TNeuralNetwork::BackPropagate(std::span<const double> Target)
{
    if (FCountLayers == 0)
        RaiseError(MsgNotConfigured);
    const std::int32_t outputs = FLayerSizes[FCountLayers - 1];
    if (Target.size() < static_cast<std::size_t>(outputs))
        RaiseError(MsgRangeError);

    double* e = FErrors.data();
    double* d = FDeltas.data();
    const double* y = FOutputs[FCountLayers - 1].data();
    for (std::int32_t i = 0; i < outputs; ++i)
        e[i] = y[i] - Target[i];

    const double rate = FTeachSpeed;
    const double momentum = Miu;
    for (std::int32_t l = FCountLayers - 2; l >= 0; --l) {
        const std::int32_t n = FLayerSizes[l];
        const std::int32_t m = FLayerSizes[l + 1];
        const double* upper = FOutputs[l + 1].data();
        for (std::int32_t j = 0; j < m; ++j)
            d[j] = SigmoidDerivative(upper[j], Alpha) * e[j];

        // The thresholds change in the pass for the first from-neuron, so a
        // block without from-neurons leaves them alone.
        if (n > 0) {
            double* t = FThresholds[l].data();
            double* dt = FThresholdChanges[l].data();
            for (std::int32_t j = 0; j < m; ++j) {
                dt[j] = -rate * d[j] + momentum * dt[j];
                t[j] += dt[j];
            }
        }

        const double* lower = FOutputs[l].data();
        double* w = FWeights[l].data();
        double* dw = FWeightChanges[l].data();
        for (std::int32_t i = 0; i < n; ++i) {
            const std::size_t row = static_cast<std::size_t>(i) * m;
            if (l > 0)
                e[i] = BackRow<true>(w + row, dw + row, d, m, lower[i], rate, momentum);
            else
                BackRow<false>(w + row, dw + row, d, m, lower[i], rate, momentum);
        }
    }
}

double TNeuralNetwork::GetW(std::int32_t Layer, std::int32_t From, std::int32_t To) const
{
    return FWeights[Layer][static_cast<std::size_t>(From) * FLayerSizes[Layer + 1] + To];
}

void TNeuralNetwork::SetW(std::int32_t Layer, std::int32_t From, std::int32_t To, double Value)
{
    FWeights[Layer][static_cast<std::size_t>(From) * FLayerSizes[Layer + 1] + To] = Value;
}

double TNeuralNetwork::GetWT(std::int32_t Layer, std::int32_t To) const
{
    return FThresholds[Layer][To];
}

void TNeuralNetwork::SetWT(std::int32_t Layer, std::int32_t To, double Value)
{
    FThresholds[Layer][To] = Value;
}
