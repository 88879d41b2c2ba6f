// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionChecks.h"

#include "Commands.h"

#include "ControlValues.h"
#include "Conversions.h"
#include "ProjectFile.h"

#include <exception>

namespace {

std::string RealNumberProblem(const std::string& Text)
{
    try {
        StrToFloat(Text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

CLI::Validator Digits()
{
    return CLI::Validator(
        [](std::string& Text) {
            const bool digits = !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
            return digits ? std::string() : "not a whole number: " + Text;
        },
        "");
}

CLI::Validator RealNumber()
{
    return CLI::Validator([](std::string& Text) { return RealNumberProblem(Text); }, "");
}

CLI::Validator AssignedRealNumber()
{
    return CLI::Validator(
        [](std::string& Text) {
            const std::size_t cut = Text.rfind('=');
            if (cut == std::string::npos || cut == 0)
                return "NAME=VALUE expected: " + Text;
            return RealNumberProblem(Text.substr(cut + 1));
        },
        "");
}

std::int32_t SpinValueOf(const TSpinValue& Spin, const std::string& Option, const std::string& Text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(Text, value))
        throw EUsageError(Option + ": '" + Text + "' is not a valid integer value");
    if (value < Spin.MinValue || value > Spin.MaxValue)
        throw EUsageError(Option + ": " + Text + " is not in " + IntToStr(Spin.MinValue) + ".." +
                          IntToStr(Spin.MaxValue));
    return value;
}

void RequireProjectName(const std::string& Option, const std::string& FileName)
{
    if (!IsProjectFileName(FileName))
        throw EUsageError(Option + ": a project file ends in .krv: " + FileName);
}
