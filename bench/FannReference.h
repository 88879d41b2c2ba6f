// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <doublefann.h>

// Sets FANN up to compute our training step: its logistic units are
// 1 / (1 + e^(-2 s x)), so steepness s = Alpha / 2 gives our Sigmoid; a linear
// error and incremental updates with the same rate and momentum give our
// BackPropagate.
inline void MatchOurTrainingStep(fann* Ann, double Alpha, float Rate, float Momentum)
{
    fann_set_activation_function_hidden(Ann, FANN_SIGMOID);
    fann_set_activation_function_output(Ann, FANN_SIGMOID);
    fann_set_activation_steepness_hidden(Ann, Alpha / 2);
    fann_set_activation_steepness_output(Ann, Alpha / 2);
    fann_set_training_algorithm(Ann, FANN_TRAIN_INCREMENTAL);
    fann_set_train_error_function(Ann, FANN_ERRORFUNC_LINEAR);
    fann_set_learning_rate(Ann, Rate);
    fann_set_learning_momentum(Ann, Momentum);
}
