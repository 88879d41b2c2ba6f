// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnConfigModel.h"

#include "Conversions.h"
#include "StopCriteria.h"
#include "WizardModel.h"

#include <cstdint>

void TLearnConfigModel::tsLearnConfigEnter()
{
    static const std::string DefaultThreshold = FloatToStrGeneral(0.05, 5);
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        Companion(*this, criterion).Enabled = (this->*criterion.Box).Checked;
        if (criterion.Kind == TStopKind::ErrorBelow && (this->*criterion.Threshold).Text.empty())
            (this->*criterion.Threshold).Text = DefaultThreshold;
    }
    if (edtIdentErr.Text.empty())
        edtIdentErr.Text = DefaultThreshold;
    // Always overwritten: rate edits left with Prev are lost.
    edtTS.Text = FloatToStrGeneral(FWizard.FNetwork.TeachSpeed(), 5);
    edtMiu.Text = FloatToStrGeneral(FWizard.FNetwork.Miu, 5);
}

void TLearnConfigModel::CheckBoxClick(TCheckBoxValue& Box)
{
    // Only the stop criteria have a click handler.
    for (const TStopCriterionInfo& criterion : StopCriteria)
        if (&(this->*criterion.Box) == &Box) {
            FWizard.FPageChanged = true;
            Companion(*this, criterion).Enabled = Box.Checked;
        }
}

void TLearnConfigModel::SetChecked(TCheckBoxValue& Box, bool Checked)
{
    if (Box.Checked == Checked)
        return;
    Box.Checked = Checked;
    CheckBoxClick(Box);
}

void TLearnConfigModel::ApplyLearnConfig()
{
    // In this order; a text that is no number stops here, and the values
    // stored before it stay stored.
    TWizardModel& w = FWizard;
    w.FIdentErr = StrToFloat(edtIdentErr.Text);
    for (const TStopCriterionRow row : ThresholdApplyOrder)
        w.*StopCriteria[row].Applied = StrToFloat((this->*StopCriteria[row].Threshold).Text);
    // In 32-bit integers, as the record counts are, the remainder dropped.
    const std::int32_t p = seUseForTeach.Value();
    w.FTeachCount = static_cast<std::int32_t>(static_cast<std::int64_t>(p) * w.FSample.FRecordCount / 100);
    w.FTestCount = w.FSample.FRecordCount - w.FTeachCount;
    w.FNetwork.SetTeachSpeed(StrToFloat(edtTS.Text));
    w.FNetwork.Miu = StrToFloat(edtMiu.Text);
}
