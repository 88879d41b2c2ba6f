// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"

class TWizardModel;

// Page 3: the share of the sample used for training, the learning rate, the
// momentum, the recognition threshold and the stop criteria (StopCriteria.h
// describes each box with its companion).
class TLearnConfigModel {
public:
    explicit TLearnConfigModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    TSpinValue seUseForTeach{1, 100, 80};
    TEditValue edtTS;
    TEditValue edtMiu;
    TEditValue edtIdentErr;
    TCheckBoxValue cbValidate;
    TCheckBoxValue cbEpoch;
    TSpinValue seEpoch{0, 100000, 10000};
    TCheckBoxValue cbMaxTeachErr;
    TEditValue edtMaxTeachErr;
    TCheckBoxValue cbMidTeachErr;
    TEditValue edtMidTeachErr;
    TCheckBoxValue cbTeachIdent;
    TSpinValue seTeachIdent{0, 100, 80};
    TCheckBoxValue cbMaxTestErr;
    TEditValue edtMaxTestErr;
    TCheckBoxValue cbMidTestErr;
    TEditValue edtMidTestErr;
    TCheckBoxValue cbTestIdent;
    TSpinValue seTestIdent{0, 100, 80};

    // The page is shown: the companions follow their boxes, empty
    // thresholds get their default, the rates come from the network.
    void tsLearnConfigEnter();
    // A click on a check box (the user's, or one from code): a stop
    // criterion's box marks the page and enables its companion.
    void CheckBoxClick(TCheckBoxValue& Box);
    // Sets a box from code; its click handler runs when the state changes.
    void SetChecked(TCheckBoxValue& Box, bool Checked);
    // Leaving the page with Next: copies the thresholds, the split and the
    // rates into the wizard's state and the network.
    void ApplyLearnConfig();

private:
    TWizardModel& FWizard;
};
