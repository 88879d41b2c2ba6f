// SPDX-License-Identifier: GPL-3.0-or-later
// Records per second of a training run in the wizard window, as a user clicks
// it: one click on btnLearn that runs 300 epochs, with the page's histogram,
// point panels, grid and status line painting, against the GUI-free loop
// running the same 300 epochs in the same program. Offscreen by default; with
// "-platform xcb" (under Xvfb, for example) in a real X window.
#include "Application.h"
#include "GraphPanel.h"
#include "Histo.h"
#include "Modal.h"
#include "RatioReporter.h"
#include "TrainingFixture.h"
#include "fmWizard.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

namespace {

using namespace TrainingFixture;

constexpr std::int32_t EpochsPerClick = 300;

// Counts the paint events of the widgets it watches: the run must really
// draw what it shows, or the figure would flatter the window.
class TPaintCounter : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(Watched, Event);
    }
    std::int64_t Paints = 0;
};

// With Curve, the learning curve window is open beside the wizard and
// follows the runs.
void WizardClicks(benchmark::State& State, bool Curve)
{
    TPresetModal Modal;
    TModal::Install(&Modal);
    TPaintCounter Teach, Test, Histo, CurvePaints;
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
        Form.findChild<TGraphPanel*>(QStringLiteral("gpTeach"))->installEventFilter(&Teach);
        Form.findChild<TGraphPanel*>(QStringLiteral("gpTest"))->installEventFilter(&Test);
        Form.findChild<THisto*>(QStringLiteral("hErrors"))->installEventFilter(&Histo);
        if (Curve) {
            Form.findChild<QPushButton*>(QStringLiteral("btnLearningCurve"))->click();
            Form.findChild<QWidget*>(QStringLiteral("frmLearningCurve"))
                ->findChild<QAbstractScrollArea*>(QStringLiteral("chvCurve"))
                ->viewport()
                ->installEventFilter(&CurvePaints);
        }
        // The windows are on the screen, drawn once, before the first click.
        QCoreApplication::processEvents();
        auto* Learn = Form.findChild<QPushButton*>(QStringLiteral("btnLearn"));
        Teach.Paints = Test.Paints = Histo.Paints = CurvePaints.Paints = 0;
        const std::int32_t FirstEpoch = Model.FNetwork.Epoch;
        for (auto _ : State) {
            // The limit is passed after exactly EpochsPerClick more epochs;
            // its message is answered at once.
            Model.LearnConfig.seEpoch.SetValue(Model.FNetwork.Epoch + EpochsPerClick - 1);
            Learn->click();
        }
        // Every click ran its 300 epochs, as the loop does, and no fewer.
        if (Modal.Boxes.size() != static_cast<std::size_t>(State.iterations()) ||
            Model.FNetwork.Epoch - FirstEpoch != State.iterations() * EpochsPerClick)
            State.SkipWithError("a run did not end at its epoch limit");
    }
    TModal::Install(nullptr);
    State.SetItemsProcessed(State.iterations() * RecordCount * EpochsPerClick);
    const double Clicks = static_cast<double>(State.iterations());
    State.counters["teach_paints"] = static_cast<double>(Teach.Paints) / Clicks;
    State.counters["test_paints"] = static_cast<double>(Test.Paints) / Clicks;
    State.counters["histo_paints"] = static_cast<double>(Histo.Paints) / Clicks;
    if (Curve)
        State.counters["curve_paints"] = static_cast<double>(CurvePaints.Paints) / Clicks;
}

void BM_WizardClick300Epochs(benchmark::State& State)
{
    WizardClicks(State, false);
}
void BM_WizardClick300EpochsWithCurve(benchmark::State& State)
{
    WizardClicks(State, true);
}

// On a shared machine other work only ever adds time, so beside the median
// the fastest repetition shows what the run itself costs.
double Fastest(const std::vector<double>& Times)
{
    return *std::min_element(Times.begin(), Times.end());
}

BENCHMARK(BM_WizardClick300Epochs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WizardClick300EpochsWithCurve)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The same 300 epochs without a window, as the batch tool runs them.
void BM_TrainingRun300Epochs(benchmark::State& State)
{
    TSample Sample = GeneratedSample();
    TNeuralNetwork Network;
    Shape(Network);
    TTrainingSettings S = Settings();
    TTrainingDisplay Display;
    for (auto _ : State) {
        S.Criteria.EpochLimit.Limit = Network.Epoch + EpochsPerClick - 1;
        TTrainingRun Run(Network, Sample, S, Display);
        benchmark::DoNotOptimize(Run.Run());
    }
    State.SetItemsProcessed(State.iterations() * RecordCount * EpochsPerClick);
}
BENCHMARK(BM_TrainingRun300Epochs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the command line names a platform ("-platform xcb").
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!InitializeBenchmarks(argc, argv))
        return 1;
    TRatioReporter Reporter;
    RunBenchmarks(Reporter);
    // Both sides run the same epochs on the same records, so the ratio of
    // the loop's time to the click's is the window's share of the loop's
    // records per second.
    std::printf("\n%s platform", qPrintable(QGuiApplication::platformName()));
    Reporter.PrintHead("", "loop ns", "click ns");
    Reporter.PrintRatio("window rate / loop rate", "BM_TrainingRun300Epochs", "BM_WizardClick300Epochs");
    Reporter.PrintRatio("  fastest runs", "BM_TrainingRun300Epochs_min", "BM_WizardClick300Epochs_min");
    Reporter.PrintRatio("with the curve open", "BM_TrainingRun300Epochs", "BM_WizardClick300EpochsWithCurve");
    Reporter.PrintRatio("  fastest runs", "BM_TrainingRun300Epochs_min", "BM_WizardClick300EpochsWithCurve_min");
    return 0;
}
