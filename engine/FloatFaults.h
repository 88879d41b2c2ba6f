// SPDX-License-Identifier: MIT
#pragma once

// C++ does not trap floating-point faults, so the operations that may fail
// clear the status flags first and raise the platform's message afterwards.
// Underflow and inexact results raise nothing.

// Clears the invalid, division-by-zero and overflow flags.
void ClearFloatFaults();

// Raises "Invalid floating point operation", "Floating point division by zero"
// or "Floating point overflow" when the matching flag is set (checked in that
// order), clearing the flags first. Does nothing when no fault is flagged.
void RaiseFloatFaults();

// Clears the flags on construction; Check() raises what was flagged since.
class TFloatFaultScope {
public:
    TFloatFaultScope() { ClearFloatFaults(); }
    void Check() const { RaiseFloatFaults(); }
};
