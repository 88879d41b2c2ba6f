// SPDX-License-Identifier: GPL-3.0-or-later
#include "Train.h"

#include "Interrupt.h"
#include "OptionChecks.h"
#include "Substitute.h"
#include "TerminalText.h"
#include "WizardSession.h"

#include "AtomicFile.h"
#include "Conversions.h"
#include "EpochCsv.h"
#include "EpochStats.h"
#include "LearnModel.h"
#include "ProjectFile.h"
#include "Translation.h"
#include "WizardModel.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <stdexcept>

TEpochFigures::TEpochFigures()
    : FLabel(Tr("TTrainCommand", "эпоха %1")),
      FTraining(Tr("TTrainCommand", "обучение: средняя %1 макс. %2 распознано %3")),
      FTest(Tr("TTrainCommand", "тест: средняя %1 макс. %2 распознано %3"))
{}

std::string TEpochFigures::Label(const TEpochStats& Stats) const
{
    return Substitute(FLabel, {IntToStr(Stats.Epoch)});
}

std::string TEpochFigures::Training(const TEpochStats& Stats) const
{
    return Substitute(FTraining, {StatCell(Stats, 1, 1), StatCell(Stats, 1, 2), StatCell(Stats, 1, 3)});
}

std::string TEpochFigures::Test(const TEpochStats& Stats) const
{
    return Substitute(FTest, {StatCell(Stats, 2, 1), StatCell(Stats, 2, 2), StatCell(Stats, 2, 3)});
}

std::string TEpochFigures::Line(const TEpochStats& Stats) const
{
    return Label(Stats) + "  " + Training(Stats) + "  " + Test(Stats);
}

namespace {

// The training page without a window: the figures of every epoch, as lines
// (two lines redrawn on a terminal); the stop requests of
// Ctrl-C and of the epoch cap, made where the run reads them, at the end of
// an epoch.
class TConsoleView : public TLearnView {
public:
    TConsoleView(TLearnModel& Learn, std::ostream& Out, bool Terminal, bool Quiet, std::optional<std::int32_t> Cap)
        : FLearn(Learn), FOut(Out), FTerminal(Terminal), FQuiet(Quiet), FCap(Cap)
    {}

    void EpochEnded(const TEpochStats& Stats) override
    {
        ++FRunEpochs;
        // Read before the epoch's line goes out: a Ctrl-C pressed once the
        // line is shown stops the run after the next epoch, not at once, so
        // that a second press has that epoch's time to end the program.
        const bool interrupted = TInterruptScope::Requested();
        if (!FQuiet) {
            if (FTerminal) {
                // Redrawn ten times a second at most: short epochs would
                // otherwise wait for the terminal.
                FLast = Stats;
                const auto now = std::chrono::steady_clock::now();
                if (now - FDrawn >= std::chrono::milliseconds(100)) {
                    Redraw();
                    FDrawn = now;
                }
            } else {
                FOut << FFigures.Line(Stats) << '\n' << std::flush; // for a pipe to a log or a pager
            }
        }
        if (interrupted) {
            Interrupted = true;
            FLearn.RequestStop();
        } else if (FCap && FRunEpochs >= *FCap) {
            Capped = true;
            FLearn.RequestStop();
        }
    }
    void RunEnded() override
    {
        if (FTerminal && !FQuiet && FRunEpochs > 0) {
            Redraw(); // the last epoch, whenever the lines were drawn before
            FOut << '\n';
        }
    }
    void ShowMessage(const std::string& Text) override { Message = Text; }

    std::string Message;
    bool Interrupted = false;
    bool Capped = false;

private:
    TLearnModel& FLearn;
    std::ostream& FOut;
    const bool FTerminal;
    const bool FQuiet;
    const std::optional<std::int32_t> FCap;
    const TEpochFigures FFigures;
    std::int32_t FRunEpochs = 0;
    TEpochStats FLast;
    std::chrono::steady_clock::time_point FDrawn;
    bool FShown = false;
    bool FShownInterrupted = false;

