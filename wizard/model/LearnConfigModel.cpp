// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the share of the sample used for training, the learning rate, the
// momentum and the stop criteria.
#include "WizardModel.h"

#include "Conversions.h"

#include <cstdint>

namespace {

const std::string DefaultThreshold = FloatToStrGeneral(0.05, 5);

void Companion(TCheckBoxValue& Box, TEditValue* Edit)
{
    Box.Companion->Enabled = Box.Checked;
    if (Edit && Edit->Text.empty())
        Edit->Text = DefaultThreshold;
}

} // namespace

void TWizardModel::tsLearnConfigEnter()
{
    Companion(cbEpoch, nullptr);
    Companion(cbMaxTeachErr, &edtMaxTeachErr);
    Companion(cbMidTeachErr, &edtMidTeachErr);
    Companion(cbTeachIdent, nullptr);
    Companion(cbMaxTestErr, &edtMaxTestErr);
    Companion(cbMidTestErr, &edtMidTestErr);
    Companion(cbTestIdent, nullptr);
    if (edtIdentErr.Text.empty())
        edtIdentErr.Text = DefaultThreshold;
    // Always overwritten: rate edits left with Prev are lost.
    edtTS.Text = FloatToStrGeneral(FNetwork.TeachSpeed(), 5);
    edtMiu.Text = FloatToStrGeneral(FNetwork.Miu, 5);
}

void TWizardModel::CheckBoxClick(TCheckBoxValue& Box)
{
    // Only the stop criteria have a click handler.
    if (!Box.Companion)
        return;
    FPageChanged = true;
    Box.Companion->Enabled = Box.Checked;
}

void TWizardModel::SetChecked(TCheckBoxValue& Box, bool Checked)
{
    if (Box.Checked == Checked)
        return;
    Box.Checked = Checked;
    CheckBoxClick(Box);
}

void TWizardModel::ApplyLearnConfig()
{
    // In this order; a text that is no number stops here, and the values
    // stored before it stay stored.
    FIdentErr = StrToFloat(edtIdentErr.Text);
    FMaxTestErr = StrToFloat(edtMaxTestErr.Text);
    FMidTestErr = StrToFloat(edtMidTestErr.Text);
    FMidTeachErr = StrToFloat(edtMidTeachErr.Text);
    FMaxTeachErr = StrToFloat(edtMaxTeachErr.Text);
    // In 32-bit integers, as the record counts are, the remainder dropped.
    const std::int32_t p = seUseForTeach.Value();
    FTeachCount = static_cast<std::int32_t>(static_cast<std::int64_t>(p) * FSample.FRecordCount / 100);
    FTestCount = FSample.FRecordCount - FTeachCount;
    FNetwork.SetTeachSpeed(StrToFloat(edtTS.Text));
    FNetwork.Miu = StrToFloat(edtMiu.Text);
}
