// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoModel.h"

#include "Report.h"

// Stores the wizard's configuration report as lines of text, replacing the previous one.
void TInfoModel::tsInfoShow()
{
    mReport = ConfigurationReport(FWizard);
}
