// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class TWizardModel;

// Page 4: the report of the whole configuration, rebuilt whenever the page
// is shown.
class TInfoModel {
public:
    explicit TInfoModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    std::vector<std::string> mReport;

    void tsInfoShow();

private:
    TWizardModel& FWizard;
};
