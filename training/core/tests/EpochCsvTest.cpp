// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochCsv.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Checks the CSV lines in two ways: against literal text, which fixes the column order, and by a
// round trip through ReadLine, which compares each error exactly. Stats builds the epochs with
// fixed counts 7, 8, 1 and 2, all different, so that swapped count columns would show.
TEpochStats Stats(std::int32_t Epoch, double MeanTeach, double MaxTeach, double MeanTest, double MaxTest)
{
    TEpochStats S;
    S.Epoch = Epoch;
    S.MeanTeachErr = MeanTeach;
    S.MaxTeachErr = MaxTeach;
    S.MeanTestErr = MeanTest;
    S.MaxTestErr = MaxTest;
    S.TeachIdent = 7;
    S.TeachCount = 8;
    S.TestIdent = 1;
    S.TestCount = 2;
    return S;
}

// Reads a line back the way a spreadsheet would split it.
TEpochStats ReadLine(const std::string& Line)
{
    std::vector<std::string> Cells;
    std::stringstream In(Line);
    for (std::string Cell; std::getline(In, Cell, ',');)
        Cells.push_back(Cell);
    // This check does not stop the test, so the resize below keeps Cells[0] to Cells[8] valid when
    // a line is short.
    EXPECT_EQ(Cells.size(), 9u) << Line;
    Cells.resize(9);
    TEpochStats S;
    S.Epoch = StrToInt(Cells[0]);
    S.MeanTeachErr = StrToFloat(Cells[1]);
    S.MaxTeachErr = StrToFloat(Cells[2]);
    S.TeachIdent = StrToInt(Cells[3]);
    S.TeachCount = StrToInt(Cells[4]);
    S.MeanTestErr = StrToFloat(Cells[5]);
    S.MaxTestErr = StrToFloat(Cells[6]);
    S.TestIdent = StrToInt(Cells[7]);
    S.TestCount = StrToInt(Cells[8]);
    return S;
}

TEST(EpochCsv, ALineHoldsTheEpochsFiguresInTheHeadersOrder)
{
    EXPECT_EQ(EpochCsvLine(Stats(12, 0.25, 0.5, 0.125, 1)), "12,0.25,0.5,7,8,0.125,1,1,2\n");
    // Without epochs the header still comes out, alone.
    EXPECT_EQ(EpochCsvText({}), EpochCsvHeader);
    EXPECT_EQ(EpochCsvText({Stats(1, 0, 0, 0, 0), Stats(2, 0, 0, 0, 0)}),
              std::string(EpochCsvHeader) + "1,0,0,7,8,0,0,1,2\n2,0,0,7,8,0,0,1,2\n");
}

TEST(EpochCsv, ErrorsReadBackToTheSameDoubles)
{
    const double Tiny = std::numeric_limits<double>::denorm_min();
    // Values that fewer digits would blur, such as the double next above 0.5, with the smallest
    // positive double and the largest 32-bit epoch at the extremes.
    const TEpochStats Cases[] = {
        Stats(1, 0.1, 2.0 / 3, 1e-300, 0.30000000000000004),
        Stats(2147483647, Tiny, 123456.78901234567, 1.5e-5, std::nextafter(0.5, 1.0)),
    };
    for (const TEpochStats& Case : Cases) {
        std::string Line = EpochCsvLine(Case);
        // The line end must go before splitting, or it would stay in the last cell.
        ASSERT_EQ(Line.back(), '\n');
        Line.pop_back();
        const TEpochStats Back = ReadLine(Line);
        EXPECT_EQ(Back.Epoch, Case.Epoch);
        EXPECT_EQ(Back.MeanTeachErr, Case.MeanTeachErr) << Line;
        EXPECT_EQ(Back.MaxTeachErr, Case.MaxTeachErr) << Line;
        EXPECT_EQ(Back.MeanTestErr, Case.MeanTestErr) << Line;
        EXPECT_EQ(Back.MaxTestErr, Case.MaxTestErr) << Line;
        EXPECT_EQ(Back.TeachIdent, 7);
        EXPECT_EQ(Back.TestCount, 2);
    }
}

} // namespace
