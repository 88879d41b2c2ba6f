// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <string>

// korvalis report PROJECT: loads the project as the wizard does, moves to the
// report page (Next applies the pages before it, Prev passes back over the
// later ones) and writes the report the page shows, line by line.
class TReportCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FProject;
};
