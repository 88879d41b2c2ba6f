// SPDX-License-Identifier: GPL-3.0-or-later
// Records per second of `korvalis train` as a user runs it (a process that
// loads the project, reopens its sample of 100,000 records of 20 inputs,
// trains and saves), against the GUI-free loop alone training the same
// network on the same records in this program.
#include "RatioReporter.h"
#include "TempFolder.h"

#include "Conversions.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TrainingRun.h"
#include "WizardModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::int32_t RecordCount = 100000;
constexpr std::int32_t InputCount = 20;
// A run of some ten seconds, as real training takes: the load and the
// save (some 0.3 s for this project) are then a small part of it.
constexpr std::int32_t Epochs = 100;

// The sample and its project, made once: inputs x0 ... x19 with their own
// ranges and a target y that depends on all of them.
class TProject {
public:
    TProject()
    {
        SetRandSeed(2024);
        std::ofstream out(Folder.File("big.txt"), std::ios::binary);
        for (std::int32_t f = 0; f < InputCount; ++f)
            out << 'x' << f << ' ';
        out << "y\r\n";
        std::string line;
        for (std::int32_t r = 0; r < RecordCount; ++r) {
            line.clear();
            double y = 0;
            for (std::int32_t f = 0; f < InputCount; ++f) {
                const double v = RandomReal() * (10 + f);
                y += (f % 2 ? 1 : -1) * v / (10 + f);
                line += FloatToStrGeneral(v, 6) + ' ';
            }
            out << line << FloatToStrGeneral(y, 6) << "\r\n";
        }
        out.close();
        Project = Folder.File("big.krv");
        Run("new " + Quoted(Folder.File("big.txt")) + " -o " + Quoted(Project) + " --target y --seed 1");
        // Trained once, so that both sides start from the same stored network.
        Run("train --quiet --max-epochs 1 " + Quoted(Project));
    }

    static std::string Quoted(const std::string& Text) { return "'" + Text + "'"; }

    static bool Run(const std::string& Arguments)
    {
        const std::string command = Quoted(KORVALIS_EXECUTABLE) + " " + Arguments + " >/dev/null";
        return std::system(command.c_str()) == 0;
    }

    TTempFolder Folder;
    std::string Project;
};

TProject& Shared()
{
    static TProject project;
    return project;
}

void BM_KorvalisTrain(benchmark::State& State)
{
    TProject& project = Shared();
    const std::string copy = project.Folder.File("copy.krv");
    for (auto _ : State) {
        State.PauseTiming();
        std::filesystem::copy_file(project.Project, copy, std::filesystem::copy_options::overwrite_existing);
        State.ResumeTiming();
        if (!TProject::Run("train --quiet --max-epochs " + IntToStr(Epochs) + " " + TProject::Quoted(copy)))
            State.SkipWithError("korvalis train failed");
    }
    State.SetItemsProcessed(State.iterations() * RecordCount * Epochs);
}
BENCHMARK(BM_KorvalisTrain)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same epochs of the loop alone, on the project as the tool loads it.
void BM_TrainingLoop(benchmark::State& State)
{
    TProject& project = Shared();
    for (auto _ : State) {
        State.PauseTiming();
        TWizardModel model;
        LoadProject(model, project.Project);
        TTrainingSettings settings = model.Learn.RunSettings();
        settings.Criteria.EpochLimit = {true, static_cast<double>(model.FNetwork.Epoch + Epochs - 1)};
        TTrainingDisplay display;
        TTrainingRun run(model.FNetwork, model.FSample, settings, display);
        State.ResumeTiming();
        benchmark::DoNotOptimize(run.Run());
    }
    State.SetItemsProcessed(State.iterations() * RecordCount * Epochs);
}
BENCHMARK(BM_TrainingLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    TRatioReporter Reporter;
    RunBenchmarks(Reporter);
    // Both sides train the same epochs on the same records, so the ratio of
    // the loop's time to the tool's is the tool's share of the loop's records
    // per second.
    Reporter.PrintHead("", "loop ns", "tool ns");
    Reporter.PrintRatio("tool rate / loop rate", "BM_TrainingLoop/real_time", "BM_KorvalisTrain/real_time");
    return 0;
}
