// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnModel.h"

#include "StopCriteria.h"
#include "Translation.h"
#include "WizardModel.h"

#include <exception>
#include <new>

namespace {

// The view's display, with the epoch number in the wizard's status line. The
// run lets the window process its messages every few milliseconds, so the
// line is painted then, not at every epoch.
class TRunDisplay : public TTrainingDisplay {
public:
    TRunDisplay(TWizardModel& Wizard, TLearnView& View, TEpochHistory& History)
        : FWizard(Wizard), FView(View), FHistory(History)
    {}

    TEpochRecords EpochStarted() override { return FView.EpochStarted(); }
    std::int32_t RecordsFed() override { return FView.RecordsFed(); }
    void ShowEpoch(const TEpochStats& Stats) override
    {
        FWizard.SetStatus(FStatusText(Stats));
        FView.ShowEpoch(Stats);
    }
    void EpochEnded(const TEpochStats& Stats) override
    {
        FHistory.Add(Stats);
        FView.EpochEnded(Stats);
    }

private:
    TWizardModel& FWizard;
    TLearnView& FView;
    TEpochHistory& FHistory;
    const TEpochStatusText FStatusText;
};

// The run going on, for a stop request; none once it is over, however it ended.
class TRunningScope {
public:
    TRunningScope(TTrainingRun*& Current, TTrainingRun& Run) : FCurrent(Current) { FCurrent = &Run; }
    ~TRunningScope() { FCurrent = nullptr; }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    TTrainingRun*& FCurrent;
};

} // namespace

std::string RunEndMessage(TRunEnd End)
{
    // A line feed and a carriage return, in this order, break the two stop
    // messages into two lines.
    switch (End) {
    case TRunEnd::EpochLimit:
        return Tr("TLearnModel", "Остановка обучения\n\rИсчерпан лимит эпох.");
    case TRunEnd::Validation:
        return Tr("TLearnModel", "Остановка обучения\n\rОшибка по тестовой выборке возросла.");
    case TRunEnd::Success:
        return Tr("TLearnModel", "Обучение завершено успешно");
    case TRunEnd::Stopped:
        break;
    }
    return {};
}

TTrainingSettings TLearnModel::RunSettings() const
{
    const TWizardModel& w = FWizard;
    const TLearnConfigModel& page = w.LearnConfig;
    TTrainingSettings settings;
    settings.FInputCount = w.FInputCount;
    settings.FOutputCount = w.FOutputCount;
    settings.FTeachCount = w.FTeachCount;
    settings.FTestCount = w.FTestCount;
    settings.FIdentErr = w.FIdentErr;
    // The boxes and counts as they stand; the thresholds as Next applied them.
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        TStopCriterion& run = settings.Criteria.*criterion.Criterion;
        run.On = (page.*criterion.Box).Checked;
        run.Limit = criterion.Kind == TStopKind::ErrorBelow ? w.*criterion.Applied : (page.*criterion.Count).Value();
    }
    settings.Criteria.TestErrorRise = page.cbValidate.Checked;
    return settings;
}

void TLearnModel::btnLearnClick(TLearnView& View)
{
    if (!Running()) {
        StartRun(View);
        return;
    }
    // Inside the running click: the epoch in progress runs to its end.
    RequestStop();
    View.StopRequested();
}

void TLearnModel::RequestStop()
{
    if (FRun)
        FRun->RequestStop();
}

std::optional<TRunEnd> TLearnModel::StartRun(TLearnView& View)
{
    TWizardModel& w = FWizard;
    FRunning = true;
    // A trained network is an unsaved change.
    w.FPageChanged = true;
    w.btnNext.Enabled = false;
    w.btnPrev.Enabled = false;
    w.btnQuit.Enabled = false;
    View.RunStarted(w.FTeachCount, w.FTestCount);

    std::optional<TRunEnd> end;
    std::string failure;
    try {
        TRunDisplay display(w, View, History);
        TTrainingRun run(w.FNetwork, w.FSample, RunSettings(), display);
        const TRunningScope running(FRun, run);
        end = run.Run();
    } catch (const std::bad_alloc&) {
        failure = "Out of memory";
    } catch (const std::exception& Error) {
        failure = Error.what();
    }

    if (end) {
        const std::string message = RunEndMessage(*end);
        if (!message.empty())
            View.ShowMessage(message);
        FRunning = false;
        View.RunEnded();
        w.btnNext.Enabled = true;
        w.btnPrev.Enabled = true;
        w.btnQuit.Enabled = true;
        return end;
    }
    FRunning = false;
    View.RunEnded();
    View.ShowMessage(failure);
    w.btnQuit.Enabled = true;
    w.RefreshPage();
    return std::nullopt;
}
