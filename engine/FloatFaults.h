// SPDX-License-Identifier: MIT
#pragma once

// C++ does not trap floating-point faults, so the operations that may fail
// clear the status flags first and raise the platform's message afterwards.
// Underflow and inexact results raise nothing.
//
// The record loops look at the flags several times per record, so the look
// is inline: on x86-64 every double is computed in the SSE unit, whose status
// register is read in one instruction (the x87 unit computes only long
// doubles, which no checked code uses), elsewhere through <cfenv>. Only a set
// flag costs a call.

#if defined(__SSE2_MATH__) && (defined(__GNUC__) || defined(__clang__))
#define KORVALIS_FLOAT_STATUS_SSE 1
#else
#include <cfenv>
#endif

namespace FloatFaultsDetail {

#ifdef KORVALIS_FLOAT_STATUS_SSE
// The invalid, division-by-zero and overflow flags of the SSE status register.
inline constexpr unsigned WatchedFaults = 0x01 | 0x04 | 0x08;

inline unsigned RaisedFaults()
{
    unsigned status;
    // As opaque to the compiler as a library call: every result stored before
    // the look is computed before it.
    asm volatile("stmxcsr %0" : "=m"(status) : : "memory");
    return status & WatchedFaults;
}
#else
inline unsigned RaisedFaults()
{
    return static_cast<unsigned>(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}
#endif

void ClearRaisedFaults();
[[noreturn]] void RaiseFaults(unsigned Raised);

} // namespace FloatFaultsDetail

// Clears the invalid, division-by-zero and overflow flags.
inline void ClearFloatFaults()
{
    // Clearing rewrites the floating-point environment, which costs far more
    // than reading it, and almost always nothing is flagged.
    if (FloatFaultsDetail::RaisedFaults() != 0)
        FloatFaultsDetail::ClearRaisedFaults();
}

// Raises "Invalid floating point operation", "Floating point division by zero"
// or "Floating point overflow" when the matching flag is set (checked in that
// order), clearing the flags first. Does nothing when no fault is flagged.
inline void RaiseFloatFaults()
{
    if (const unsigned raised = FloatFaultsDetail::RaisedFaults(); raised != 0)
        FloatFaultsDetail::RaiseFaults(raised);
}

// Clears the flags on construction; Check() raises what was flagged since.
class TFloatFaultScope {
public:
    TFloatFaultScope() { ClearFloatFaults(); }
    void Check() const { RaiseFloatFaults(); }
};
