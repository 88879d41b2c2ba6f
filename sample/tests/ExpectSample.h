// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"

#include <string>
#include <vector>

// The sample holds exactly these fields, in this order, with these records
// (each one value per field), the values compared exactly. A difference in the
// counts is a fatal failure; callers that go on wrap the call in
// ASSERT_NO_FATAL_FAILURE.
void ExpectSample(const TSample& Sample, const std::vector<std::string>& Names,
                  const std::vector<std::vector<double>>& Records);
