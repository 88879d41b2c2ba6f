// SPDX-License-Identifier: MIT
#include "FloatFaults.h"

#include "Errors.h"

#include <cfenv>

namespace {
constexpr int WatchedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void ClearFloatFaults()
{
    // Clearing rewrites the whole floating-point environment, which costs far
    // more than reading the flags; the record loops clear for every value
    // they compute, and almost always nothing is flagged.
    if (std::fetestexcept(WatchedFaults) != 0)
        std::feclearexcept(WatchedFaults);
}

void RaiseFloatFaults()
{
    const int raised = std::fetestexcept(WatchedFaults);
    if (raised == 0)
        return;
    std::feclearexcept(WatchedFaults);
    if (raised & FE_INVALID)
        RaiseError(MsgInvalidFloatOp);
    if (raised & FE_DIVBYZERO)
        RaiseError(MsgFloatDivByZero);
    RaiseError(MsgFloatOverflow);
}
