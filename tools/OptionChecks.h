// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

struct TSpinValue;

// Checks of option values by the program's own conversions, with their
// messages: a full stop as the decimal point, whatever the locale.

// Decimal digits only, of a number that fits 64 bits: a seed (the number
// parser would take -1, or a larger number, for the largest seed).
CLI::Validator Digits();

// A whole number from 1 to the largest 32-bit one.
CLI::Validator PositiveWholeNumber();

// A real number, as the wizard's boxes convert it.
CLI::Validator RealNumber();
// The part after the last "=" of NAME=VALUE is a real number.
CLI::Validator AssignedRealNumber();

// The value of Spin for Text given to Option: the integer Text spells, within
// the field's range; an EUsageError otherwise (the field itself would take
// its minimum, or the nearest limit, without a word).
std::int32_t SpinValueOf(const TSpinValue& Spin, const std::string& Option, const std::string& Text);

// A project is written only into a file named .krv, so that a mistyped
// command line cannot overwrite a sample; an EUsageError names Option.
void RequireProjectName(const std::string& Option, const std::string& FileName);
