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

double NormalizeValue(const TFieldInfo& Field, double X)
{
    const TFloatFaultScope faults;
    double n;
    switch (Field.NormType) {
    case ntLinear:
        n = (X - Field.Min) / (Field.Max - Field.Min);
        break;
    case ntSigmoid:
        n = 1 / (1 + std::exp(-Field.Alpha * X));
        break;
    case ntAuto:
        n = 1 / (1 + std::exp(-(X - Field.Mid) / Field.Disp));
        break;
    default:
        n = X;
        break;
    }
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
