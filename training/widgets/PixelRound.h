// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rounds half to even, as RoundHalfEven does, for values well inside the
// range of int (|Value| < 2^51) and without a library call: adding 1.5 * 2^52
// leaves no fraction bits, so the processor rounds the sum in its default
// mode, and taking the constant away again is exact. The histogram rounds one
// error per record this way and the point panel two coordinates per point.
inline int RoundHalfEvenSmall(double Value)
{
    constexpr double Shift = 6755399441055744.0; // 1.5 * 2^52
    return static_cast<int>((Value + Shift) - Shift);
}
