// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define KORVALIS_DIGITS_SSE41
#include <algorithm>
#include <array>
#include <immintrin.h>
#endif

// Powers of ten that a double holds exactly. A mantissa of at most 53 bits
// multiplied or divided by one of them is rounded once, so the result is the
// correctly rounded value of the decimal number (Clinger's fast path): the
// same double that a full decimal conversion gives.
inline constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t LargestExactMantissa = std::uint64_t(1) << 53;

// The value of the 8 bytes of Word as decimal digits, its lowest byte the
// most significant: each byte an ASCII digit or 0 (which counts as a zero).
// Three multiplications instead of eight steps.
inline std::uint64_t EightDigitsValue(std::uint64_t Word)
{
    Word = ((Word & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
    Word = ((Word & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    return ((Word & 0x0000FFFF0000FFFF) * 42949672960001) >> 32;
}

// The number of Whole (1 to 7) digits before a point and Fraction (0 to 8)
// after it at Start (the point itself not looked at) times 10^8, as an
// integer: the whole part and the fraction as eight digits each. Below 10^15,
// so a double holds it exactly. The 8 bytes at Start and the 8 after the
// point can be read.
inline std::uint64_t DigitsTimes1e8(const unsigned char* Start, int Whole, int Fraction)
{
    std::uint64_t whole, fraction;
    std::memcpy(&whole, Start, sizeof whole);
    std::memcpy(&fraction, Start + Whole + 1, sizeof fraction);
    // The whole part's digits to the top, the zero bytes below them counting
    // as leading zeros; the fraction's digits kept, the bytes after them zero.
    const std::uint64_t fractionBytes = Fraction == 0 ? 0 : ~std::uint64_t(0) >> (64 - 8 * Fraction);
    return EightDigitsValue(whole << (64 - 8 * Whole)) * 100000000 + EightDigitsValue(fraction & fractionBytes);
}

#if defined(__SSE2__)
// The bytes of Bytes that are ASCII digits, each all ones.
inline __m128i DigitBytes(__m128i Bytes)
{
    const __m128i values = _mm_sub_epi8(Bytes, _mm_set1_epi8('0'));
    return _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
}
#endif

// Bits of the 16 bytes at P that are ASCII digits, bit k for byte k.
inline unsigned DigitBits(const unsigned char* P)
{
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(DigitBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P)))));
#else
    unsigned bits = 0;
    for (int k = 0; k < 16; ++k)
        bits |= unsigned(static_cast<unsigned char>(P[k] - '0') < 10) << k;
    return bits;
#endif
}

#if defined(KORVALIS_DIGITS_SSE41)

// For Whole (0 to 7) digits before a point and Fraction (0 to 8) after it,
// the byte shuffle that takes their 16 bytes to 16 digits: the whole part
// right-aligned in the first eight, the fraction left-aligned in the last
// eight, zeros elsewhere.
struct TDigitsShuffle {
    alignas(16) std::int8_t Bytes[16];
};
inline constexpr auto DigitsShuffles = [] {
    std::array<std::array<TDigitsShuffle, 9>, 8> table{};
    for (int whole = 0; whole < 8; ++whole)
        for (int fraction = 0; fraction <= 8; ++fraction) {
            std::int8_t* bytes = table[whole][fraction].Bytes;
            std::fill(bytes, bytes + 16, std::int8_t(-128)); // a zero
            for (int j = 0; j < whole; ++j)
                bytes[8 - whole + j] = static_cast<std::int8_t>(j);
            for (int j = 0; j < fraction; ++j)
                bytes[8 + j] = static_cast<std::int8_t>(whole + 1 + j);
        }
    return table;
}();

// DigitsTimes1e8 on a processor with SSSE3 and SSE4.1: the 16 bytes at Start
// (which can be read) shuffled to the number's digits at once, then pairs,
// groups of four and the two eight-digit halves each by one multiply-add of
// all lanes.
[[gnu::target("sse4.1")]] inline std::uint64_t DigitsTimes1e8Sse41(const unsigned char* Start, int Whole, int Fraction)
{
    const __m128i values = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Start)), _mm_set1_epi8('0'));
    const __m128i digits = _mm_shuffle_epi8(
        values, _mm_load_si128(reinterpret_cast<const __m128i*>(DigitsShuffles[Whole][Fraction].Bytes)));
    const __m128i pairs = _mm_maddubs_epi16(digits, _mm_set1_epi16(1 << 8 | 10));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(1 << 16 | 100));
    // The whole part in the low 32 bits, the fraction in the next.
    const __m128i halves = _mm_madd_epi16(_mm_packus_epi32(fours, fours), _mm_set1_epi32(1 << 16 | 10000));
    const __m128i mantissa =
        _mm_add_epi64(_mm_mul_epu32(halves, _mm_set1_epi64x(100000000)), _mm_srli_epi64(halves, 32));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(mantissa));
}

#endif

// Whether the processor has SSSE3 and SSE4.1, which DigitsTimes1e8Sse41 needs
// (false where the program is built without it).
inline bool ProcessorSupportsSse41()
{
#if defined(KORVALIS_DIGITS_SSE41)
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1");
#else
    return false;
#endif
}
