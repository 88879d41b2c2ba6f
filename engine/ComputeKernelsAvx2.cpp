// SPDX-License-Identifier: MIT
// The inner loops for processors with AVX2 and FMA: four doubles per
// instruction, multiply and add in one rounding. Only the functions below are
// compiled for those processors (by their target attribute, so the file
// builds with the default flags and nothing else in the program can pick up
// an AVX2 instruction); ComputePath.cpp calls them only where the processor
// has both.
//
// Rows are padded to whole vectors (NetworkLayer.h), so no loop has a tail,
// and every vector load is aligned. The sums are reassociated where that
// breaks a chain of dependent additions; each result differs from the plain
// order only by rounding.
//
// The loops over the few rows or vectors held in registers are unrolled by
// pragma: at -O2 the compiler keeps them as loops, and then the vectors and
// row pointers live in memory and are reloaded for every element.
#include "ComputeKernels.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#define KORVALIS_AVX2 __attribute__((target("avx2,fma")))

namespace {

KORVALIS_AVX2 inline __m256d Load(const double* p)
{
    return _mm256_load_pd(p);
}

KORVALIS_AVX2 inline void Store(double* p, __m256d v)
{
    _mm256_store_pd(p, v);
}

// The four sums of the lanes of a, b, c and d, in that order. The halves are
// moved by extract and insert rather than by a two-source permute, which some
// processors split into many micro-operations.
KORVALIS_AVX2 inline __m256d LaneSums(__m256d a, __m256d b, __m256d c, __m256d d)
{
    const __m256d ab = _mm256_hadd_pd(a, b); // a0+a1 b0+b1 a2+a3 b2+b3
    const __m256d cd = _mm256_hadd_pd(c, d);
    const __m128d sumsAB = _mm_add_pd(_mm256_castpd256_pd128(ab), _mm256_extractf128_pd(ab, 1));
    const __m128d sumsCD = _mm_add_pd(_mm256_castpd256_pd128(cd), _mm256_extractf128_pd(cd, 1));
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(sumsAB), sumsCD, 1);
}

KORVALIS_AVX2 inline __m256d Splat(double v)
{
    return _mm256_set1_pd(v);
}

// e^x for |x| <= MaxExpArgument, within two units in the last place:
// x = n ln 2 + r with |r| <= ln 2 / 2, e^r by its Taylor series to r^13,
// times 2^n built in the exponent bits. Nothing in this range can overflow,
// divide by zero or be invalid, so it raises none of the flags the fault
// checks watch, like the library's exp.
constexpr double MaxExpArgument = 708;

KORVALIS_AVX2 inline __m256d ExpInRange(__m256d x)
{
    const __m256d n = _mm256_round_pd(_mm256_mul_pd(x, _mm256_set1_pd(1.4426950408889634)),
                                      _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    // ln 2 in two parts, the second the error of the first.
    __m256d r = _mm256_fnmadd_pd(n, _mm256_set1_pd(0.6931471805599453), x);
    r = _mm256_fnmadd_pd(n, _mm256_set1_pd(2.3190468138462996e-17), r);

    // e^r = (1 + r) + r^2 (1/2 + r/6) + r^4 q, q the terms from r^4 on
    // divided by r^4, all by Estrin's scheme: the powers of r and the pairs
    // of terms are independent, so the chain of dependent steps is short.
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    const __m256d q01 = _mm256_fmadd_pd(r, Splat(1.0 / 120), Splat(1.0 / 24));
    const __m256d q23 = _mm256_fmadd_pd(r, Splat(1.0 / 5040), Splat(1.0 / 720));
    const __m256d q45 = _mm256_fmadd_pd(r, Splat(1.0 / 362880), Splat(1.0 / 40320));
    const __m256d q67 = _mm256_fmadd_pd(r, Splat(1.0 / 39916800), Splat(1.0 / 3628800));
    const __m256d q89 = _mm256_fmadd_pd(r, Splat(1.0 / 6227020800), Splat(1.0 / 479001600));
    const __m256d q03 = _mm256_fmadd_pd(q23, r2, q01);
    const __m256d q47 = _mm256_fmadd_pd(q67, r2, q45);
    const __m256d q07 = _mm256_fmadd_pd(q47, r4, q03);
    const __m256d q = _mm256_fmadd_pd(q89, _mm256_mul_pd(r4, r4), q07);
    const __m256d low =
        _mm256_fmadd_pd(r2, _mm256_fmadd_pd(r, Splat(1.0 / 6), Splat(1.0 / 2)), _mm256_add_pd(Splat(1.0), r));
    const __m256d er = _mm256_fmadd_pd(r4, q, low);

    // 2^n: n + 1023 in the exponent field. Adding 1.5 * 2^52 puts the integer
    // n into the low bits of the mantissa.
    const __m256d shifter = _mm256_set1_pd(6755399441055744.0);
    const __m256i bits = _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(n, shifter)), _mm256_castpd_si256(shifter));
    const __m256i scale = _mm256_slli_epi64(_mm256_add_epi64(bits, _mm256_set1_epi64x(1023)), 52);
    return _mm256_mul_pd(er, _mm256_castsi256_pd(scale));
}

