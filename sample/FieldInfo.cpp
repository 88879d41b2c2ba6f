// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldInfo.h"

#include "FloatFaults.h"

double NormalizeValue(const TFieldInfo& Field, double X)
{
    return Normalize(NormalizationOf(Field), X);
}

double InputValue(const TFieldInfo& Field, double X)
{
    const TFloatFaultScope faults;
    const double v = InputValueUnchecked(Field, X);
    faults.Check();
    return v;
}

double DenormalizeValue(const TFieldInfo& Field, double Y)
{
    return Denormalize(NormalizationOf(Field), Y);
}
