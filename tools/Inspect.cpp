// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inspect.h"

#include "Conversions.h"
#include "OpenSample.h"
#include "TerminalText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

std::string FormatInspectText(const TSample& Sample)
{
    std::string text = "records: " + IntToStr(Sample.FRecordCount) + "\nfield\tmin\tmax\tmean\tsd\n";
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
    const nlohmann::ordered_json report = {{"records", Sample.FRecordCount}, {"fields", std::move(fields)}};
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
