// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TWizardModel;

// A grid of the prediction page: an empty fixed header row, then one row per
// field of one role, its name in the fixed column and its value, as typed or
// computed, beside it. Row r (from 1) is entry r - 1 of both columns.
struct TFieldGridValue {
    std::vector<std::string> Names;
    std::vector<std::string> Values;

    std::int32_t RowCount() const { return static_cast<std::int32_t>(Names.size()) + 1; }
    // The rows that remain keep their texts; new rows are empty.
    void SetRowCount(std::int32_t Rows);
};

// Page 6: the network used on typed values. The inputs are normalised as the
// training records are, and the outputs converted back to their fields'
// own scales.
class TPredictModel {
public:
    explicit TPredictModel(TWizardModel& Wizard) : FWizard(Wizard) {}

    // Row NeuronIndex + 1 of sgInp belongs to an input field, of sgOut to a
    // target field.
    TFieldGridValue sgInp;
    TFieldGridValue sgOut;

    // The grids get a row per input and per target, named by their fields;
    // the values typed and computed before stay in the rows that remain.
    void tsPredictShow();
    // Computes the outputs for the typed inputs. A cell that holds no number
    // fails with the conversion error, a normalisation that cannot be
    // computed with the arithmetic error; the outputs are written only once
    // all of them are computed, so a failure leaves them as they were.
    void btnPredictClick();
    // "Сохранить", once the save dialog has named FileName: the project is
    // saved and the page counts as unedited. A failed save changes no flag.
    void btnStoreClick(const std::string& FileName);

    // Replaces Inputs[NeuronIndex] of every input field by the value the
    // network is fed for it (2 y - 1 of its normalisation y).
    void NormalizeInputs(std::vector<double>& Inputs) const;
    // Replaces Outputs[NeuronIndex] of every target field by the raw value
    // of its normalised output.
    void DenormalizeOutputs(std::vector<double>& Outputs) const;

private:
    TWizardModel& FWizard;
};
