// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "Inspect.h"
#include "TerminalText.h"

#include <exception>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void WriteUsage(std::ostream& Out)
{
    Out << "Usage: korvalis COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const TCommand& command : Commands())
        Out << "  " << command.Name << ' ' << command.Usage << "\n      " << command.Summary << '\n';
}

} // namespace

const std::vector<TCommand>& Commands()
{
    static const std::vector<TCommand> commands = {
        {"inspect",
         "FILE [--json]",
         "Opens a sample (.txt, .csv, .dbf, .db) as the wizard does and shows its records and field statistics.",
         1,
         {"json"},
         RunInspect},
    };
    return commands;
}

int RunCommandLine(const std::vector<std::string>& Words, std::ostream& Out, std::ostream& Err)
{
    if (Words.empty()) {
        WriteUsage(Err);
        return ExitUsage;
    }
    if (Words[0] == "--help" || Words[0] == "-h" || Words[0] == "help") {
        WriteUsage(Out);
        return 0;
    }
    for (const TCommand& command : Commands()) {
        if (Words[0] != command.Name)
            continue;
        const TArguments arguments = ParseArguments(std::vector<std::string>(Words.begin() + 1, Words.end()));
        bool valid = arguments.Positional.size() == command.PositionalCount;
        for (const std::string& option : arguments.Options)
            valid = valid && command.Options.count(option) != 0;
        if (!valid) {
            Err << "Usage: korvalis " << command.Name << ' ' << command.Usage << '\n';
            return ExitUsage;
        }
        try {
            return command.Run(arguments, Out);
        } catch (const std::exception& e) {
            Out.flush();
            Err << PrintableText(e.what()) << '\n';
            return ExitFailure;
        }
    }
    Err << "korvalis: unknown command \"" << Words[0] << "\"\n\n";
    WriteUsage(Err);
    return ExitUsage;
}
