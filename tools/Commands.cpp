// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "Export.h"
#include "Inspect.h"
#include "TerminalText.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <utility>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

} // namespace

int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err)
{
    CLI::App tool("The wizard's work from the command line.", "korvalis");
    tool.require_subcommand(1);
    // A wrong command line is answered with the help of the command it names.
    tool.failure_message(CLI::FailureMessage::help);

    TInspectCommand inspect;
    TExportCommand exportCommand;
    std::vector<std::pair<CLI::App*, TCommand*>> commands;
    for (TCommand* command : std::initializer_list<TCommand*>{&inspect, &exportCommand})
        commands.emplace_back(command->AddTo(tool), command);

    try {
        std::vector<std::string> reversed(Words.rbegin(), Words.rend()); // CLI11 takes the words from the back
        tool.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return tool.exit(e, Out, Err) == 0 ? 0 : ExitUsage;
    }

    for (const auto& [line, command] : commands) {
        if (!line->parsed())
            continue;
        try {
            return command->Run(Out);
        } catch (const std::exception& e) {
            Out.flush();
            Err << PrintableText(e.what()) << '\n';
            return ExitFailure;
        }
    }
    return ExitUsage; // not reached: the line requires one command
}
