// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the role and the normalisation of every field.
#include "EntryConfigModel.h"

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

void TEntryConfigModel::tsEntryConfigShow()
{
    FCurrentField = 0;
    SelectField(FWizard.FSample.FFieldCount > 0 ? 0 : -1);
}

void TEntryConfigModel::SelectField(std::int32_t Item)
{
    lbAvailableFields.ItemIndex = Item;
    lbAvailableFieldsClick();
}

void TEntryConfigModel::lbAvailableFieldsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    TSample& sample = FWizard.FSample;
    if (item < 0 || item >= sample.FFieldCount) {
        // A sample without a single field: there is nothing to set, and Next
        // will say that no input field is defined.
        rgUseFieldAs.Enabled = false;
        rgNormalizeFieldAs.Enabled = false;
        gbNormalizeParm.Enabled = false;
        edtParmMin.Text.clear();
        edtParmMax.Text.clear();
        edtParmA.Text.clear();
        FWizard.ShowStatus(Tr("TEntryConfigModel", "В выборке нет ни одного поля"));
        return;
    }
    TFieldInfo& d = sample.FFields[item];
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
    FWizard.ShowStatus(Tr("TEntryConfigModel", "Поле : ") + d.Name + "  MIN = " + FloatToStrGeneral(d.DataMin, 5) +
                       " MAX = " + FloatToStrGeneral(d.DataMax, 5));
}

void TEntryConfigModel::EnableParameterBoxes(std::int32_t NormType)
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

void TEntryConfigModel::SetUseFieldAs(std::int32_t ItemIndex)
{
    const std::int32_t index = ChoiceIndex(rgUseFieldAs, ItemIndex);
    if (index == rgUseFieldAs.ItemIndex)
        return;
    rgUseFieldAs.ItemIndex = index;
    rgUseFieldAsClick();
}

void TEntryConfigModel::SetNormalizeFieldAs(std::int32_t ItemIndex)
{
    const std::int32_t index = ChoiceIndex(rgNormalizeFieldAs, ItemIndex);
    if (index == rgNormalizeFieldAs.ItemIndex)
        return;
    rgNormalizeFieldAs.ItemIndex = index;
    rgNormalizeFieldAsClick();
}

void TEntryConfigModel::rgUseFieldAsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    if (!rgUseFieldAs.Enabled || item < 0 || item >= FWizard.FSample.FFieldCount)
        return;
    FWizard.FSample.FFields[item].FieldType = rgUseFieldAs.ItemIndex;
    lbAvailableFieldsClick();
    FWizard.FPageChanged = true;
}

void TEntryConfigModel::rgNormalizeFieldAsClick()
{
    const std::int32_t item = lbAvailableFields.ItemIndex;
    if (!rgNormalizeFieldAs.Enabled || item < 0 || item >= FWizard.FSample.FFieldCount)
        return;
    FWizard.FSample.FFields[item].NormType = rgNormalizeFieldAs.ItemIndex;
    EnableParameterBoxes(rgNormalizeFieldAs.ItemIndex);
    lbAvailableFieldsClick();
    FWizard.FPageChanged = true;
}

// Leaving a parameter box stores its number in the current field; a text that
// is no number fails before anything changes.
void TEntryConfigModel::StoreParameter(const TEditValue& Box, double TFieldInfo::*Member)
{
    const double value = StrToFloat(Box.Text);
    TSample& sample = FWizard.FSample;
    if (lbAvailableFields.ItemIndex >= 0 && FCurrentField >= 0 && FCurrentField < sample.FFieldCount)
        sample.FFields[FCurrentField].*Member = value;
    FWizard.FPageChanged = true;
}

void TEntryConfigModel::edtParmMinExit()
{
    StoreParameter(edtParmMin, &TFieldInfo::Min);
}

void TEntryConfigModel::edtParmMaxExit()
{
    StoreParameter(edtParmMax, &TFieldInfo::Max);
}

void TEntryConfigModel::edtParmAExit()
{
    StoreParameter(edtParmA, &TFieldInfo::Alpha);
}

void TEntryConfigModel::ApplyFieldRoles()
{
    TWizardModel& w = FWizard;
    w.FInputCount = 0;
    w.FOutputCount = 0;
    // The numbering comes before the checks, so it stays in place when a
    // check fails.
    for (TFieldInfo& field : w.FSample.FFields) {
        if (field.FieldType == ftInput)
            field.NeuronIndex = w.FInputCount++;
        else if (field.FieldType == ftTarget)
            field.NeuronIndex = w.FOutputCount++;
    }
    if (w.FInputCount == 0)
        RaiseError(Tr("TEntryConfigModel", "Не определены входные поля"));
    if (w.FOutputCount == 0)
        RaiseError(Tr("TEntryConfigModel", "Не определены целевые поля"));
    // A network of another shape is reset too, although nothing was edited:
    // a project saved on this page brings its roles but no network.
    const TNeuralNetworkINI& network = w.FNetwork;
    const bool fits = network.CountLayers() >= 2 && network.GetLayerSize(0) == w.FInputCount &&
        network.GetLayerSize(network.CountLayers() - 1) == w.FOutputCount;
    if (!w.FPageChanged && fits)
        return;
    // The edits are in the project now. The next page's show handler clears
    // the change flag before the page refresh could record them.
    if (w.FPageChanged)
        w.FModified = true;
    w.NetConfig.stEntryLayer = IntToStr(w.FInputCount);
    w.NetConfig.stOutputLayer = IntToStr(w.FOutputCount);
    w.Learn.History.Clear();
    w.FNetwork.SetCountLayers(3);
    w.FNetwork.SetLayerSize(0, w.FInputCount);
    w.FNetwork.SetLayerSize(1, 10);
    w.FNetwork.SetLayerSize(2, w.FOutputCount);
    w.ShowStatus("");
}
