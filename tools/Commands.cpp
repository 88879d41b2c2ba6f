// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "Export.h"
#include "Inspect.h"
#include "NewProject.h"
#include "Predict.h"
#include "ReportCommand.h"
#include "TerminalText.h"
#include "Train.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <utility>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

} // namespace

int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err, bool OutIsTerminal)
{
    CLI::App tool("The wizard's work from the command line.", "korvalis");
    tool.require_subcommand(1);
    // main takes --lang out of the arguments before they come here.
    tool.footer("--lang ru|en, anywhere on the line, or KORVALIS_LANG chooses the language of the model's messages "
                "and reports; without either, the locale's (LC_ALL, LC_MESSAGES, LANG) chooses: Russian for a "
                "Russian or the C locale, English for any other.");
    // A wrong command line is answered with the help of the command it names.
    tool.failure_message(CLI::FailureMessage::help);

    TInspectCommand inspect;
    TNewCommand newCommand;
    TReportCommand report;
    TTrainCommand train;
    TPredictCommand predict;
    TExportCommand exportCommand;
    std::vector<std::pair<CLI::App*, TCommand*>> commands;
    for (TCommand* command :
         std::initializer_list<TCommand*>{&inspect, &newCommand, &report, &train, &predict, &exportCommand}) {
        command->OutIsTerminal = OutIsTerminal;
        commands.emplace_back(command->AddTo(tool), command);
    }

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
        } catch (const EUsageError& e) {
            Out.flush();
            Err << PrintableText(e.what()) << '\n' << line->help(tool.get_name());
            return ExitUsage;
        } catch (const std::exception& e) {
            Out.flush();
            Err << PrintableText(e.what()) << '\n';
            return ExitFailure;
        }
    }
    return ExitUsage; // not reached: the line requires one command
}
