// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inspect.h"

#include "Conversions.h"
#include "OpenSample.h"
#include "TerminalText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

std::string FormatInspectText(const TSample& Sample)
{
    std::string text = "records: " + IntToStr(Sample.FRecordCount) + '\n';
    if (Sample.FSkippedLineCount > 0) {
        text += "skipped lines: " + IntToStr(Sample.FSkippedLineCount) + " (line";
        for (std::size_t i = 0; i < Sample.FSkippedLines.size(); ++i)
            text += (i > 0 ? ", " : Sample.FSkippedLineCount > 1 ? "s " : " ") + IntToStr(Sample.FSkippedLines[i]);
        text += Sample.FSkippedLineCount > static_cast<std::int64_t>(Sample.FSkippedLines.size()) ? ", ...)\n" : ")\n";
    }
    text += "field\tmin\tmax\tmean\tsd\n";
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
    const nlohmann::ordered_json report = {{"records", Sample.FRecordCount},
                                           {"skipped_lines", Sample.FSkippedLineCount},
                                           {"first_skipped_lines", Sample.FSkippedLines},
                                           {"fields", std::move(fields)}};
    return EscapeJsonControls(report.dump(2)) + '\n';
}

CLI::App* TInspectCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand(
        "inspect",
        "Opens a sample (.txt, .csv, .dbf, .db) as the wizard does and shows its records and field statistics.");
    line->add_option("FILE", FFileName, "the sample")->required();
    line->add_flag("--json", FJson, "one JSON object instead of a table");
    return line;
}

int TInspectCommand::Run(std::ostream& Out) const
{
    TSample sample;
    TSampleProgress silent;
    OpenSample(sample, FFileName, silent);
    Out << (FJson ? FormatInspectJson(sample) : FormatInspectText(sample));
    return 0;
}