// Four outputs 1 / (1 + e^(-Alpha * (sum + threshold))), the expression of
// Sigmoid. An argument beyond the vector exp's range (or not a number) sends
// the four to the library's exp, which raises the overflow flag where the
// exponential overflows.
KORVALIS_AVX2 inline __m256d Sigmoid4(__m256d sum, __m256d threshold, __m256d negAlpha)
{
    const __m256d z = _mm256_mul_pd(negAlpha, _mm256_add_pd(sum, threshold));
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), z);
    __m256d e;
    if (_mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(MaxExpArgument), _CMP_LE_OQ)) == 0xF) {
        e = ExpInRange(z);
    } else {
        alignas(32) double lanes[4];
        Store(lanes, z);
        for (double& lane : lanes)
            lane = std::exp(lane);
        e = Load(lanes);
    }
    const __m256d one = _mm256_set1_pd(1.0);
    return _mm256_div_pd(one, _mm256_add_pd(one, e));
}

// All bits set in the first Count lanes (1 to 4), clear in the others.
KORVALIS_AVX2 inline __m256d LaneMask(std::int32_t Count)
{
    const __m256i lanes = _mm256_setr_epi64x(0, 1, 2, 3);
    return _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(Count), lanes));
}

// The pending update of a block (TNetworkLayer) as the forward pass applies
// it: the deltas, the factor of each row and the momentum.
struct TUpdate {
    double* Changes; // the weight changes, laid out as the weights
    const double* Deltas;
    const double* Factors;
    __m256d Momentum;
};

// The weight vector at w after the pending change: the change
// fma(delta, factor, Momentum * change) and the weight are both stored, and
// the new weight is returned for the sum.
KORVALIS_AVX2 inline __m256d Updated(double* w, double* dw, __m256d Delta, __m256d Factor, __m256d Momentum)
{
    const __m256d change = _mm256_fmadd_pd(Delta, Factor, _mm256_mul_pd(Momentum, Load(dw)));
    Store(dw, change);
    const __m256d updated = _mm256_add_pd(Load(w), change);
    Store(w, updated);
    return updated;
}

// Adds row i of a panel of V vectors into acc, the row given its pending
// change first with Update.
template <int V, bool Update>
KORVALIS_AVX2 inline void AddRow(__m256d (&acc)[V], const double* x, std::int32_t i, double* w, const TUpdate& u,
                                 const __m256d (&delta)[V])
{
    constexpr std::size_t stride = 4 * V;
    const __m256d xi = _mm256_broadcast_sd(x + i);
    double* row = w + static_cast<std::size_t>(i) * stride;
    if constexpr (Update) {
        const __m256d factor = _mm256_broadcast_sd(u.Factors + i);
        double* changes = u.Changes + static_cast<std::size_t>(i) * stride;
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            acc[v] = _mm256_fmadd_pd(xi, Updated(row + 4 * v, changes + 4 * v, delta[v], factor, u.Momentum), acc[v]);
    } else {
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            acc[v] = _mm256_fmadd_pd(xi, Load(row + 4 * v), acc[v]);
    }
}

