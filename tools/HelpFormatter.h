// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The layout of the tool's --help: CLI11's, with its own words (the headings,
// "Usage", "REQUIRED") in the program's language, and every text wrapped to
// fit a terminal of 80 columns, the widths counted in characters, not in the
// bytes of their UTF-8.
class THelpFormatter : public CLI::Formatter {
public:
    static constexpr std::size_t Width = 80;

    THelpFormatter();

    std::string make_option(const CLI::Option* Option, bool Positional) const override;
    std::string make_subcommand(const CLI::App* Command) const override;
    std::string make_description(const CLI::App* App) const override;
    std::string make_footer(const CLI::App* App) const override;

private:
    // A name in the left column and its description beside it.
    std::string Entry(const std::string& Name, const std::string& Description) const;
};
