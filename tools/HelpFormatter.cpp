// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFormatter.h"

#include "TerminalText.h"

#include "Translation.h"

namespace {

// Text broken at its spaces into lines that end before the last column, each
// line starting at column Indent (where the text itself starts); a word
// longer than a line stands alone on its line.
std::string WrapText(const std::string& Text, std::size_t Indent)
{
    std::string wrapped;
    std::size_t column = Indent;
    bool lineStarted = false;
    for (std::size_t start = Text.find_first_not_of(' '); start != std::string::npos;
         start = Text.find_first_not_of(' ', start)) {
        // After the last word find gives npos, and the minimum turns that into the end of the
        // text.
        const std::size_t end = std::min(Text.find(' ', start), Text.size());
        const std::string word = Text.substr(start, end - start);
        const std::size_t length = TerminalWidth(word);
        // The 1 is the space before the word. From column 70 a word of 8 ends at 79 and fits,
        // while one of 9 reaches 80 and wraps. Without lineStarted, an overlong word would leave
        // an empty line before it.
        if (lineStarted && column + 1 + length >= THelpFormatter::Width) {
            wrapped += '\n' + std::string(Indent, ' ');
            column = Indent;
            lineStarted = false;
        }
        if (lineStarted) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += length;
        lineStarted = true;
        // The search in the loop header continues from here and skips the whole run of spaces, so
        // several become one.
        start = end;
    }
    return wrapped;
}

} // namespace

THelpFormatter::THelpFormatter()
{
    // The keys are CLI11's own English words and must match them exactly, or its text stays
    // untranslated.
    label("Usage", Tr("THelpFormatter", "Использование"));
    label("OPTIONS", Tr("THelpFormatter", "ПАРАМЕТРЫ"));
    label("SUBCOMMAND", Tr("THelpFormatter", "КОМАНДА"));
    label("Positionals", Tr("THelpFormatter", "Аргументы"));
    label("REQUIRED", Tr("THelpFormatter", "ОБЯЗАТЕЛЬНО"));
    // CLI11's name for the value of a text argument.
    label("TEXT", Tr("THelpFormatter", "ТЕКСТ"));
}

std::string THelpFormatter::Entry(const std::string& Name, const std::string& Description) const
{
    const std::string name = "  " + Name;
    const std::size_t width = TerminalWidth(name);
    std::string entry = name;
    if (!Description.empty()) {
        // A name that fills the left column sends its description to the next line. This also
        // keeps the unsigned subtraction from wrapping round: with a column of 30, a name 24 wide
        // gets 6 spaces.
        entry +=
            width >= column_width_ ? '\n' + std::string(column_width_, ' ') : std::string(column_width_ - width, ' ');
        entry += WrapText(Description, column_width_);
    }
    return entry + '\n';
}

std::string THelpFormatter::make_option(const CLI::Option* Option, bool Positional) const
{
    return Entry(make_option_name(Option, Positional) + make_option_opts(Option), make_option_desc(Option));
}

std::string THelpFormatter::make_subcommand(const CLI::App* Command) const
{
    return Entry(Command->get_display_name(true), Command->get_description());
}

std::string THelpFormatter::make_description(const CLI::App* App) const
{
    const std::string& description = App->get_description();
    // An empty description gives no text at all, not even a line break.
    return description.empty() ? std::string() : WrapText(description, 0) + '\n';
}

std::string THelpFormatter::make_footer(const CLI::App* App) const
{
    const std::string& footer = App->get_footer();
    return footer.empty() ? std::string() : WrapText(footer, 0) + '\n';
}
