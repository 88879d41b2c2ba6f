// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <string>
#include <vector>

// korvalis predict PROJECT [NAME=VALUE ...] [--sample FILE] [--csv]: the
// prediction page's calculation for the inputs named on the command line, or
// for every record of a sample (its fields matched to the inputs by name; a
// NAME=VALUE fixes that input for every record). Writes a table of the
// inputs and the outputs in the units of their fields, tab-separated or CSV.
class TPredictCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FProject;
    std::vector<std::string> FValues; // NAME=VALUE
    std::string FSample;
    bool FCsv = false;
};

// One row of the table: the cells joined by tabs, or as CSV (RFC 4180, a
// cell quoted where it holds a comma, a quote or a line break).
std::string TableRow(const std::vector<std::string>& Cells, bool Csv);
