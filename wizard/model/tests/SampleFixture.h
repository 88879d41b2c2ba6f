// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WizardModel.h"

#include <string>
#include <vector>

// Puts a sample into the model as opening it would: every field an input
// with linear normalisation over its own range, the file name typed on page 0
// and the page left as applied.
inline void FillSample(TWizardModel& Model, const std::vector<std::string>& Names, std::int32_t RecordCount = 2)
{
    Model.LearnSample.SetLearnSampleFileName("sum.txt");
    Model.FSample = TSample();
    for (std::size_t i = 0; i < Names.size(); ++i) {
        TFieldInfo field;
        field.Name = Names[i];
        field.FieldType = ftInput;
        field.NormType = ntLinear;
        field.DataMin = field.Min = 0;
        field.DataMax = field.Max = 10.0 * static_cast<double>(i + 1);
        field.Alpha = 1;
        field.NeuronIndex = static_cast<std::int32_t>(i);
        field.Values.assign(RecordCount, 1.0);
        Model.FSample.FFields.push_back(field);
    }
    Model.FSample.FFieldCount = static_cast<std::int32_t>(Names.size());
    Model.FSample.FRecordCount = RecordCount;
    for (std::int32_t r = 0; r < RecordCount; ++r)
        Model.FSample.FIndex.push_back(r);
    Model.FSample.FLearnSampleFileName = "sum.txt";
    Model.FPageChanged = false;
}
