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

// Adds row i of V vectors into acc, the row given its pending change first
// with Update.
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

// The weighted sums of a layer of at most 16 neurons (V vectors) from n
// inputs, kept in registers: P partial sums over the rows give the processor
// P x V independent chains of multiply-adds. With Update, each row gets its
// pending change first.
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

// The weighted sums of C vectors of neurons of a wider layer, starting at
// column j, over all rows in order, in registers: each neuron's sum adds its
// inputs in order, as a sum kept in memory row after row would. With Update,
// the pending change of these columns is applied on the way, its deltas held
// in registers.
template <int C, bool Update>
KORVALIS_AVX2 void ColumnSums(const double* x, std::int32_t n, double* w, std::int32_t Stride, const TUpdate& u,
                              std::int32_t j, double* sums)
{
    __m256d acc[C], delta[C];
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v) {
        acc[v] = _mm256_setzero_pd();
        if constexpr (Update)
            delta[v] = Load(u.Deltas + j + 4 * v);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const __m256d xi = _mm256_broadcast_sd(x + i);
        const std::size_t at = static_cast<std::size_t>(i) * Stride + j;
        if constexpr (Update) {
            const __m256d factor = _mm256_broadcast_sd(u.Factors + i);
#pragma GCC unroll 16
            for (int v = 0; v < C; ++v)
                acc[v] = _mm256_fmadd_pd(
                    xi, Updated(w + at + 4 * v, u.Changes + at + 4 * v, delta[v], factor, u.Momentum), acc[v]);
        } else {
#pragma GCC unroll 16
            for (int v = 0; v < C; ++v)
                acc[v] = _mm256_fmadd_pd(xi, Load(w + at + 4 * v), acc[v]);
        }
    }
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v)
        Store(sums + j + 4 * v, acc[v]);
}

// The weight vector at offset k, with its pending change applied when Update is set.
template <bool Update>
KORVALIS_AVX2 inline __m256d WeightAt(double* w, const TUpdate& u, std::size_t k, __m256d Delta, __m256d Factor)
{
    if constexpr (Update)
        return Updated(w + k, u.Changes + k, Delta, Factor, u.Momentum);
    else
        return Load(w + k);
}

// Adds rows First to Last (excluded) into the sums of C vectors of neurons
// of a wider layer, starting at column j, the sums held in registers over
// those rows, as ColumnSums does over all rows.
template <int C, bool Update>
KORVALIS_AVX2 void AddBandColumns(const double* x, std::int32_t First, std::int32_t Last, double* w,
                                  std::int32_t Stride, const TUpdate& u, std::int32_t j, double* sums)
{
    // A copy, so that the compiler knows the stores into the weights leave
    // it alone and keeps it in registers.
    const TUpdate update = u;
    __m256d acc[C], delta[C];
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v) {
        acc[v] = Load(sums + j + 4 * v);
        delta[v] = Update ? Load(update.Deltas + j + 4 * v) : _mm256_setzero_pd();
    }
    for (std::int32_t i = First; i < Last; ++i) {
        const __m256d xi = _mm256_broadcast_sd(x + i);
        const __m256d factor = Update ? _mm256_broadcast_sd(update.Factors + i) : _mm256_setzero_pd();
        const std::size_t at = static_cast<std::size_t>(i) * Stride + j;
#pragma GCC unroll 16
        for (int v = 0; v < C; ++v)
            acc[v] = _mm256_fmadd_pd(xi, WeightAt<Update>(w, update, at + 4 * v, delta[v], factor), acc[v]);
    }
#pragma GCC unroll 16
    for (int v = 0; v < C; ++v)
        Store(sums + j + 4 * v, acc[v]);
}

// The last columns of a band from j, fewer than C + 1 vectors.
template <int C, bool Update>
KORVALIS_AVX2 void AddBandLastColumns(const double* x, std::int32_t First, std::int32_t Last, double* w,
                                      std::int32_t Stride, const TUpdate& u, std::int32_t j, double* sums)
{
    if constexpr (C > 0) {
        if ((Stride - j) / 4 == C)
            AddBandColumns<C, Update>(x, First, Last, w, Stride, u, j, sums);
        else
            AddBandLastColumns<C - 1, Update>(x, First, Last, w, Stride, u, j, sums);
    }
}

// The rows a block streamed through the caches is read in at a time, and
// the vectors of columns read at a time over each band's rows.
constexpr std::int32_t BandRows = 64;
constexpr int BandVectors = 5;

// The weighted sums of a wider layer band after band of rows, each band
// twenty columns at a time, into sums in memory: each sum is read and
// written once per band of rows, and each neuron's sum still adds its
// inputs in order. With Update, each row gets its pending
// change first. Kept out of line: inlined, it moved the loops of the small
// layers and made 10-5-1's step 2-3 % slower.
template <bool Update>
__attribute__((noinline)) KORVALIS_AVX2 void BandSums(const double* x, std::int32_t n, double* w, std::int32_t Stride,
                                                      const TUpdate& u, double* sums)
{
    for (std::int32_t j = 0; j < Stride; j += 4)
        Store(sums + j, _mm256_setzero_pd());
    for (std::int32_t first = 0; first < n; first += BandRows) {
        const std::int32_t last = std::min(n, first + BandRows);
        std::int32_t j = 0;
        for (; j + 4 * BandVectors <= Stride; j += 4 * BandVectors)
            AddBandColumns<BandVectors, Update>(x, first, last, w, Stride, u, j, sums);
        AddBandLastColumns<BandVectors - 1, Update>(x, first, last, w, Stride, u, j, sums);
    }
}

