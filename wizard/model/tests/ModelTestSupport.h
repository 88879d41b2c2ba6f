// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"
#include "WizardModel.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The message of the error Action raises; empty when it raises none.
inline std::string ErrorOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Next up to Page, with the field page edited (so the network gets the
// sample's shape) and every other page taken as shown.
inline void GoTo(TWizardModel& Model, std::int32_t Page)
{
    while (Model.FState < Page) {
        if (Model.FState == tsEntryConfig)
            Model.FPageChanged = true;
        Model.btnNextClick();
    }
}

// A sum of two fields in five records written to Sample, its last field the
// target, the network given hidden layers of HiddenSizes, and Next up to Page.
inline void WalkSumProject(TWizardModel& Model, const std::string& Sample, std::vector<std::string> HiddenSizes,
                           std::int32_t Page)
{
    PutFile(Sample, "s1 s2 res\n1 2 3\n4 1 5\n2 2 4\n0 3 3\n5 5 10\n");
    Model.LearnSample.SetLearnSampleFileName(Sample);
    Model.btnNextClick();
    Model.EntryConfig.SelectField(2);
    Model.EntryConfig.SetUseFieldAs(ftTarget);
    Model.btnNextClick();
    Model.NetConfig.SetHideLayerCount(static_cast<std::int32_t>(HiddenSizes.size()));
    Model.NetConfig.sgHideLayerConfig = std::move(HiddenSizes);
    while (Model.FState < Page)
        Model.btnNextClick();
}
