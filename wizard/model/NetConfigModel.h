// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"

#include <cstdint>
#include <string>
#include <vector>

class TWizardModel;

struct TCurvePoint {
    double X = 0;
    double Y = 0;
};

// Page 2: the hidden layers and the steepness of the logistic function, with
// the curve it gives. Every showing refills the page from the network.
class TNetConfigModel {
public:
    explicit TNetConfigModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    std::string stEntryLayer;
    std::string stOutputLayer;
    TSpinValue seHideLayerCount{1, 10, 1};
    // The editable column of the layer grid: entry i is row i + 1, the unit
    // count of hidden layer i + 1, as typed. The grid has size() + 1 rows.
    std::vector<std::string> sgHideLayerConfig = std::vector<std::string>(3);
    TEditValue edtAlpha;
    std::int32_t tbAlpha = 1; // slider position p: steepness p / 100
    std::vector<TCurvePoint> Series1;

    void tsNetConfigShow();
    // Sets the hidden-layer count from code, brought into its range.
    void SetHideLayerCount(std::int32_t Count);
    // The user typed in the hidden-layer count field.
    void EditHideLayerCount(const std::string& Text);
    void seHideLayerCountExit();
    void seHideLayerCountChange();
    void sgHideLayerConfigClick();
    void sgHideLayerConfigGetEditMask();
    // Moves the slider (kept within 1 ... 400); its change handler runs when
    // the position changes.
    void SetAlphaPosition(std::int32_t Position);
    void tbAlphaChange();
    void edtAlphaExit();
    // Leaving the page with Next: when the page was edited, sizes the
    // network's layers from it and sets the steepness.
    void ApplyNetConfig();

private:
    TWizardModel& FWizard;
};
