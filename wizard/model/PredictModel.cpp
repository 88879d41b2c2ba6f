// SPDX-License-Identifier: GPL-3.0-or-later
// Page 6: the network used on typed values.
#include "PredictModel.h"

#include "WizardModel.h"

#include "Conversions.h"
#include "Errors.h"
#include "ProjectFile.h"

#include <algorithm>

namespace {

// Where a field's value stands in the vector of its role. The field page
// numbers the fields of each role from 0 before this page can be reached, so
// a number outside the vector is a fault, reported rather than followed.
double& Slot(std::vector<double>& Values, std::int32_t NeuronIndex)
{
    // With 3 values, 0 to 2 pass while -1 and 3 raise the error; the cast keeps the comparison
    // signed.
    if (NeuronIndex < 0 || NeuronIndex >= static_cast<std::int32_t>(Values.size()))
        RaiseError(MsgRangeError);
    return Values[NeuronIndex];
}

} // namespace

void TFieldGridValue::SetRowCount(std::int32_t Rows)
{
    // The header row has no entry, so 4 rows give 3 entries; 0 rows give 0, not a negative count
    // that the cast would make huge.
    const std::size_t entries = static_cast<std::size_t>(std::max(Rows - 1, 0));
    Names.resize(entries);
    Values.resize(entries);
}

void TPredictModel::tsPredictShow()
{
    sgInp.SetRowCount(FWizard.FInputCount + 1);
    sgOut.SetRowCount(FWizard.FOutputCount + 1);
    for (const TFieldInfo& field : FWizard.FSample.FFields) {
        TFieldGridValue* grid = field.FieldType == ftInput ? &sgInp : field.FieldType == ftTarget ? &sgOut : nullptr;
        // An index outside the grid is skipped here, so the page still shows; Slot raises an error
        // for it once a prediction is computed.
        if (grid && field.NeuronIndex >= 0 && field.NeuronIndex < static_cast<std::int32_t>(grid->Names.size()))
            grid->Names[field.NeuronIndex] = field.Name;
    }
}

void TPredictModel::NormalizeInputs(std::vector<double>& Inputs) const
{
    for (const TFieldInfo& field : FWizard.FSample.FFields)
        if (field.FieldType == ftInput) {
            // A reference into the vector, so the assignment replaces the typed value in place.
            double& value = Slot(Inputs, field.NeuronIndex);
            value = InputValue(field, value);
        }
}

void TPredictModel::DenormalizeOutputs(std::vector<double>& Outputs) const
{
    for (const TFieldInfo& field : FWizard.FSample.FFields)
        if (field.FieldType == ftTarget) {
            // Only target fields may index Outputs: inputs are numbered from 0 as well and would
            // hit the same entries.
            double& value = Slot(Outputs, field.NeuronIndex);
            value = DenormalizeValue(field, value);
        }
}

void TPredictModel::btnPredictClick()
{
    TNeuralNetworkINI& network = FWizard.FNetwork;
    std::vector<double> inputs(std::max(FWizard.FInputCount, 0));
    std::vector<double> outputs(std::max(FWizard.FOutputCount, 0));
    // A row the grid lacks is converted as empty text, just like a cell left blank.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = StrToFloat(i < sgInp.Values.size() ? sgInp.Values[i] : std::string());
    // Must precede SetInput, since the network is fed normalised values, and Propagate must follow
    // the last input.
    NormalizeInputs(inputs);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        network.SetInput(static_cast<std::int32_t>(i), inputs[i]);
    network.Propagate();
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i] = network.GetOutput(static_cast<std::int32_t>(i));
    DenormalizeOutputs(outputs);
    // Bounded by both sizes: 3 outputs on a grid of 2 entries write only the first 2.
    for (std::size_t i = 0; i < outputs.size() && i < sgOut.Values.size(); ++i)
        sgOut.Values[i] = FloatToStr(outputs[i]);
}

void TPredictModel::btnStoreClick(const std::string& FileName)
{
    // Saving comes first, because an exception here must skip the clearing of the flag.
    SaveProject(FWizard, FileName);
    FWizard.FPageChanged = false;
}
