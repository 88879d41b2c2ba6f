// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inspect.h"

#include "Conversions.h"
#include "OpenSample.h"
#include "Substitute.h"
#include "TerminalText.h"

#include "Translation.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

// Reports what a sample file holds, as a table for people or as JSON for programs. Run opens the
// file into a TSample, and one of two formatters turns that into a complete string before anything
// is printed. Both formatters read the same record count, skipped lines and field statistics, so a
// value added to one usually belongs in the other as well.
std::string FormatInspectText(const TSample& Sample)
{
    std::string text = Substitute(Tr("TInspectCommand", "записей: %1"), {IntToStr(Sample.FRecordCount)}) + '\n';
    if (Sample.FSkippedLineCount > 0) {
        std::string lines;
        for (std::size_t i = 0; i < Sample.FSkippedLines.size(); ++i)
            lines += (i > 0 ? ", " : "") + IntToStr(Sample.FSkippedLines[i]);
        // The list of line numbers can be shorter than the count; the dots show that more lines
        // were skipped than are named.
        if (Sample.FSkippedLineCount > static_cast<std::int64_t>(Sample.FSkippedLines.size()))
            lines += ", ...";
        text += Substitute(Sample.FSkippedLineCount > 1 ? Tr("TInspectCommand", "пропущено строк: %1 (строки %2)")
                                                        : Tr("TInspectCommand", "пропущено строк: %1 (строка %2)"),
                           {IntToStr(Sample.FSkippedLineCount), lines}) +
            '\n';
    }
    text += Tr("TInspectCommand", "поле\tмин\tмакс\tсреднее\tско") + '\n';
    for (const TFieldInfo& field : Sample.FFields)
        text += PrintableText(field.Name) + '\t' + FloatToStr(field.DataMin) + '\t' + FloatToStr(field.DataMax) + '\t' +
            FloatToStr(field.Mid) + '\t' + FloatToStr(field.Disp) + '\n';
    return text;
}

std::string FormatInspectJson(const TSample& Sample)
{
    // Ordered, so that the keys keep the order in which people read them.
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (const TFieldInfo& field : Sample.FFields)
        fields.push_back({{"name", field.Name},
                          {"min", field.DataMin},
                          {"max", field.DataMax},
                          {"mean", field.Mid},
                          {"sd", field.Disp}});
    // The numbers go in as numbers, so the library writes them in its own form, and a NaN or
    // infinity as null.
    const nlohmann::ordered_json report = {{"records", Sample.FRecordCount},
                                           {"skipped_lines", Sample.FSkippedLineCount},
                                           {"first_skipped_lines", Sample.FSkippedLines},
                                           {"fields", std::move(fields)}};
    // dump throws if a string is not valid UTF-8, so field names must be UTF-8 by this point. The
    // 2 is the indentation.
    return EscapeJsonControls(report.dump(2)) + '\n';
}

CLI::App* TInspectCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand("inspect",
                                         Tr("TInspectCommand",
                                            "Открывает выборку (.txt, .csv, .dbf, .db), как это делает "
                                            "мастер, и показывает её записи и статистику полей."));
    line->add_option(Tr("TInspectCommand", "ФАЙЛ"), FFileName, Tr("TInspectCommand", "выборка"))->required();
    line->add_flag("--json", FJson, Tr("TInspectCommand", "один объект JSON вместо таблицы"));
    return line;
}

int TInspectCommand::Run(std::ostream& Out) const
{
    TSample sample;
    TSampleProgress silent;
    // Fills sample, which both formatters only read. If it throws, nothing has been printed yet.
    OpenSample(sample, FFileName, silent);
    Out << (FJson ? FormatInspectJson(sample) : FormatInspectText(sample));
    return 0;
}
