// SPDX-License-Identifier: MIT
#include "FloatFaults.h"

#include "Errors.h"

#include <cfenv>

namespace FloatFaultsDetail {

namespace {
constexpr int Watched = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

#ifdef KORVALIS_FLOAT_STATUS_SSE
// The SSE status register keeps the flags where <cfenv> names them.
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);
#endif

void ClearRaisedFaults()
{
    std::feclearexcept(Watched);
}

void RaiseFaults(unsigned Raised)
{
    std::feclearexcept(Watched);
    if (Raised & FE_INVALID)
        RaiseError(MsgInvalidFloatOp);
    if (Raised & FE_DIVBYZERO)
        RaiseError(MsgFloatDivByZero);
    RaiseError(MsgFloatOverflow);
}

} // namespace FloatFaultsDetail
