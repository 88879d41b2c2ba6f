// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochStats.h"

#include "Conversions.h"
#include "Translation.h"

namespace {

// Turns an epoch's figures into short display texts: errors with 5 significant digits, shares with
// 3 and a percent sign, so 1 of 3 gives "33.3%".
std::string ShareText(std::int32_t Recognised, std::int32_t Count)
{
    // An empty part shows a bare "0" instead of dividing by zero.
    if (Count <= 0)
        return "0";
    return FloatToStrGeneral(static_cast<double>(Recognised) / Count * 100, 3) + "%";
}

} // namespace

std::string StatCell(const TEpochStats& Stats, int Col, int Row)
{
    // Columns other than 1 read as the test part, rows other than 1 and 2 as the share.
    const bool Teach = Col == 1;
    switch (Row) {
    case 1:
        return FloatToStrGeneral(Teach ? Stats.MeanTeachErr : Stats.MeanTestErr, 5);
    case 2:
        return FloatToStrGeneral(Teach ? Stats.MaxTeachErr : Stats.MaxTestErr, 5);
    default:
        return Teach ? ShareText(Stats.TeachIdent, Stats.TeachCount) : ShareText(Stats.TestIdent, Stats.TestCount);
    }
}

TEpochStatusText::TEpochStatusText() : FWord(Tr("EpochStats", "Эпоха: "))
{}

std::string TEpochStatusText::operator()(const TEpochStats& Stats) const
{
    return FWord + IntToStr(Stats.Epoch);
}
