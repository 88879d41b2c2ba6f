// SPDX-License-Identifier: GPL-3.0-or-later
#include "Train.h"

#include "Interrupt.h"
#include "OptionChecks.h"
#include "WizardSession.h"

#include "AtomicFile.h"
#include "Conversions.h"
#include "EpochCsv.h"
#include "EpochStats.h"
#include "LearnModel.h"
#include "ProjectFile.h"
#include "WizardModel.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <stdexcept>

std::string EpochLine(const TEpochStats& Stats)
{
    return "epoch " + IntToStr(Stats.Epoch) + "  training: mean " + StatCell(Stats, 1, 1) + " max " +
        StatCell(Stats, 1, 2) + " recognised " + StatCell(Stats, 1, 3) + "  test: mean " + StatCell(Stats, 2, 1) +
        " max " + StatCell(Stats, 2, 2) + " recognised " + StatCell(Stats, 2, 3);
}

namespace {

// The training page without a window: the figures of every epoch, as lines
// (one line redrawn on a terminal); the stop requests of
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
                FOut << EpochLine(Stats) << '\n' << std::flush; // for a pipe to a log or a pager
            }
        }
        if (TInterruptScope::Requested()) {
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
            Redraw(); // the last epoch, whenever the line was drawn before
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
    std::int32_t FRunEpochs = 0;
    TEpochStats FLast;
    std::chrono::steady_clock::time_point FDrawn;

    void Redraw() { FOut << '\r' << EpochLine(FLast) << "\x1B[K" << std::flush; }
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
    CLI::App* line = Tool.add_subcommand(
        "train",
        "Trains the network of a project as the wizard's training page does, then saves the project on the "
        "prediction page.");
    line->add_option("PROJECT", FProject, "the project (.krv)")->required();
    line->add_option("-o,--output", FOutput, "the project to write (PROJECT itself without it)")->type_name("OUT");
    line->add_option("--max-epochs", FMaxEpochs, "stops after N epochs of this run at most")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    line->add_flag("--quiet", FQuiet, "no line per epoch");
    line->add_option("--log", FLog, "writes the figures of every epoch as CSV")->type_name("FILE.csv");
    line->add_option("--seed", FSeed,
                     "seeds the initial weights of a project saved before the training page (the clock by default)")
        ->type_name("N")
        ->check(Digits());
    return line;
}

int TTrainCommand::Run(std::ostream& Out) const
{
    const std::string output = FOutput.empty() ? FProject : FOutput;
    RequireProjectName(FOutput.empty() ? "PROJECT" : "-o", output);
    TWizardModel model;
    const std::uint64_t seed = SeedGenerator(FSeed);
    LoadProject(model, FProject);
    // Before the training page the network is made afresh, from the seed.
    if (model.FState < tsLearn)
        Out << "seed: " << seed << '\n';
    MoveToPage(model, tsLearn);
    // A log typed in place of another name must not replace a file the
    // training needs.
    for (const std::string& needed : {FProject, output, model.FSample.FLearnSampleFileName}) {
        std::error_code error;
        if (!FLog.empty() && std::filesystem::equivalent(FLog, needed, error))
            throw EUsageError("--log " + FLog + " would overwrite " + needed);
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
        Out << "Stopped by Ctrl-C.\n";
    else if (view.Capped)
        Out << "Stopped after --max-epochs " << *FMaxEpochs << ".\n";
    else
        Out << AsLines(view.Message) << '\n';
    MoveToPage(model, tsPredict);
    model.Predict.btnStoreClick(output);
    Out << "saved: " << output << '\n';
    return 0;
}
