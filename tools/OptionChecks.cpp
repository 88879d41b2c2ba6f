// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionChecks.h"

#include "Commands.h"
#include "Substitute.h"

#include "ControlValues.h"
#include "Conversions.h"
#include "ProjectFile.h"
#include "Translation.h"

#include <charconv>
#include <exception>

namespace {

// Judges option texts with the program's own conversions. The validators hand CLI11 an empty
// string for a good text and a translated message for a bad one, so a refusal comes during
// parsing. The two functions that throw EUsageError serve checks that need more than the text
// itself, such as a field's limits. RealNumberProblem lends both real-number validators the
// message of the failed conversion.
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
            // An empty text is refused separately, since find_first_not_of gives npos for it as
            // well.
            const bool digits = !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits)
                return Substitute(Tr("OptionChecks", "не целое число: %1"), {Text});
            // CLI11 would read a larger number as the largest it can hold.
            std::uint64_t value = 0;
            // With digits alone, from_chars can fail only by range: 18446744073709551615 passes,
            // 18446744073709551616 does not.
            const bool fits = std::from_chars(Text.data(), Text.data() + Text.size(), value).ec == std::errc();
            return fits ? std::string() : Substitute(Tr("OptionChecks", "слишком большое число: %1"), {Text});
        },
        "");
}

CLI::Validator PositiveWholeNumber()
{
    return CLI::Validator(
        [](std::string& Text) {
            std::int32_t value = 0;
            return TryStrToInt(Text, value) && value > 0
                ? std::string()
                : Substitute(Tr("OptionChecks", "не целое положительное число: %1"), {Text});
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
            // The last "=" divides, so a name may hold one itself: "a=b=2" checks "2". "=2" has no
            // name and is refused.
            const std::size_t cut = Text.rfind('=');
            if (cut == std::string::npos || cut == 0)
                return Substitute(Tr("OptionChecks", "ожидается ИМЯ=ЗНАЧЕНИЕ: %1"), {Text});
            return RealNumberProblem(Text.substr(cut + 1));
        },
        "");
}

std::int32_t SpinValueOf(const TSpinValue& Spin, const std::string& Option, const std::string& Text)
{
    std::int32_t value = 0;
    try {
        value = StrToInt(Text);
    } catch (const std::exception& e) {
        throw EUsageError(Option + ": " + e.what());
    }
    // Both limits are themselves allowed.
    if (value < Spin.MinValue || value > Spin.MaxValue)
        throw EUsageError(Substitute(Tr("OptionChecks", "%1: %2 вне диапазона %3..%4"),
                                     {Option, Text, IntToStr(Spin.MinValue), IntToStr(Spin.MaxValue)}));
    return value;
}

void RequireProjectName(const std::string& Option, const std::string& FileName)
{
    if (!IsProjectFileName(FileName))
        throw EUsageError(Substitute(Tr("OptionChecks", "%1: имя файла проекта должно оканчиваться на .krv: %2"),
                                     {Option, FileName}));
}
