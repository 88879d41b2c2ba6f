// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

// How a field's raw values are mapped to the 0 ... 1 scale of the network and
// back. The wizard's field descriptors and the embedding library's named
// inputs and outputs hold the same parameters and use these formulas, so that
// a trained network computes the same outside the wizard as inside it.

// Roles of a field; stored as integers in the project file.
inline constexpr std::int32_t ftInput = 0;
inline constexpr std::int32_t ftTarget = 1;
inline constexpr std::int32_t ftUnused = 2;

// Normalisation kinds; stored as integers in the project file. Any other value
// (only a hand-edited project holds one) behaves as ntNone.
inline constexpr std::int32_t ntLinear = 0;
inline constexpr std::int32_t ntSigmoid = 1;
inline constexpr std::int32_t ntAuto = 2;
inline constexpr std::int32_t ntNone = 3;

struct TNormalization {
    std::int32_t NormType = ntLinear;
    double Min = 0;   // ntLinear
    double Max = 0;   // ntLinear
    double Alpha = 0; // steepness of ntSigmoid
    double Mid = 0;   // mean, ntAuto
    double Disp = 0;  // standard deviation, ntAuto
};

// n(x) without the fault check, for loops that normalise many values and read
// the floating-point status once for all of them (reading it stalls the
// processor until every operation before it has finished). Inline, because
// the training run calls it for every value of every record.
inline double NormalizeUnchecked(const TNormalization& N, double X)
{
    switch (N.NormType) {
    case ntLinear:
        return (X - N.Min) / (N.Max - N.Min);
    case ntSigmoid:
        return 1 / (1 + std::exp(-N.Alpha * X));
    case ntAuto:
        return 1 / (1 + std::exp(-(X - N.Mid) / N.Disp));
    default:
        return X;
    }
}

// n(x). A zero range (ntLinear) or a zero deviation (ntAuto) fails with the
// platform's arithmetic message instead of yielding inf or NaN, and so does an
// overflow of the exponential.
double Normalize(const TNormalization& N, double X);

// The raw value of a network output Y. The logistic inverses need 0 < Y < 1;
// Y of 0 fails with "Floating point division by zero", Y of 1 (the logarithm
// of 0) with "Invalid floating point operation".
double Denormalize(const TNormalization& N, double Y);
