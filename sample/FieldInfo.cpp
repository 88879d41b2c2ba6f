// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldInfo.h"

#include "Errors.h"
#include "FloatFaults.h"

#include <cmath>

namespace {

// The platform treats the logarithm of 0 as an invalid operation, where C only
// flags a division by zero and returns -inf.
double Ln(double X)
{
    if (X == 0)
        RaiseError(MsgInvalidFloatOp);
    return std::log(X);
}

} // namespace

double NormalizeValueUnchecked(const TFieldInfo& Field, double X)
{
    switch (Field.NormType) {
    case ntLinear:
        return (X - Field.Min) / (Field.Max - Field.Min);
    case ntSigmoid:
        return 1 / (1 + std::exp(-Field.Alpha * X));
    case ntAuto:
        return 1 / (1 + std::exp(-(X - Field.Mid) / Field.Disp));
    default:
        return X;
    }
}

double NormalizeValue(const TFieldInfo& Field, double X)
{
    const TFloatFaultScope faults;
    const double n = NormalizeValueUnchecked(Field, X);
    faults.Check();
    return n;
}

double InputValue(const TFieldInfo& Field, double X)
{
    return 2 * NormalizeValue(Field, X) - 1;
}

double DenormalizeValue(const TFieldInfo& Field, double Y)
{
    const TFloatFaultScope faults;
    double x;
    switch (Field.NormType) {
    case ntLinear:
        x = Field.Min + (Field.Max - Field.Min) * Y;
        break;
    case ntSigmoid: {
        const double odds = 1 / Y - 1;
        faults.Check();
        x = -Ln(odds) / Field.Alpha;
        break;
    }
    case ntAuto: {
        const double odds = 1 / Y - 1;
        faults.Check();
        x = -Ln(odds) * Field.Disp + Field.Mid;
        break;
    }
    default:
        x = Y;
        break;
    }
    faults.Check();
    return x;
}
