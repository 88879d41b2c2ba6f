// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <cstdint>
#include <functional>
#include <optional>

// Sizes FIndex to FRecordCount and fills it with a fresh random permutation
// drawn from the program's generator: for k from FRecordCount - 1 down to 0,
// r := Random(k + 1) and FIndex[k] := the r-th (from 0) of the record numbers
// not yet taken, in ascending order. Exactly FRecordCount draws are made.
void BuildRecordIndex(TSample& Sample);

// After the record at FIndex[FIndexPos] has been fed: FIndexPos moves on by
// one and wraps to 0 at FRecordCount.
inline void StepRecordIndex(TSample& Sample)
{
    if (++Sample.FIndexPos == Sample.FRecordCount)
        Sample.FIndexPos = 0;
}

// Restores an index stored with a project. StoredEntry gives the record stored
// for a position, or nothing when the entry is missing or unreadable; such a
// position keeps its own number. When the result is no permutation of
// 0 ... FRecordCount - 1 (a stored record lies outside that range because the
// sample has lost records since, or a record stands twice because the file was
// edited) the stored index cannot be used: FIndex keeps the one drawn when the
// sample was opened and the result is false.
bool RestoreRecordIndex(TSample& Sample,
                        const std::function<std::optional<std::int32_t>(std::int32_t Position)>& StoredEntry);
