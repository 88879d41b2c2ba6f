// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The program's own message, in its language, for an error CLI11 found in
// the command line Tool was given: what is missing, what is too much, what
// does not convert. The names and values in it are those of the line; a kind
// of error the tool cannot make keeps CLI11's text.
std::string UsageErrorMessage(const CLI::ParseError& Error, const CLI::App& Tool);
