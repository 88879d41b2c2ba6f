// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arguments.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

// One command of the batch tool. Run writes its results to Out and returns
// the exit status; failures are raised as exceptions, which the tool reports
// on standard error with status 1.
struct TCommand {
    const char* Name;
    const char* Usage; // the arguments, as the help shows them
    const char* Summary;
    std::size_t PositionalCount;
    std::set<std::string> Options;
    int (*Run)(const TArguments& Arguments, std::ostream& Out);
};

const std::vector<TCommand>& Commands();

// Runs the command line Words (without the program's name): the command's
// output to Out, messages to Err; returns the exit status: 0 on success, 1
// when the command failed, 2 when the command line is wrong.
int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err);
