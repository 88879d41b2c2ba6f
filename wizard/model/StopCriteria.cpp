// SPDX-License-Identifier: GPL-3.0-or-later
#include "StopCriteria.h"

#include "Translation.h"
#include "WizardModel.h"

namespace {

using P = TLearnConfigModel;
using W = TWizardModel;
using C = TStopCriteria;

} // namespace

// Rows must stand in the order of TStopCriterionRow, because its enumerators name them by
// position. Each row sets either Count or Threshold and leaves the other null, in agreement with
// Kind; only ErrorBelow rows have an Applied member. A new criterion needs an enumerator as well:
// the array takes its size from the enum, and an enumerator without a row would leave an entry of
// null pointers.
const std::array<TStopCriterionInfo, StopCriterionCount> StopCriteria = {{
    {TStopKind::EpochLimit, &P::cbEpoch, &P::seEpoch, nullptr, nullptr, &C::EpochLimit, TrNoop("Report", "   прошло "),
     TrNoop("Report", " эпох"), "Epoch", "EpochC"},
    {TStopKind::ErrorBelow, &P::cbMaxTeachErr, nullptr, &P::edtMaxTeachErr, &W::FMaxTeachErr, &C::MaxTeachError,
     TrNoop("Report", "   максимальная ошибка при обучении<"), "", "MaxTeachErr", "MaxTeachErrV"},
    {TStopKind::ErrorBelow, &P::cbMidTeachErr, nullptr, &P::edtMidTeachErr, &W::FMidTeachErr, &C::MeanTeachError,
     TrNoop("Report", "   средняя ошибка при обучении<"), "", "MidTeachErr", "MidTeachErrV"},
    {TStopKind::ShareAtLeast, &P::cbTeachIdent, &P::seTeachIdent, nullptr, nullptr, &C::TeachRecognised,
     TrNoop("Report", "   Распознано не менее "), TrNoop("Report", "% обучающей выборки"), "TeachIdent", "TeachIdentC"},
    {TStopKind::ErrorBelow, &P::cbMaxTestErr, nullptr, &P::edtMaxTestErr, &W::FMaxTestErr, &C::MaxTestError,
     TrNoop("Report", "   максимальная ошибка при тестировании<"), "", "MaxTestErr", "MaxTestErrV"},
    {TStopKind::ErrorBelow, &P::cbMidTestErr, nullptr, &P::edtMidTestErr, &W::FMidTestErr, &C::MeanTestError,
     TrNoop("Report", "   средняя ошибка при тестировании<"), "", "MidTestErr", "MidTestErrV"},
    {TStopKind::ShareAtLeast, &P::cbTestIdent, &P::seTestIdent, nullptr, nullptr, &C::TestRecognised,
     TrNoop("Report", "   Распознано не менее "), TrNoop("Report", "% тестовой выборки"), "TestIdent", "TestIdentC"},
}};

// Kind alone picks the member pointer, with no null test, so a row whose Kind disagrees with its
// pointers would dereference a null one.
TEditValue& Companion(TLearnConfigModel& Page, const TStopCriterionInfo& Criterion)
{
    if (Criterion.Kind == TStopKind::ErrorBelow)
        return Page.*Criterion.Threshold;
    // Serves both EpochLimit and ShareAtLeast: scEpoch yields seEpoch, scTeachIdent yields
    // seTeachIdent.
    return Page.*Criterion.Count;
}

// Lets readers of a const page, such as ConfigurationReport, use the table. Its choice has to
// match the overload above.
const TEditValue& Companion(const TLearnConfigModel& Page, const TStopCriterionInfo& Criterion)
{
    if (Criterion.Kind == TStopKind::ErrorBelow)
        return Page.*Criterion.Threshold;
    return Page.*Criterion.Count;
}
