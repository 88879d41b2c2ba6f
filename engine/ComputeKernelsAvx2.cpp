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

// The weighted sums of a layer of at most 16 neurons (V vectors) from n
// inputs, kept in registers: P partial sums over the rows give the processor
// P x V independent chains of multiply-adds.
template <int V, int P> KORVALIS_AVX2 void NarrowSums(const double* x, std::int32_t n, const double* w, double* sums)
{
    constexpr std::size_t stride = 4 * V;
    __m256d acc[P][V];
#pragma GCC unroll 16
    for (int p = 0; p < P; ++p)
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            acc[p][v] = _mm256_setzero_pd();
    std::int32_t i = 0;
    for (; i + P <= n; i += P)
#pragma GCC unroll 16
        for (int p = 0; p < P; ++p) {
            const __m256d xi = _mm256_broadcast_sd(x + i + p);
            const double* row = w + static_cast<std::size_t>(i + p) * stride;
#pragma GCC unroll 16
            for (int v = 0; v < V; ++v)
                acc[p][v] = _mm256_fmadd_pd(xi, Load(row + 4 * v), acc[p][v]);
        }
    for (; i < n; ++i) {
        const __m256d xi = _mm256_broadcast_sd(x + i);
        const double* row = w + static_cast<std::size_t>(i) * stride;
#pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            acc[0][v] = _mm256_fmadd_pd(xi, Load(row + 4 * v), acc[0][v]);
    }
#pragma GCC unroll 16
    for (int v = 0; v < V; ++v) {
        __m256d sum = acc[0][v];
#pragma GCC unroll 16
        for (int p = 1; p < P; ++p)
            sum = _mm256_add_pd(sum, acc[p][v]);
        Store(sums + 4 * v, sum);
    }
}

// The weighted sums of a wider layer, row after row (four at a time) into
// sums in memory: the weights stream through the cache once, in order, and
// each neuron's sum still adds its inputs in order.
KORVALIS_AVX2 void WideSums(const double* x, std::int32_t n, const double* w, std::int32_t Stride, double* sums)
{
    for (std::int32_t j = 0; j < Stride; j += 4)
        Store(sums + j, _mm256_setzero_pd());
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d x0 = _mm256_broadcast_sd(x + i), x1 = _mm256_broadcast_sd(x + i + 1);
        const __m256d x2 = _mm256_broadcast_sd(x + i + 2), x3 = _mm256_broadcast_sd(x + i + 3);
        const double* w0 = w + static_cast<std::size_t>(i) * Stride;
        const double* w1 = w0 + Stride;
        const double* w2 = w1 + Stride;
        const double* w3 = w2 + Stride;
        for (std::int32_t j = 0; j < Stride; j += 4) {
            __m256d s = _mm256_fmadd_pd(x0, Load(w0 + j), Load(sums + j));
            s = _mm256_fmadd_pd(x1, Load(w1 + j), s);
            s = _mm256_fmadd_pd(x2, Load(w2 + j), s);
            Store(sums + j, _mm256_fmadd_pd(x3, Load(w3 + j), s));
        }
    }
    for (; i < n; ++i) {
        const __m256d xi = _mm256_broadcast_sd(x + i);
        const double* row = w + static_cast<std::size_t>(i) * Stride;
        for (std::int32_t j = 0; j < Stride; j += 4)
            Store(sums + j, _mm256_fmadd_pd(xi, Load(row + j), Load(sums + j)));
    }
}

