// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EpochStats.h"

#include <string>
#include <vector>

// The statistics of finished epochs as comma-separated values, one line per
// epoch (LF ends), for spreadsheets and plotting tools: the learning curve's
// export and the batch tool's log. Errors are written with 17 significant
// digits, so that they read back to the same doubles; the recognised counts
// and the part sizes are whole numbers.

// The line of column names, with its line end.
inline constexpr const char* EpochCsvHeader = "epoch,train_mean_error,train_max_error,train_recognised,train_records,"
                                              "test_mean_error,test_max_error,test_recognised,test_records\n";

// One epoch's line, with its line end.
std::string EpochCsvLine(const TEpochStats& Stats);

// The header and a line for each epoch.
std::string EpochCsvText(const std::vector<TEpochStats>& Epochs);
