// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the role and the normalisation of every field.
#include "WizardModel.h"

#include "Conversions.h"
#include "Errors.h"
#include "Translation.h"

namespace {

// The rule of a group of choices: an index beyond the last choice selects the
// last one, anything below -1 selects none.
std::int32_t ChoiceIndex(const TChoiceValue& Group, std::int32_t Index)
{
    if (Index < -1)
        return -1;
    if (Index >= Group.Count)
        return Group.Count - 1;
    return Index;
}

} // namespace

void TWizardModel::tsEntryConfigShow()
{
    FCurrentField = 0;
    SelectField(FSample.FFieldCount > 0 ? 0 : -1);
}

void TWizardModel::SelectField(std::int32_t Item)
{
    lbAvailableFields.ItemIndex = Item;
    lbAvailableFieldsClick();
}

void TWizardModel::lbAvailableFieldsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    if (item < 0 || item >= FSample.FFieldCount) {
        // A sample without a single field: there is nothing to set, and Next
        // will say that no input field is defined.
        rgUseFieldAs.Enabled = false;
        rgNormalizeFieldAs.Enabled = false;
        gbNormalizeParm.Enabled = false;
        edtParmMin.Text.clear();
        edtParmMax.Text.clear();
        edtParmA.Text.clear();
        ShowStatus(Tr("TWizardModel", "В выборке нет ни одного поля"));
        return;
    }
    TFieldInfo& d = FSample.FFields[item];
    FCurrentField = item;

    // Setting a group's selection runs its choice handler (which calls this
    // click again) while the group still has the enabled state the previously
    // shown field gave it.
    SetNormalizeFieldAs(d.NormType);
    EnableParameterBoxes(d.NormType);

    switch (d.FieldType) {
    case ftInput:
    case ftTarget:
        rgUseFieldAs.Enabled = true;
        rgNormalizeFieldAs.Enabled = true;
        gbNormalizeParm.Enabled = true;
        break;
    case ftUnused:
        rgNormalizeFieldAs.Enabled = false;
        gbNormalizeParm.Enabled = false;
        break;
    case 3: // a role that only a hand-edited project file brings
        rgUseFieldAs.Enabled = false;
        rgNormalizeFieldAs.Enabled = false;
        gbNormalizeParm.Enabled = false;
        break;
    default:
        break;
    }

    SetUseFieldAs(d.FieldType);

    edtParmMin.Text = FloatToStrGeneral(d.Min, 5);
    edtParmMax.Text = FloatToStrGeneral(d.Max, 5);
    edtParmA.Text = FloatToStrGeneral(d.Alpha, 5);
    ShowStatus(Tr("TWizardModel", "Поле : ") + d.Name + "  MIN = " + FloatToStrGeneral(d.DataMin, 5) +
               " MAX = " + FloatToStrGeneral(d.DataMax, 5));
}

void TWizardModel::EnableParameterBoxes(std::int32_t NormType)
{
    switch (NormType) {
    case ntLinear:
        edtParmMin.Enabled = true;
        edtParmMax.Enabled = true;
        edtParmA.Enabled = false;
        break;
    case ntSigmoid:
        edtParmMin.Enabled = false;
        edtParmMax.Enabled = false;
        edtParmA.Enabled = true;
        break;
    case ntNone:
        edtParmMin.Enabled = false;
        edtParmMax.Enabled = false;
        edtParmA.Enabled = false;
        break;
    default: // ntAuto needs no parameter box and leaves them as they are
        break;
    }
}

void TWizardModel::SetUseFieldAs(std::int32_t ItemIndex)
{
    const std::int32_t index = ChoiceIndex(rgUseFieldAs, ItemIndex);
    if (index == rgUseFieldAs.ItemIndex)
        return;
    rgUseFieldAs.ItemIndex = index;
    rgUseFieldAsClick();
}

void TWizardModel::SetNormalizeFieldAs(std::int32_t ItemIndex)
{
    const std::int32_t index = ChoiceIndex(rgNormalizeFieldAs, ItemIndex);
    if (index == rgNormalizeFieldAs.ItemIndex)
        return;
    rgNormalizeFieldAs.ItemIndex = index;
    rgNormalizeFieldAsClick();
}

void TWizardModel::rgUseFieldAsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    if (!rgUseFieldAs.Enabled || item < 0 || item >= FSample.FFieldCount)
        return;
    FSample.FFields[item].FieldType = rgUseFieldAs.ItemIndex;
    lbAvailableFieldsClick();
    FPageChanged = true;
}

void TWizardModel::rgNormalizeFieldAsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    if (!rgNormalizeFieldAs.Enabled || item < 0 || item >= FSample.FFieldCount)
        return;
    FSample.FFields[item].NormType = rgNormalizeFieldAs.ItemIndex;
    EnableParameterBoxes(rgNormalizeFieldAs.ItemIndex);
    lbAvailableFieldsClick();
    FPageChanged = true;
}

namespace {

// Leaving a parameter box stores its number in the current field; a text that
// is no number fails before anything changes.
void StoreParameter(TWizardModel& Model, const TEditValue& Box, double TFieldInfo::*Member)
{
    const double value = StrToFloat(Box.Text);
    const std::int32_t item = Model.lbAvailableFields.ItemIndex;
    if (item >= 0 && Model.FCurrentField >= 0 && Model.FCurrentField < Model.FSample.FFieldCount)
        Model.FSample.FFields[Model.FCurrentField].*Member = value;
    Model.FPageChanged = true;
}

} // namespace

void TWizardModel::edtParmMinExit()
{
    StoreParameter(*this, edtParmMin, &TFieldInfo::Min);
}

void TWizardModel::edtParmMaxExit()
{
    StoreParameter(*this, edtParmMax, &TFieldInfo::Max);
}

void TWizardModel::edtParmAExit()
{
    StoreParameter(*this, edtParmA, &TFieldInfo::Alpha);
}

void TWizardModel::ApplyFieldRoles()
{
    FInputCount = 0;
    FOutputCount = 0;
    // The numbering comes before the checks, so it stays in place when a
    // check fails.
    for (TFieldInfo& field : FSample.FFields) {
        if (field.FieldType == ftInput)
            field.NeuronIndex = FInputCount++;
        else if (field.FieldType == ftTarget)
            field.NeuronIndex = FOutputCount++;
    }
    if (FInputCount == 0)
        RaiseError(Tr("TWizardModel", "Не определены входные поля"));
    if (FOutputCount == 0)
        RaiseError(Tr("TWizardModel", "Не определены целевые поля"));
    if (!FPageChanged)
        return;
    stEntryLayer = IntToStr(FInputCount);
    stOutputLayer = IntToStr(FOutputCount);
    FNetwork.SetCountLayers(3);
    FNetwork.SetLayerSize(0, FInputCount);
    FNetwork.SetLayerSize(1, 10);
    FNetwork.SetLayerSize(2, FOutputCount);
    ShowStatus("");
}
