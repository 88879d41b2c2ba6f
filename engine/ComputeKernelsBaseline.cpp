// SPDX-License-Identifier: MIT
// The inner loops for every processor. Written so that the compiler packs
// them into two-double vector instructions at -O2 without being told the
// processor: loops unrolled by four. They go as far as each layer's size and
// leave the padding of the rows alone (it stays 0). A block of several
// panels leaves its change pending (ComputeKernels.h), and the next forward
// pass applies it panel by panel, so that the step reads and writes its
// weights once.
#include "ComputeKernels.h"
#include "neural.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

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
void AddScaled4(double* __restrict y, const double* a, const double* __restrict x, std::int32_t n, std::int32_t Stride)
{
    const double a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
    const double* __restrict x0 = x;
    const double* __restrict x1 = x + Stride;
    const double* __restrict x2 = x + 2 * static_cast<std::size_t>(Stride);
    const double* __restrict x3 = x + 3 * static_cast<std::size_t>(Stride);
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

// y[j] += the weighted sum of n inputs x over one panel of Width columns, of
// which the first m are neurons, row by row, so that each neuron's sum still
// adds its inputs in order.
void AddPanelSums(double* y, const double* x, const double* w, std::int32_t n, std::int32_t m, std::int32_t Width)
{
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        AddScaled4(y, x + i, w + static_cast<std::size_t>(i) * Width, m, Width);
    for (; i < n; ++i)
        AddScaled(y, x[i], w + static_cast<std::size_t>(i) * Width, m);
}

// Two doubles, one vector register: GCC's vector extension, so that the
// loops below are vector code at any optimisation level. Each operation is
// the same rounding as on the two doubles one by one.
typedef double TPair __attribute__((vector_size(16)));

TPair LoadPair(const double* p)
{
    TPair v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

void StorePair(double* p, TPair v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

TPair Splat(double v)
{
    return TPair{v, v};
}

// One weight of a pending update (TNetworkLayer) applied, the product of the
// new weight and the input x added to the sum s: the change d * g +
// Momentum * dw, as the training step computes it, and the weight plus it.
template <class T> inline T UpdatedSum(T s, T x, double* w, double* dw, T d, T g, T Momentum)
{
    T weight, change;
    __builtin_memcpy(&weight, w, sizeof weight);
    __builtin_memcpy(&change, dw, sizeof change);
    change = d * g + Momentum * change;
    weight = weight + change;
    __builtin_memcpy(dw, &change, sizeof change);
    __builtin_memcpy(w, &weight, sizeof weight);
    return s + x * weight;
}

// y[j] += the weighted sum of n inputs x over one panel of Width columns, of
// which the first m are neurons, each weight given its pending change on the
// way (the deltas d of the panel's columns, the factor g of each row):
// four rows at a time, each column's sum loaded once for the four and the
// rows added in order, so that each neuron's sum is the one AddPanelSums
// takes over the changed weights. The padding columns stay as they are.
void AddUpdatedPanelSums(double* __restrict y, const double* __restrict x, double* __restrict w, double* __restrict dw,
                         const double* __restrict d, const double* __restrict g, double Momentum, std::int32_t n,
                         std::int32_t m, std::int32_t Width)
{
    const TPair momentum = Splat(Momentum);
    const std::size_t width = static_cast<std::size_t>(Width);
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const TPair x0 = Splat(x[i]), x1 = Splat(x[i + 1]), x2 = Splat(x[i + 2]), x3 = Splat(x[i + 3]);
        const TPair g0 = Splat(g[i]), g1 = Splat(g[i + 1]), g2 = Splat(g[i + 2]), g3 = Splat(g[i + 3]);
        double* w0 = w + i * width;
        double* dw0 = dw + i * width;
        std::int32_t j = 0;
        for (; j + 2 <= m; j += 2) {
            const TPair dj = LoadPair(d + j);
            TPair s = LoadPair(y + j);
            s = UpdatedSum(s, x0, w0 + j, dw0 + j, dj, g0, momentum);
            s = UpdatedSum(s, x1, w0 + width + j, dw0 + width + j, dj, g1, momentum);
            s = UpdatedSum(s, x2, w0 + 2 * width + j, dw0 + 2 * width + j, dj, g2, momentum);
            s = UpdatedSum(s, x3, w0 + 3 * width + j, dw0 + 3 * width + j, dj, g3, momentum);
            StorePair(y + j, s);
        }
        if (j < m) {
            double s = y[j];
            for (std::size_t r = 0; r < 4; ++r)
                s = UpdatedSum(s, x[i + r], w0 + r * width + j, dw0 + r * width + j, d[j], g[i + r], Momentum);
            y[j] = s;
        }
    }
    for (; i < n; ++i) {
        const TPair xi = Splat(x[i]), gi = Splat(g[i]);
        double* row = w + i * width;
        double* rowChanges = dw + i * width;
        std::int32_t j = 0;
        for (; j + 2 <= m; j += 2)
            StorePair(y + j, UpdatedSum(LoadPair(y + j), xi, row + j, rowChanges + j, LoadPair(d + j), gi, momentum));
        if (j < m)
            y[j] = UpdatedSum(y[j], x[i], row + j, rowChanges + j, d[j], g[i], Momentum);
    }
}

void Propagate(std::span<TNetworkLayer> Layers, double Alpha)
{
    for (std::size_t k = 1; k < Layers.size(); ++k) {
        const TNetworkLayer& lower = Layers[k - 1];
        TNetworkLayer& upper = Layers[k];
        const std::int32_t n = lower.Size;
        const std::int32_t m = upper.Size;
        const double* x = lower.Outputs();
        const double* w = upper.Weights();
        const double* t = upper.Thresholds();
        double* y = upper.Outputs();
        for (std::int32_t j = 0; j < m; ++j)
            y[j] = 0.0;
        if (upper.Stride <= TNetworkLayer::PanelWidth) {
            AddPanelSums(y, x, w, n, m, upper.Stride);
        } else {
            // The shape in a local: the stores into the sums might otherwise
            // change it for all the compiler knows.
            const TLayerShape block = upper;
            if (upper.UpdatePending) {
                // The change the training step left, applied on the way.
                double* wu = upper.Weights();
                double* dw = upper.WeightChanges();
                const double* d = upper.PendingDeltas();
                const double* g = upper.PendingFactors();
                const double momentum = upper.PendingMomentum;
                upper.UpdatePending = false;
                for (std::int32_t first = 0; first < m; first += TNetworkLayer::PanelWidth) {
                    const std::int32_t width = block.PanelWidthFrom(first);
                    const std::size_t start = block.PanelStart(first);
                    AddUpdatedPanelSums(y + first, x, wu + start, dw + start, d + first, g, momentum, n,
                                        std::min(width, m - first), width);
                }
            } else {
                for (std::int32_t first = 0; first < m; first += TNetworkLayer::PanelWidth) {
                    const std::int32_t width = block.PanelWidthFrom(first);
                    AddPanelSums(y + first, x, w + block.PanelStart(first), n, std::min(width, m - first), width);
                }
            }
        }
        for (std::int32_t j = 0; j < m; ++j)
            y[j] = Sigmoid(y[j] + t[j], Alpha);
    }
}

// The inner loop of the training step for the part of one from-neuron's row
// that lies in one panel, its change factor g = -Rate * yi: applies the
// change d[j] * g + Momentum * dw[j] to each weight and, when SumErrors is
// set, adds d[j] * w[j] with the weights as they were to the four partial
// sums s of the error the neuron receives (the input layer's errors are never
// used, so the block above it skips the sum).
//
// The product is taken as d[j] * (-Rate * yi), one multiplication less per
// weight, and four partial sums break the chain of dependent additions; both
// change the results only by rounding. Every panel but the last is a whole
// number of groups of four, so a row's partial sums are those of the row
// taken in one piece. Reading each weight once into a local lets the
// compiler pack the body into vector instructions. Inlined by force: called
// from three places, GCC kept it out of line, and the small shapes' step
// paid a call per row.
struct TPartialSums {
    double S0 = 0, S1 = 0, S2 = 0, S3 = 0;

    double Total() const { return (S0 + S1) + (S2 + S3); }
};

// The partial sums of d[j] * w[j] over the part of a row in one panel, added
// to s as BackRow adds them.
TPartialSums AddRowErrors(const double* __restrict w, const double* __restrict d, std::int32_t n, TPartialSums s)
{
    std::int32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        s.S0 += d[j] * w[j];
        s.S1 += d[j + 1] * w[j + 1];
        s.S2 += d[j + 2] * w[j + 2];
        s.S3 += d[j + 3] * w[j + 3];
    }
    for (; j < n; ++j)
        s.S0 += d[j] * w[j];
    return s;
}

template <bool SumErrors>
__attribute__((always_inline)) inline TPartialSums BackRow(double* __restrict w, double* __restrict dw,
                                                           const double* __restrict d, std::int32_t n, double g,
                                                           double Momentum, TPartialSums s)
{
    double s0 = s.S0, s1 = s.S1, s2 = s.S2, s3 = s.S3;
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
    return {s0, s1, s2, s3};
}

void BackPropagate(std::span<TNetworkLayer> Layers, const double* Target, double* e, double* d,
                   const TStepParameters& P)
{
    const TNetworkLayer& output = Layers.back();
    const double* y = output.Outputs();
    for (std::int32_t i = 0; i < output.Size; ++i)
        e[i] = y[i] - Target[i];

    for (std::size_t k = Layers.size() - 1; k > 0; --k) {
        TNetworkLayer& upper = Layers[k];
        const TNetworkLayer& lower = Layers[k - 1];
        const std::int32_t n = lower.Size;
        const std::int32_t m = upper.Size;
        const double* yUpper = upper.Outputs();
        for (std::int32_t j = 0; j < m; ++j)
            d[j] = SigmoidDerivative(yUpper[j], P.Alpha) * e[j];

        // The thresholds change in the pass for the first from-neuron, so a
        // block without from-neurons leaves them alone.
        if (n > 0) {
            double* t = upper.Thresholds();
            double* dt = upper.ThresholdChanges();
            for (std::int32_t j = 0; j < m; ++j) {
                dt[j] = -P.Rate * d[j] + P.Momentum * dt[j];
                t[j] += dt[j];
            }
        }

        const double* yLower = lower.Outputs();
        double* w = upper.Weights();
        double* dw = upper.WeightChanges();
        if (upper.Stride <= TNetworkLayer::PanelWidth) {
            // One panel: a row per from-neuron, the errors summed on the way.
            const std::int32_t stride = upper.Stride;
            for (std::int32_t i = 0; i < n; ++i) {
                const std::size_t row = static_cast<std::size_t>(i) * stride;
                const double g = -P.Rate * yLower[i];
                if (k > 1)
                    e[i] = BackRow<true>(w + row, dw + row, d, m, g, P.Momentum, {}).Total();
                else
                    BackRow<false>(w + row, dw + row, d, m, g, P.Momentum, {});
            }
            continue;
        }
        // Several panels: the errors, each row across the panels, with the
        // weights as they are; the change is left pending, and the next
        // forward pass applies it while it reads the panels anyway. The
        // shape in a local: the stores into the errors might otherwise
        // change it for all the compiler knows.
        const TLayerShape block = upper;
        if (k > 1) {
            for (std::int32_t i = 0; i < n; ++i) {
                TPartialSums s;
                for (std::int32_t first = 0; first < m; first += TNetworkLayer::PanelWidth) {
                    const std::int32_t width = block.PanelWidthFrom(first);
                    const std::size_t row = block.PanelStart(first) + static_cast<std::size_t>(i) * width;
                    s = AddRowErrors(w + row, d + first, std::min(width, m - first), s);
                }
                e[i] = s.Total();
            }
        }
        std::copy_n(d, m, upper.PendingDeltas());
        double* g = upper.PendingFactors();
        for (std::int32_t i = 0; i < n; ++i)
            g[i] = -P.Rate * yLower[i];
        upper.PendingMomentum = P.Momentum;
        upper.UpdatePending = true;
    }
}

// The pending changes applied without a forward pass, panel by panel in
// address order, by the arithmetic of AddUpdatedPanelSums.
void ApplyUpdates(std::span<TNetworkLayer> Layers)
{
    for (TNetworkLayer& layer : Layers) {
        if (!layer.UpdatePending)
            continue;
        layer.UpdatePending = false;
        const TLayerShape block = layer;
        double* w = layer.Weights();
        double* dw = layer.WeightChanges();
        const double* d = layer.PendingDeltas();
        const double* g = layer.PendingFactors();
        const double momentum = layer.PendingMomentum;
        for (std::int32_t first = 0; first < block.Size; first += TNetworkLayer::PanelWidth) {
            const std::int32_t width = block.PanelWidthFrom(first);
            const std::int32_t columns = std::min(width, block.Size - first);
            double* panel = w + block.PanelStart(first);
            double* panelChanges = dw + block.PanelStart(first);
            for (std::int32_t i = 0; i < block.Rows; ++i) {
                const std::size_t row = static_cast<std::size_t>(i) * width;
                BackRow<false>(panel + row, panelChanges + row, d + first, columns, g[i], momentum, {});
            }
        }
    }
}

// A multiplication and an addition, two roundings, as BackRow and
// AddUpdatedPanelSums compute each change.
double PendingChange(double Delta, double Factor, double MomentumTerm)
{
    return Delta * Factor + MomentumTerm;
}

} // namespace

constinit const TComputeKernels BaselineKernels{Propagate, BackPropagate, ApplyUpdates, PendingChange};