// The weighted sums of a layer of at most 16 neurons (V vectors, one panel,
// its rows in order) from n inputs, kept in registers: P partial sums over
// the rows give the processor P x V independent chains of multiply-adds.
// With Update, each row gets its pending change first.
template <int V, int P, bool Update>
KORVALIS_AVX2 void NarrowSums(const double* x, std::int32_t n, double* w, const TUpdate& u, double* sums)
{
    __m256d acc[P][V], delta[V];
#pragma GCC unroll 16
    for (int v = 0; v < V; ++v) {
#pragma GCC unroll 16
        for (int p = 0; p < P; ++p)
            acc[p][v] = _mm256_setzero_pd();
        delta[v] = Update ? Load(u.Deltas + 4 * v) : _mm256_setzero_pd();
    }
    std::int32_t i = 0;
    for (; i + P <= n; i += P)
#pragma GCC unroll 16
        for (int p = 0; p < P; ++p)
            AddRow<V, Update>(acc[p], x, i + p, w, u, delta);
    for (; i < n; ++i)
        AddRow<V, Update>(acc[0], x, i, w, u, delta);
#pragma GCC unroll 16
    for (int v = 0; v < V; ++v) {
        __m256d sum = acc[0][v];
#pragma GCC unroll 16
        for (int p = 1; p < P; ++p)
            sum = _mm256_add_pd(sum, acc[p][v]);
        Store(sums + 4 * v, sum);
    }
}

// The weighted sums of one panel of a wider layer (TNetworkLayer), C vectors
// of neurons wide, over all rows in order, in registers: each neuron's sum
// adds its inputs in order, as a sum kept in memory row after row would. w
// and the changes in u are the panel's, its rows one after the other; the
// deltas in u and the sums start at its first column. With Update, the
// pending change is applied on the way, its deltas held in registers. The
// update is a copy, so that the compiler knows the stores into the weights
// leave it alone and keeps it in registers.
template <int C, bool Update>
KORVALIS_AVX2 void PanelSums(const double* x, std::int32_t n, double* w, const TUpdate u, double* sums)
{
    __m256d acc[C], delta[C];
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v) {
        acc[v] = _mm256_setzero_pd();
        delta[v] = Update ? Load(u.Deltas + 4 * v) : _mm256_setzero_pd();
    }
    for (std::int32_t i = 0; i < n; ++i)
        AddRow<C, Update>(acc, x, i, w, u, delta);
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v)
        Store(sums + 4 * v, acc[v]);
}

static_assert(TNetworkLayer::PanelWidth == 20, "PanelSums takes a panel of one to five vectors");

// A wider layer's sums, panel by panel: the weights and their changes are
// read in address order, two streams read and two written, which a block too
// large for the core's own cache (784-100-10's first, 1.25 MB of weights and
// changes) streams from the shared cache about a quarter faster than in any
// order that jumps between rows.
template <bool Update>
KORVALIS_AVX2 void WideSums(const double* x, std::int32_t n, TNetworkLayer& upper, const TUpdate& u, double* sums)
{
    for (std::int32_t first = 0; first < upper.Stride; first += TNetworkLayer::PanelWidth) {
        const std::size_t start = upper.PanelStart(first);
        double* w = upper.Weights() + start;
        const TUpdate panel{u.Changes + start, u.Deltas + first, u.Factors, u.Momentum};
        switch (upper.PanelWidthFrom(first) / 4) {
        case 1:
            PanelSums<1, Update>(x, n, w, panel, sums + first);
            break;
        case 2:
            PanelSums<2, Update>(x, n, w, panel, sums + first);
            break;
        case 3:
            PanelSums<3, Update>(x, n, w, panel, sums + first);
            break;
        case 4:
            PanelSums<4, Update>(x, n, w, panel, sums + first);
            break;
        case 5:
            PanelSums<5, Update>(x, n, w, panel, sums + first);
            break;
        }
    }
}

template <bool Update> KORVALIS_AVX2 void LayerSums(const double* x, std::int32_t n, TNetworkLayer& upper, double* sums)
{
    const TUpdate u{upper.WeightChanges(), upper.PendingDeltas(), upper.PendingFactors(),
                    _mm256_set1_pd(upper.PendingMomentum)};
    double* w = upper.Weights();
    switch (upper.Stride) {
    case 4:
        NarrowSums<1, 4, Update>(x, n, w, u, sums);
        break;
    case 8:
        NarrowSums<2, 4, Update>(x, n, w, u, sums);
        break;
    case 12:
        NarrowSums<3, 2, Update>(x, n, w, u, sums);
        break;
    case 16:
        NarrowSums<4, 2, Update>(x, n, w, u, sums);
        break;
    default:
        WideSums<Update>(x, n, upper, u, sums);
    }
}

