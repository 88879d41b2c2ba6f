// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Normalization.h"

#include <cstdint>
#include <string>
#include <vector>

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

// The field's normalisation parameters.
inline TNormalization NormalizationOf(const TFieldInfo& Field)
{
    return {Field.NormType, Field.Min, Field.Max, Field.Alpha, Field.Mid, Field.Disp};
}

// n(x) by the field's kind (Normalize).
double NormalizeValue(const TFieldInfo& Field, double X);

// The same formula without the check (NormalizeUnchecked).
inline double NormalizeValueUnchecked(const TFieldInfo& Field, double X)
{
    return NormalizeUnchecked(NormalizationOf(Field), X);
}

// 2 n(x) - 1, the value put on a network input: n's 0 ... 1 becomes -1 ... 1.
double InputValue(const TFieldInfo& Field, double X);

// The same without the check, for the record loop (see NormalizeUnchecked).
inline double InputValueUnchecked(const TFieldInfo& Field, double X)
{
    return 2 * NormalizeValueUnchecked(Field, X) - 1;
}

// The raw value of a network output Y (Denormalize).
double DenormalizeValue(const TFieldInfo& Field, double Y);
