// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochCsv.h"

#include "Conversions.h"

namespace {

// Builds the CSV text by appending: EpochCsvText starts from the header and adds one EpochCsvLine
// per epoch, so an empty list gives the header alone.
constexpr int ExactDigits = 17;

} // namespace

std::string EpochCsvLine(const TEpochStats& Stats)
{
    std::string Line = IntToStr(Stats.Epoch);
    // The append order is the header's column order; a column moved here must move there too.
    for (const double Error : {Stats.MeanTeachErr, Stats.MaxTeachErr})
        Line += ',' + FloatToStrGeneral(Error, ExactDigits);
    Line += ',' + IntToStr(Stats.TeachIdent) + ',' + IntToStr(Stats.TeachCount);
    for (const double Error : {Stats.MeanTestErr, Stats.MaxTestErr})
        Line += ',' + FloatToStrGeneral(Error, ExactDigits);
    Line += ',' + IntToStr(Stats.TestIdent) + ',' + IntToStr(Stats.TestCount) + '\n';
    return Line;
}

std::string EpochCsvText(const std::vector<TEpochStats>& Epochs)
{
    std::string Text = EpochCsvHeader;
    for (const TEpochStats& Stats : Epochs)
        Text += EpochCsvLine(Stats);
    return Text;
}
