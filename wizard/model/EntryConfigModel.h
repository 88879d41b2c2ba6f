// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"
#include "FieldInfo.h"

#include <cstdint>

class TWizardModel;

// Page 1: the role and the normalisation of every field of the open sample.
// The list's items are the descriptors of the sample's FFields; every choice
// is written into the descriptor at once.
class TEntryConfigModel {
public:
    explicit TEntryConfigModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    // The index of the field-list item last clicked.
    std::int32_t FCurrentField = 0;
    TListValue lbAvailableFields;
    TChoiceValue rgUseFieldAs{3, 0};       // index = FieldType
    TChoiceValue rgNormalizeFieldAs{4, 0}; // index = NormType
    TControlValue gbNormalizeParm;
    TEditValue edtParmMin;
    TEditValue edtParmMax;
    TEditValue edtParmA;

    void tsEntryConfigShow();
    // The list's current item has become Item (by a click or the keyboard).
    void SelectField(std::int32_t Item);
    void lbAvailableFieldsClick();
    // Sets a group's selection from code; runs the group's choice handler
    // when the selection actually changes, as a user's click would.
    void SetUseFieldAs(std::int32_t ItemIndex);
    void SetNormalizeFieldAs(std::int32_t ItemIndex);
    void rgUseFieldAsClick();
    void rgNormalizeFieldAsClick();
    void edtParmMinExit();
    void edtParmMaxExit();
    void edtParmAExit();
    // Leaving the page with Next: numbers the inputs and the targets, checks
    // that there are both, and reshapes the network when the page was edited.
    void ApplyFieldRoles();

private:
    void EnableParameterBoxes(std::int32_t NormType);
    void StoreParameter(const TEditValue& Box, double TFieldInfo::*Member);

    TWizardModel& FWizard;
};
