// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

// Sorts words into options and arguments in one pass: "-x" stays positional, "--a=b" is kept whole
// as "a=b", and a second "--" is positional.
TArguments ParseArguments(const std::vector<std::string>& Words)
{
    TArguments arguments;
    bool options = true;
    for (const std::string& word : Words) {
        if (options && word == "--")
            options = false;
        else if (options && word.size() > 2 && word.starts_with("--"))
            arguments.Options.insert(word.substr(2));
        else
            arguments.Positional.push_back(word);
    }
    return arguments;
}