KORVALIS_AVX2 void Propagate(std::span<TNetworkLayer> Layers, double Alpha)
{
    for (std::size_t k = 1; k < Layers.size(); ++k) {
        const TNetworkLayer& lower = Layers[k - 1];
        TNetworkLayer& upper = Layers[k];
        if (upper.Stride == 0)
            continue;
        double* y = upper.Outputs();
        if (upper.UpdatePending) {
            LayerSums<true>(lower.Outputs(), lower.Size, upper, y);
            upper.UpdatePending = false;
        } else {
            LayerSums<false>(lower.Outputs(), lower.Size, upper, y);
        }
        // The padding lanes of the last vector are set back to 0.
        const double* t = upper.Thresholds();
        const __m256d negAlpha = _mm256_set1_pd(-Alpha);
        const std::int32_t last = upper.Stride - 4;
        for (std::int32_t j = 0; j < last; j += 4)
            Store(y + j, Sigmoid4(Load(y + j), Load(t + j), negAlpha));
        Store(y + last, _mm256_and_pd(Sigmoid4(Load(y + last), Load(t + last), negAlpha), LaneMask(upper.Size - last)));
    }
}

KORVALIS_AVX2 void ApplyUpdates(std::span<TNetworkLayer> Layers)
{
    for (TNetworkLayer& layer : Layers) {
        if (!layer.UpdatePending)
            continue;
        layer.UpdatePending = false;
        const __m256d momentum = _mm256_set1_pd(layer.PendingMomentum);
        for (std::int32_t first = 0; first < layer.Stride; first += TNetworkLayer::PanelWidth) {
            const std::int32_t width = layer.PanelWidthFrom(first);
            double* w = layer.Weights() + layer.PanelStart(first);
            double* dw = layer.WeightChanges() + layer.PanelStart(first);
            const double* deltas = layer.PendingDeltas() + first;
            for (std::int32_t i = 0; i < layer.Rows; ++i) {
                const __m256d factor = _mm256_broadcast_sd(layer.PendingFactors() + i);
                const std::size_t row = static_cast<std::size_t>(i) * width;
                for (std::int32_t j = 0; j < width; j += 4)
                    Updated(w + row + j, dw + row + j, Load(deltas + j), factor, momentum);
            }
        }
    }
}

// Adds each of Count rows' (1 to 4) sums of d[j] * w over one panel, Width
// wide, to acc. The deltas are loaded once for all rows.
template <int Count>
KORVALIS_AVX2 inline void AddErrorSums(const double* w, const double* d, std::int32_t Width, __m256d (&acc)[4])
{
    for (std::int32_t j = 0; j < Width; j += 4) {
        const __m256d dj = Load(d + j);
#pragma GCC unroll 16
        for (int r = 0; r < Count; ++r)
            acc[r] = _mm256_fmadd_pd(dj, Load(w + static_cast<std::size_t>(r) * Width + j), acc[r]);
    }
}

// The errors of Count rows (1 to 4) of a block from row First: each row's
// sum of d[j] * w, panel by panel, written to e as one vector whose lanes
// past Count are 0 (the padding of the layer below). A block of one panel
// goes without the loop over panels, which the small shapes' steps notice.
template <int Count> KORVALIS_AVX2 void ErrorSums(const TNetworkLayer& upper, std::int32_t First, double* e)
{
    __m256d acc[4];
#pragma GCC unroll 16
    for (int r = 0; r < 4; ++r)
        acc[r] = _mm256_setzero_pd();
    const double* w = upper.Weights();
    const double* d = upper.PendingDeltas();
    if (upper.Stride <= TNetworkLayer::PanelWidth) {
        AddErrorSums<Count>(w + static_cast<std::size_t>(First) * upper.Stride, d, upper.Stride, acc);
    } else {
        for (std::int32_t first = 0; first < upper.Stride; first += TNetworkLayer::PanelWidth) {
            const std::int32_t width = upper.PanelWidthFrom(first);
            AddErrorSums<Count>(w + upper.PanelStart(first) + static_cast<std::size_t>(First) * width, d + first, width,
                                acc);
        }
    }
    Store(e + First, LaneSums(acc[0], acc[1], acc[2], acc[3]));
}

