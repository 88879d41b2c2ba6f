// SPDX-License-Identifier: MIT
#include "Normalization.h"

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

double Normalize(const TNormalization& N, double X)
{
    const TFloatFaultScope faults;
    const double n = NormalizeUnchecked(N, X);
    faults.Check();
    return n;
}

double Denormalize(const TNormalization& N, double Y)
{
    const TFloatFaultScope faults;
    double x;
    switch (N.NormType) {
    case ntLinear:
        x = N.Min + (N.Max - N.Min) * Y;
        break;
    case ntSigmoid: {
        const double odds = 1 / Y - 1;
        faults.Check();
        x = -Ln(odds) / N.Alpha;
        break;
    }
    case ntAuto: {
        const double odds = 1 / Y - 1;
        faults.Check();
        x = -Ln(odds) * N.Disp + N.Mid;
        break;
    }
    default:
        x = Y;
        break;
    }
    faults.Check();
    return x;
}
