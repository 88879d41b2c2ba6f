// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <string>

// What the window's status bar keeps showing of the open sample: its records
// and the lines of numbers its reader passed over, as
// "записей: 200, пропущено строк: 1".
std::string SampleSummaryText(const TSample& Sample);

// The tooltip of that summary: the numbers of the first skipped lines,
// "Пропущены строки: 3, 7, 12", with "…" when there are more; empty when no
// line was skipped.
std::string SkippedLinesText(const TSample& Sample);
