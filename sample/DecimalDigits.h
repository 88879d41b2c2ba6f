// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Powers of ten that a double holds exactly. A mantissa of at most 53 bits
// multiplied or divided by one of them is rounded once, so the result is the
// correctly rounded value of the decimal number (Clinger's fast path): the
// same double that a full decimal conversion gives.
inline constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t LargestExactMantissa = std::uint64_t(1) << 53;

inline constexpr std::uint64_t PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of the 8 bytes of Word as decimal digits, its lowest byte the
// most significant: each byte an ASCII digit or 0 (which counts as a zero).
// Three multiplications instead of eight steps.
inline std::uint64_t EightDigitsValue(std::uint64_t Word)
{
    Word = ((Word & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
    Word = ((Word & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    return ((Word & 0x0000FFFF0000FFFF) * 42949672960001) >> 32;
}

// The value of the first Count (0 to 8) ASCII digits at P, the first one the
// most significant. The 8 bytes at P can be read.
inline std::uint64_t DigitsValue(const unsigned char* P, int Count)
{
    std::uint64_t word;
    std::memcpy(&word, P, sizeof word);
    // The digits to the top; the zero bytes below count as leading zeros.
    return Count == 0 ? 0 : EightDigitsValue(word << (8 * (8 - Count)));
}

// How many of the 8 bytes at P, up to 8, are ASCII digits before the first
// byte that is not one.
inline int LeadingDigits(const unsigned char* P)
{
    std::uint64_t word;
    std::memcpy(&word, P, sizeof word);
    // Digits become 0 to 9; a byte of 10 or more gets its top bit (a carry
    // out of a byte of 128 or more reaches only the bytes after it).
    const std::uint64_t values = word ^ 0x3030303030303030;
    const std::uint64_t others = ((values + 0x7676767676767676) | values) & 0x8080808080808080;
    return std::countr_zero(others) / 8;
}
