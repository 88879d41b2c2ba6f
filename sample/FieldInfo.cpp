// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldInfo.h"

double NormalizeValue(const TFieldInfo& Field, double X)
{
    return Normalize(NormalizationOf(Field), X);
}

double InputValue(const TFieldInfo& Field, double X)
{
    return 2 * NormalizeValue(Field, X) - 1;
}

double DenormalizeValue(const TFieldInfo& Field, double Y)
{
    return Denormalize(NormalizationOf(Field), Y);
}
