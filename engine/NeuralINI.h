// SPDX-License-Identifier: MIT
#pragma once

#include "neural.h"

#include <string_view>

class TIniFile;

// The network both programs create: the default settings of a new network,
// and the whole network (parameters, shape, weights, thresholds, epoch count)
// as one section of a project file.
class TNeuralNetworkINI : public TNeuralNetwork {
public:
    // Learning rate 0.1, momentum 0.9, steepness 0.5, layers of 10, 5 and 1.
    TNeuralNetworkINI();

    // Replaces the section by the current network. The momentum memory is not
    // stored.
    void SaveToIni(TIniFile& Ini, std::string_view Section) const;
    // Replaces the whole network by the section's content; a missing key
    // reads as 0. Fails with a range error when the section has no layers.
    void LoadFromIni(TIniFile& Ini, std::string_view Section);
};
