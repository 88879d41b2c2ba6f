// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Translation.h"

#include "Sample.h"

#include <string>

inline constexpr const char* MsgStatusIndexing = TrNoop("OpenSample", "Индексация данных");

// Reads the sample file FileName by its extension (.txt, .csv, .dbf, .db, in
// any letter case), makes every field an input with linear normalisation over
// its own range, computes each field's statistics, draws a new record index
// and puts the result in Sample, to be fed from position 0. Progress shows the
// status texts of the long steps.
//
// Fails with the readers' messages, for a sample without records and for an
// extension without a reader, and with MsgOutOfMemory when the sample does not
// fit in memory; Sample is then left as it was.
void OpenSample(TSample& Sample, const std::string& FileName, TSampleProgress& Progress);

// Gives every field of a freshly read sample its defaults and statistics:
// field i is input i with linear normalisation over its data range, Alpha 1,
// Mid the mean (a running sum of value / N in record order), Disp the sample
// standard deviation (0 for a single record). The sample has records.
void SetFieldDefaults(TSample& Sample);