    // The epoch's line cut in two, training and test, each of which fits a
    // terminal of 80 columns: a longer line would wrap, and the carriage
    // return would then redraw its last part only. The message of a Ctrl-C,
    // written below them, has the next ones start under it.
    void Redraw()
    {
        const bool interrupted = TInterruptScope::Requested();
        const std::string label = FFigures.Label(FLast);
        FOut << (FShown && interrupted == FShownInterrupted ? "\r\x1B[A" : "\r") << label << "  "
             << FFigures.Training(FLast) << "\x1B[K\n"
             << std::string(TerminalWidth(label) + 2, ' ') << FFigures.Test(FLast) << "\x1B[K" << std::flush;
        FShown = true;
        FShownInterrupted = interrupted;
    }
};

// The message box's line break (a line feed, then a carriage return) as the
// terminal's.
std::string AsLines(std::string Text)
{
    for (std::size_t at = Text.find("\n\r"); at != std::string::npos; at = Text.find("\n\r", at + 1))
        Text.erase(at + 1, 1);
    return Text;
}

} // namespace

CLI::App* TTrainCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line =
        Tool.add_subcommand("train",
                            Tr("TTrainCommand",
                               "Обучает сеть проекта, как страница обучения мастера, затем сохраняет проект "
                               "на странице использования сети."));
    line->add_option(Tr("TTrainCommand", "ПРОЕКТ"), FProject, Tr("TTrainCommand", "проект (.krv)"))->required();
    line->add_option("-o,--output", FOutput, Tr("TTrainCommand", "записываемый проект (без него - сам ПРОЕКТ)"))
        ->type_name(Tr("TTrainCommand", "ИТОГ"));
    line->add_option("--max-epochs", FMaxEpochs,
                     Tr("TTrainCommand", "остановить этот запуск не позже чем через N эпох"))
        ->type_name("N")
        ->check(PositiveWholeNumber());
    line->add_flag("--quiet", FQuiet, Tr("TTrainCommand", "без строки на каждую эпоху"));
    line->add_option("--log", FLog, Tr("TTrainCommand", "записать показатели каждой эпохи в файл CSV"))
        ->type_name(Tr("TTrainCommand", "ФАЙЛ.csv"));
    line->add_option("--seed", FSeed,
                     Tr("TTrainCommand",
                        "начальное значение генератора для начальных весов проекта, сохранённого до "
                        "страницы обучения (по умолчанию берётся от часов)"))
        ->type_name("N")
        ->check(Digits());
    return line;
}

int TTrainCommand::Run(std::ostream& Out) const
{
    const std::string output = FOutput.empty() ? FProject : FOutput;
    RequireProjectName(FOutput.empty() ? Tr("TTrainCommand", "ПРОЕКТ") : "-o", output);
    TWizardModel model;
    const std::uint64_t seed = SeedGenerator(FSeed);
    LoadProject(model, FProject);
    // Before the training page the network is made afresh, from the seed.
    if (model.FState < tsLearn)
        Out << Substitute(Tr("TTrainCommand", "начальное значение генератора: %1"), {std::to_string(seed)}) << '\n';
    MoveToPage(model, tsLearn);
    // A log typed in place of another name must not replace a file the
    // training needs.
    for (const std::string& needed : {FProject, output, model.FSample.FLearnSampleFileName}) {
        std::error_code error;
        if (!FLog.empty() && std::filesystem::equivalent(FLog, needed, error))
            throw EUsageError(Substitute(Tr("TTrainCommand", "--log %1 затёр бы %2"), {FLog, needed}));
    }

    TInterruptScope interrupt;
    TConsoleView view(model.Learn, Out, OutIsTerminal, FQuiet, FMaxEpochs);
    const std::optional<TRunEnd> end = model.Learn.StartRun(view);
    // From here on Ctrl-C waits: every file is written whole.
    interrupt.Hold();
    if (!FLog.empty())
        ReplaceFileAtomically(FLog, EpochCsvText(model.Learn.History.Epochs()));
    if (!end)
        throw std::runtime_error(view.Message); // the project stays as it was
    if (view.Interrupted)
        Out << Tr("TTrainCommand", "Остановлено по Ctrl-C.") << '\n';
    else if (view.Capped)
        Out << Substitute(Tr("TTrainCommand", "Остановлено после --max-epochs %1."), {IntToStr(*FMaxEpochs)}) << '\n';
    else
        Out << AsLines(view.Message) << '\n';
    MoveToPage(model, tsPredict);
    model.Predict.btnStoreClick(output);
    Out << Substitute(Tr("TTrainCommand", "сохранено: %1"), {output}) << '\n';
    return 0;
}
