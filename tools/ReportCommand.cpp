// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCommand.h"

#include "TerminalText.h"
#include "WizardSession.h"

#include "ProjectFile.h"
#include "Translation.h"
#include "WizardModel.h"

#include <CLI/CLI.hpp>

// Loads the named project into a fresh model, moves it to the report page and prints the lines
// found there.
CLI::App* TReportCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand("report",
                                         Tr("TReportCommand",
                                            "Показывает отчёт о конфигурации проекта, как его "
                                            "показывает страница отчёта мастера."));
    line->add_option(Tr("TReportCommand", "ПРОЕКТ"), FProject, Tr("TReportCommand", "проект (.krv)"))->required();
    return line;
}

int TReportCommand::Run(std::ostream& Out) const
{
    TWizardModel model;
    LoadProject(model, FProject);
    MoveToPage(model, tsInfo);
    // Each line is cleaned before its line feed is added, since PrintableText would turn that into
    // "?" too.
    for (const std::string& text : model.Info.mReport)
        Out << PrintableText(text) << '\n';
    return 0;
}
