// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WizardModel.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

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
