// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// One column of the sample. Plain data: the readers, the field page and the
// project loader read and write the members by name.
struct TFieldInfo {
    std::string Name;                 // UTF-8
    std::int32_t TableFieldIndex = 0; // column of the source table; 0 for other samples
    std::int32_t FieldType = 0;
    double Max = 0;  // MAX of ntLinear, user-editable
    double Min = 0;  // MIN of ntLinear, user-editable
    double Mid = 0;  // mean of Values
    double Disp = 0; // sample standard deviation of Values
    double DataMax = 0;
    double DataMin = 0;
    std::int32_t NormType = 0;
    double Alpha = 0;             // steepness of ntSigmoid, user-editable
    std::int32_t NeuronIndex = 0; // network input (ftInput) or output (ftTarget)
    std::vector<double> Values;   // one per record, in record order
};

// n(x) by the field's kind. A zero range (ntLinear) or a zero deviation (ntAuto)
// fails with the platform's arithmetic message instead of yielding inf or NaN.
double NormalizeValue(const TFieldInfo& Field, double X);

// The same formula without the check, for loops that normalise many values
// and read the floating-point status once for all of them (reading it stalls
// the processor until every operation before it has finished).
double NormalizeValueUnchecked(const TFieldInfo& Field, double X);

// 2 n(x) - 1, the value put on a network input.
double InputValue(const TFieldInfo& Field, double X);

// The raw value of a network output Y. The logistic inverses need 0 < Y < 1;
// Y of 0 fails with "Floating point division by zero", Y of 1 (the logarithm
// of 0) with "Invalid floating point operation".
double DenormalizeValue(const TFieldInfo& Field, double Y);
