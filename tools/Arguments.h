// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <vector>

// The words after a command's name: options ("--json") and the others, in
// order. "--" ends the options; every word after it is a plain argument.
struct TArguments {
    std::vector<std::string> Positional;
    std::set<std::string> Options; // without the leading "--"

    bool Has(const std::string& Option) const { return Options.count(Option) != 0; }
};

TArguments ParseArguments(const std::vector<std::string>& Words);
