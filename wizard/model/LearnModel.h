// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TrainingRun.h"

class TWizardModel;

// What a training run reads of the wizard: the sizes of the outer layers, the
// split, the thresholds applied from the training-settings page and the stop
// criteria as its boxes and spin fields stand.
TTrainingSettings LearnSettings(const TWizardModel& Model);
