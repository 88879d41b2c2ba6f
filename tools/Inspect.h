// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"
#include "Sample.h"

#include <ostream>
#include <string>

// The record count, the lines of numbers the reader passed over (when there
// are any: their count and the first line numbers), then one tab-separated line per field: name, smallest and
// largest value, mean and standard deviation, in the shortest number form.
std::string FormatInspectText(const TSample& Sample);

// The same as one JSON object:
// {"records": N, "skipped_lines": K, "first_skipped_lines": [line, ...],
//  "fields": [{"name", "min", "max", "mean", "sd"}, ...]}.
std::string FormatInspectJson(const TSample& Sample);

// korvalis inspect FILE [--json]: opens FILE exactly as the wizard's sample
// page does and writes what it read.
class TInspectCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FFileName;
    bool FJson = false;
};