// The errors the block passes to the layer below, with its weights as they
// are before this step's change.
KORVALIS_AVX2 void BlockErrors(const TNetworkLayer& upper, std::int32_t n, double* e)
{
    // From the last rows to the first: the forward pass has just read each
    // panel from its first row to its last, so the last rows are still in
    // the cache.
    std::int32_t i = n & ~3;
    switch (n - i) {
    case 1:
        ErrorSums<1>(upper, i, e);
        break;
    case 2:
        ErrorSums<2>(upper, i, e);
        break;
    case 3:
        ErrorSums<3>(upper, i, e);
        break;
    }
    while (i > 0) {
        i -= 4;
        ErrorSums<4>(upper, i, e);
    }
}

// The step leaves each block's weight update pending: the deltas go where the
// forward pass will find them, with -Rate * y for each row below.
KORVALIS_AVX2 void BackPropagate(std::span<TNetworkLayer> Layers, const double* Target, double* e, double*,
                                 const TStepParameters& P)
{
    // Output errors, output minus target; the target has no padding, so its
    // last vector is read only as far as the layer goes.
    const TNetworkLayer& output = Layers.back();
    for (std::int32_t j = 0; j < output.Stride; j += 4) {
        const __m256i lanes = _mm256_castpd_si256(LaneMask(std::min(output.Size - j, 4)));
        Store(e + j, _mm256_sub_pd(Load(output.Outputs() + j), _mm256_maskload_pd(Target + j, lanes)));
    }

    const __m256d alpha = _mm256_set1_pd(P.Alpha);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d rate = _mm256_set1_pd(-P.Rate);
    const __m256d momentum = _mm256_set1_pd(P.Momentum);
    for (std::size_t k = Layers.size() - 1; k > 0; --k) {
        TNetworkLayer& upper = Layers[k];
        const TNetworkLayer& lower = Layers[k - 1];
        const std::int32_t stride = upper.Stride;
        // Deltas: (Alpha * y) * (1 - y) * e, as SigmoidDerivative rounds them.
        const double* y = upper.Outputs();
        double* d = upper.PendingDeltas();
        for (std::int32_t j = 0; j < stride; j += 4) {
            const __m256d yj = Load(y + j);
            const __m256d slope = _mm256_mul_pd(_mm256_mul_pd(alpha, yj), _mm256_sub_pd(one, yj));
            Store(d + j, _mm256_mul_pd(slope, Load(e + j)));
        }
        // The thresholds change in the pass for the first from-neuron, so a
        // block without from-neurons leaves them alone.
        if (lower.Size > 0) {
            double* t = upper.Thresholds();
            double* dt = upper.ThresholdChanges();
            for (std::int32_t j = 0; j < stride; j += 4) {
                const __m256d change = _mm256_fmadd_pd(rate, Load(d + j), _mm256_mul_pd(momentum, Load(dt + j)));
                Store(dt + j, change);
                Store(t + j, _mm256_add_pd(Load(t + j), change));
            }
        }
        // The input layer's errors are never used.
        if (k > 1)
            BlockErrors(upper, lower.Size, e);
        // The factors' room is padded like the outputs below.
        const double* yLower = lower.Outputs();
        double* factors = upper.PendingFactors();
        for (std::int32_t i = 0; i < lower.Stride; i += 4)
            Store(factors + i, _mm256_mul_pd(rate, Load(yLower + i)));
        upper.PendingMomentum = P.Momentum;
        upper.UpdatePending = true;
    }
}

// One fused multiply-add, as Updated computes each change.
double PendingChange(double Delta, double Factor, double MomentumTerm)
{
    return std::fma(Delta, Factor, MomentumTerm);
}

constinit const TComputeKernels Kernels{Propagate, BackPropagate, ApplyUpdates, PendingChange};

} // namespace

constinit const TComputeKernels* const Avx2FmaKernels = &Kernels;

#else

constinit const TComputeKernels* const Avx2FmaKernels = nullptr;

#endif
