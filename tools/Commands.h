// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// One command of the batch tool. It adds itself, with its arguments and
// options, to the tool's command line, which stores the parsed values in it;
// Run then does the work.
class TCommand {
public:
    virtual ~TCommand() = default;

    // Returns the command's own part of the command line.
    virtual CLI::App* AddTo(CLI::App& Tool) = 0;
    // Writes the results to Out and returns the exit status; failures are
    // raised as exceptions, which the tool reports on standard error with
    // status 1 (2 for EUsageError).
    virtual int Run(std::ostream& Out) const = 0;

    // Whether Out is a terminal, where progress can redraw one line.
    bool OutIsTerminal = false;
};

// A command line that parses but asks for what cannot be done (an option
// that does not apply, a value out of range): exit status 2, like a parse
// error.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the command line Words (without the program's name): the command's
// output to Out, messages to Err; returns the exit status: 0 on success, 1
// when the command failed, 2 when the command line is wrong. OutIsTerminal
// tells whether Out is a terminal.
int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err,
                   bool OutIsTerminal = false);
