// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text to number and back. The decimal separator is always the full stop,
// whatever the locale: nothing here depends on setlocale.

// Real number text: optional blanks around it, an optional sign, digits with an
// optional point (at least one digit), an optional exponent (E or e, optional
// sign, digits). A value beyond the range of a double is not valid; one below
// its smallest magnitude reads as 0.
bool TryStrToFloat(std::string_view text, double& value);
// As TryStrToFloat; fails with "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text);

// Integer text: optional leading blanks, an optional sign, decimal digits, or a
// hexadecimal value after "$", "0x" or "0X"; it must fit 32 bits.
bool TryStrToInt(std::string_view text, std::int32_t& value);
// As TryStrToInt; fails with "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

// General form: rounded to Precision significant digits, no trailing zeros,
// plain notation for decimal exponents -3 ... Precision, else scientific
// (1.2346E8, 1.234E-5). Zero is "0".
std::string FloatToStrGeneral(double value, int Precision);

// Fixed form: rounded to Precision significant digits and at most Decimals
// decimals, written with exactly Decimals decimals (0.50, 12.30); the general
// form when the integer part needs more than Precision digits.
std::string FloatToStrFixed(double value, int Precision, int Decimals = 2);

// Shortest form: the general form with 15 significant digits.
std::string FloatToStr(double value);

// Rounds half to even (the rounding of pixels, bins and slider positions).
std::int32_t RoundHalfEven(double value);
