// SPDX-License-Identifier: GPL-3.0-or-later
#include "UsageErrors.h"

#include "Substitute.h"
#include "Translation.h"

#include <regex>

namespace {

// CLI11 (2.1) writes the names and values of an error into its English
// text only; they are taken back out of it.
bool Matches(const std::string& Text, const char* Pattern, std::smatch& Parts)
{
    return std::regex_match(Text, Parts, std::regex(Pattern));
}

// The words left over, in the order of the command line.
std::string LeftOver(const CLI::App& Tool, std::size_t& Count)
{
    const std::vector<std::string> words = Tool.remaining(true);
    Count = words.size();
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

} // namespace

std::string UsageErrorMessage(const CLI::ParseError& Error, const CLI::App& Tool)
{
    std::string text = Error.what();
    std::smatch parts;
    if (dynamic_cast<const CLI::RequiredError*>(&Error)) {
        if (text == "A subcommand is required") {
            // A word where the command goes is a command mistyped, an
            // option there one the tool does not know.
            const std::vector<std::string> words = Tool.remaining(true);
            if (words.empty())
                return Tr("UsageErrors", "Не указана команда");
            if (words.front().rfind('-', 0) == 0)
                return Substitute(Tr("UsageErrors", "Неизвестный параметр: %1"), {words.front()});
            return Substitute(Tr("UsageErrors", "Неизвестная команда: %1"), {words.front()});
        }
        if (Matches(text, "(.+) is required", parts))
            return Substitute(Tr("UsageErrors", "Не указан обязательный параметр %1"), {parts.str(1)});
    } else if (dynamic_cast<const CLI::ExtrasError*>(&Error)) {
        std::size_t count = 0;
        const std::string words = LeftOver(Tool, count);
        if (count == 1)
            return Substitute(Tr("UsageErrors", "Лишний аргумент: %1"), {words});
        if (count > 1)
            return Substitute(Tr("UsageErrors", "Лишние аргументы: %1"), {words});
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&Error)) {
        if (Matches(text, "(.+): \\d+ required (.+) missing", parts))
            return Substitute(Tr("UsageErrors", "%1: не указано значение %2"), {parts.str(1), parts.str(2)});
    } else if (dynamic_cast<const CLI::ConversionError*>(&Error)) {
        if (Matches(text, "Could not convert: (.+) = (.*)", parts))
            return Substitute(Tr("UsageErrors", "%1: не удаётся преобразовать значение %2"),
                              {parts.str(1), parts.str(2)});
    }
    // A value the tool's own checks refused already says so in the
    // program's language, after the option's name.
    return text;
}