KORVALIS_AVX2 void Propagate(std::span<TNetworkLayer> Layers, double Alpha)
{
    for (std::size_t k = 1; k < Layers.size(); ++k) {
        const TNetworkLayer& lower = Layers[k - 1];
        TNetworkLayer& upper = Layers[k];
        const double* x = lower.Outputs();
        const std::int32_t n = lower.Size;
        const double* w = upper.Weights();
        double* y = upper.Outputs();
        switch (upper.Stride) {
        case 0:
            continue;
        case 4:
            NarrowSums<1, 4>(x, n, w, y);
            break;
        case 8:
            NarrowSums<2, 4>(x, n, w, y);
            break;
        case 12:
            NarrowSums<3, 2>(x, n, w, y);
            break;
        case 16:
            NarrowSums<4, 2>(x, n, w, y);
            break;
        default:
            WideSums(x, n, w, upper.Stride, y);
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

// The training step's pass over Count rows (1 to 4) of a block: each weight's
// change -Rate * y[i] * d[j] + Momentum * dw and, when SumErrors is set, each
// row's error sum of d[j] * w with the weights as they were, written to e as
// one vector whose lanes past Count are 0 (the padding of the layer below).
// The deltas are loaded once for all rows.
template <int Count, bool SumErrors>
KORVALIS_AVX2 void BackRows(double* w, double* dw, const double* d, std::int32_t Stride, const double* y, double* e,
                            double Rate, __m256d Momentum)
{
    __m256d g[Count], acc[4];
    double* wr[Count];
    double* dwr[Count];
#pragma GCC unroll 16
    for (int r = 0; r < 4; ++r)
        acc[r] = _mm256_setzero_pd();
#pragma GCC unroll 16
    for (int r = 0; r < Count; ++r) {
        g[r] = _mm256_set1_pd(-Rate * y[r]);
        wr[r] = w + static_cast<std::size_t>(r) * Stride;
        dwr[r] = dw + static_cast<std::size_t>(r) * Stride;
    }
    for (std::int32_t j = 0; j < Stride; j += 4) {
        const __m256d dj = Load(d + j);
#pragma GCC unroll 16
        for (int r = 0; r < Count; ++r) {
            const __m256d wj = Load(wr[r] + j);
            if constexpr (SumErrors)
                acc[r] = _mm256_fmadd_pd(dj, wj, acc[r]);
            const __m256d change = _mm256_fmadd_pd(dj, g[r], _mm256_mul_pd(Momentum, Load(dwr[r] + j)));
            Store(dwr[r] + j, change);
            Store(wr[r] + j, _mm256_add_pd(wj, change));
        }
    }
    if constexpr (SumErrors)
        Store(e, LaneSums(acc[0], acc[1], acc[2], acc[3]));
}

template <bool SumErrors>
KORVALIS_AVX2 void BackBlock(TNetworkLayer& upper, const TNetworkLayer& lower, const double* d, double* e,
                             const TStepParameters& P)
{
    const std::int32_t n = lower.Size;
    const std::int32_t stride = upper.Stride;
    const double* y = lower.Outputs();
    double* w = upper.Weights();
    double* dw = upper.WeightChanges();
    const __m256d momentum = _mm256_set1_pd(P.Momentum);
    // From the last rows to the first: the forward pass has just read the
    // block from the first row to the last, so the last rows are still in the
    // cache, and the first rows, read last here, are where the next forward
    // pass begins. Each row's result does not depend on the order.
    std::int32_t i = n & ~3;
    const std::size_t row = static_cast<std::size_t>(i) * stride;
    switch (n - i) {
    case 1:
        BackRows<1, SumErrors>(w + row, dw + row, d, stride, y + i, e + i, P.Rate, momentum);
        break;
    case 2:
        BackRows<2, SumErrors>(w + row, dw + row, d, stride, y + i, e + i, P.Rate, momentum);
        break;
    case 3:
        BackRows<3, SumErrors>(w + row, dw + row, d, stride, y + i, e + i, P.Rate, momentum);
        break;
    }
    while (i > 0) {
        i -= 4;
        const std::size_t row = static_cast<std::size_t>(i) * stride;
        BackRows<4, SumErrors>(w + row, dw + row, d, stride, y + i, e + i, P.Rate, momentum);
    }
}

KORVALIS_AVX2 void BackPropagate(std::span<TNetworkLayer> Layers, const double* Target, double* e, double* d,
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
        // The input layer's errors are never used: the block above it skips
        // the sums.
        if (k > 1)
            BackBlock<true>(upper, lower, d, e, P);
        else
            BackBlock<false>(upper, lower, d, e, P);
    }
}

constinit const TComputeKernels Kernels{Propagate, BackPropagate};

} // namespace

constinit const TComputeKernels* const Avx2FmaKernels = &Kernels;

#else

constinit const TComputeKernels* const Avx2FmaKernels = nullptr;

#endif