// A block whose weights and changes together exceed this does not stay in
// a core's own (L2) cache between steps, so every step streams it from the
// cache the cores share; there, reading it in bands of rows takes less time
// than sixteen columns at a time over all rows (measured on a
// first-generation EPYC, whose cores have 512 KB of their own: 784-100-10's
// first block of 1.25 MB 5-10 % faster four rows at a time in address order
// and another 8 % faster in bands, 100-200-10's of 320 KB 2-10 % slower in
// address order).
constexpr std::size_t CachedBlockBytes = 512 * 1024;

// A wider layer's sums, sixteen columns at a time, or in bands of rows when
// the block is too large for the core's cache.
template <bool Update>
KORVALIS_AVX2 void WideSums(const double* x, std::int32_t n, double* w, std::int32_t Stride, const TUpdate& u,
                            double* sums)
{
    if (2 * sizeof(double) * static_cast<std::size_t>(n) * Stride > CachedBlockBytes) {
        BandSums<Update>(x, n, w, Stride, u, sums);
        return;
    }
    std::int32_t j = 0;
    for (; j + 16 <= Stride; j += 16)
        ColumnSums<4, Update>(x, n, w, Stride, u, j, sums);
    switch ((Stride - j) / 4) {
    case 1:
        ColumnSums<1, Update>(x, n, w, Stride, u, j, sums);
        break;
    case 2:
        ColumnSums<2, Update>(x, n, w, Stride, u, j, sums);
        break;
    case 3:
        ColumnSums<3, Update>(x, n, w, Stride, u, j, sums);
        break;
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
        WideSums<Update>(x, n, w, upper.Stride, u, sums);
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
        double* w = layer.Weights();
        double* dw = layer.WeightChanges();
        for (std::int32_t i = 0; i < layer.Rows; ++i) {
            const __m256d factor = _mm256_broadcast_sd(layer.PendingFactors() + i);
            const std::size_t row = static_cast<std::size_t>(i) * layer.Stride;
            for (std::int32_t j = 0; j < layer.Stride; j += 4)
                Updated(w + row + j, dw + row + j, Load(layer.PendingDeltas() + j), factor, momentum);
        }
    }
}

// The errors of Count rows (1 to 4) of a block: each row's sum of d[j] * w,
// written to e as one vector whose lanes past Count are 0 (the padding of the
// layer below). The deltas are loaded once for all rows.
template <int Count> KORVALIS_AVX2 void ErrorSums(const double* w, const double* d, std::int32_t Stride, double* e)
{
    __m256d acc[4];
    const double* wr[Count];
#pragma GCC unroll 16
    for (int r = 0; r < 4; ++r)
        acc[r] = _mm256_setzero_pd();
#pragma GCC unroll 16
    for (int r = 0; r < Count; ++r)
        wr[r] = w + static_cast<std::size_t>(r) * Stride;
    for (std::int32_t j = 0; j < Stride; j += 4) {
        const __m256d dj = Load(d + j);
#pragma GCC unroll 16
        for (int r = 0; r < Count; ++r)
            acc[r] = _mm256_fmadd_pd(dj, Load(wr[r] + j), acc[r]);
    }
    Store(e, LaneSums(acc[0], acc[1], acc[2], acc[3]));
}

// The errors the block passes to the layer below, with its weights as they
// are before this step's change.
KORVALIS_AVX2 void BlockErrors(const TNetworkLayer& upper, std::int32_t n, double* e)
{
    const std::int32_t stride = upper.Stride;
    const double* w = upper.Weights();
    const double* d = upper.PendingDeltas();
    // From the last rows to the first: the forward pass has just read the
    // block from the first row to the last, so the last rows are still in the
    // cache.
    std::int32_t i = n & ~3;
    const double* tail = w + static_cast<std::size_t>(i) * stride;
    switch (n - i) {
    case 1:
        ErrorSums<1>(tail, d, stride, e + i);
        break;
    case 2:
        ErrorSums<2>(tail, d, stride, e + i);
        break;
    case 3:
        ErrorSums<3>(tail, d, stride, e + i);
        break;
    }
    while (i > 0) {
        i -= 4;
        ErrorSums<4>(w + static_cast<std::size_t>(i) * stride, d, stride, e + i);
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

constinit const TComputeKernels Kernels{Propagate, BackPropagate, ApplyUpdates};

} // namespace

constinit const TComputeKernels* const Avx2FmaKernels = &Kernels;

#else

constinit const TComputeKernels* const Avx2FmaKernels = nullptr;

#endif
