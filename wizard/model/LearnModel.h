// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EpochHistory.h"
#include "TrainingRun.h"

#include <cstdint>
#include <optional>
#include <string>

class TWizardModel;

// What a training run needs of the one who shows it: the display of its
// epochs and records (TTrainingDisplay), the moments its button changes, and
// the plain message box. The window's training page is one; the batch tool
// and the tests bring their own.
class TLearnView : public TTrainingDisplay {
public:
    // A run begins: Next, Prev and "Отмена" have been disabled; the point
    // panels get TeachCount and TestCount points.
    virtual void RunStarted(std::int32_t /*TeachCount*/, std::int32_t /*TestCount*/) {}
    // The run's button was pressed again: the run stops after its epoch.
    virtual void StopRequested() {}
    // The run is over; after its end message, but before a failure's.
    virtual void RunEnded() {}
    // The plain message box: the run waits until it is closed.
    virtual void ShowMessage(const std::string& /*Text*/) {}
};

// Page 5: the training run of the wizard's network on the open sample, with
// the settings the earlier pages applied.
class TLearnModel {
public:
    explicit TLearnModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    // The run's button: with no run going, starts one and returns when it has
    // ended; during a run (reached while the run lets the window process its
    // messages) asks it to stop after its epoch.
    void btnLearnClick(TLearnView& View);
    // Runs epochs until a stop rule, a stop request or an error ends them.
    // Returns how the run ended, or nothing when it failed; either way its
    // message has been shown. No run may be going.
    std::optional<TRunEnd> StartRun(TLearnView& View);
    // A run in progress stops after its current epoch (the close question
    // asks this too); without a run nothing happens.
    void RequestStop();
    // Inside StartRun.
    bool Running() const { return FRunning; }

    // What a run reads of the wizard: the sizes of the outer layers, the
    // split, the applied thresholds and the stop criteria as they stand.
    TTrainingSettings RunSettings() const;

    // Every epoch the wizard's network has finished since it was made (the
    // network pages reshaped it or a project was loaded), over all its runs;
    // a failed epoch is not in it. Kept for the learning curve only: the
    // project file does not store it.
    TEpochHistory History;

private:
    TWizardModel& FWizard;
    bool FRunning = false;
    TTrainingRun* FRun = nullptr; // the run's epochs going on, for a stop request
};

// The message a run shows when it ends this way; empty for a stop request.
std::string RunEndMessage(TRunEnd End);
