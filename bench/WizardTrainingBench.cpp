// SPDX-License-Identifier: GPL-3.0-or-later
// Records per second of a training run in the wizard window (offscreen):
// the same epochs as the GUI-free loop of training_bench, with the page's
// histogram, point panels, grid and message processing, driven by btnLearn.
#include "Application.h"
#include "Modal.h"
#include "TrainingFixture.h"
#include "fmWizard.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include <clocale>

namespace {

using namespace TrainingFixture;

void BM_WizardTrainingRunEpoch(benchmark::State& State)
{
    TPresetModal Modal;
    TModal::Install(&Modal);
    {
        TfrmWizard Form;
        TWizardModel& Model = Form.Model();
        Model.FSample = GeneratedSample();
        Shape(Model.FNetwork);
        Model.FInputCount = InputCount;
        Model.FOutputCount = 1;
        Model.FTeachCount = TeachCount;
        Model.FTestCount = RecordCount - TeachCount;
        Model.FIdentErr = 0.05;
        Model.LearnConfig.cbEpoch.Checked = true;
        Model.FState = tsLearn;
        Model.ShowPage(tsLearn);
        Model.RefreshPage();
        Form.ShowModel();
        Form.show();
        auto* Learn = Form.findChild<QPushButton*>(QStringLiteral("btnLearn"));
        for (auto _ : State) {
            // The limit is passed after exactly one more epoch; its message
            // is answered at once.
            Model.LearnConfig.seEpoch.SetValue(Model.FNetwork.Epoch);
            Learn->click();
        }
        if (Modal.Boxes.size() != static_cast<std::size_t>(State.iterations()))
            State.SkipWithError("a run did not end at its epoch limit");
    }
    TModal::Install(nullptr);
    State.SetItemsProcessed(State.iterations() * RecordCount);
}
BENCHMARK(BM_WizardTrainingRunEpoch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrainingRunEpoch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
