// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "Export.h"
#include "HelpFormatter.h"
#include "Inspect.h"
#include "NewProject.h"
#include "Predict.h"
#include "ReportCommand.h"
#include "TerminalText.h"
#include "Train.h"
#include "UsageErrors.h"

#include "Translation.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <memory>
#include <utility>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

} // namespace

int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err, bool OutIsTerminal)
{
    CLI::App tool(Tr("Commands", "Работа мастера из командной строки."), "korvalis");
    // Set before the commands are added, which take them over.
    tool.formatter(std::make_shared<THelpFormatter>());
    const std::string optionsHeading = Tr("Commands", "Параметры");
    tool.option_defaults()->group(optionsHeading);
    tool.set_help_flag("-h,--help", Tr("Commands", "Показать эту справку и выйти"));
    tool.group(Tr("Commands", "Команды"));
    tool.require_subcommand(1);
    // main takes --lang out of the arguments before they come here.
    tool.footer(Tr("Commands",
                   "Язык сообщений, справки и отчётов выбирают --lang ru|en в любом месте строки или "
                   "KORVALIS_LANG; без них его выбирает локаль (LC_ALL, LC_MESSAGES, LANG): русский для "
                   "русской локали и локали C, английский для любой другой."));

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
        CLI::App* line = command->AddTo(tool);
        // A command's help flag is made before it takes over the tool's
        // option defaults.
        line->get_help_ptr()->group(optionsHeading);
        commands.emplace_back(line, command);
    }

    try {
        std::vector<std::string> reversed(Words.rbegin(), Words.rend()); // CLI11 takes the words from the back
        tool.parse(reversed);
    } catch (const CLI::Success& e) {
        return tool.exit(e, Out, Err); // the help asked for
    } catch (const CLI::ParseError& e) {
        // Answered with the help of the command the line names.
        Err << PrintableText(UsageErrorMessage(e, tool)) << '\n' << tool.help();
        return ExitUsage;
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
