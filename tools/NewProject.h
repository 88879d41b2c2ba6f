// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"
#include "StopCriteria.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// korvalis new SAMPLE -o PROJECT --target NAME ...: walks the wizard's pages
// 0 to 3 with the settings of the command line, each applied by Next as the
// user's Next applies it, and saves the project on the report page. What the
// command line leaves out keeps the wizard's default.
class TNewCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FSample;
    std::string FProject;
    std::vector<std::string> FTargets;
    std::vector<std::string> FUnused;
    std::vector<std::string> FNorms; // NAME=KIND
    std::vector<std::string> FMins;  // NAME=VALUE
    std::vector<std::string> FMaxes;
    std::string FHidden;
    std::optional<std::string> FAlpha;
    std::optional<std::string> FShare;
    std::optional<std::string> FRate;
    std::optional<std::string> FMomentum;
    std::optional<std::string> FIdentErr;
    bool FValidate = false;
    // The companion's text of every criterion switched on, by its row.
    std::array<std::optional<std::string>, StopCriterionCount> FCriteria;
    std::optional<std::uint64_t> FSeed;
};
