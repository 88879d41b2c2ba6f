// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests the search for the best test epoch from a table, and the generation counter by hand. Each
// table row becomes a history with one epoch per listed error, all with the same TestCount.
struct TBestCase {
    const char* Name;
    std::vector<double> MeanTestErrors;
    std::int32_t TestCount;
    std::int64_t Best;
};

// A mean error of 0 counts as a real result when there are test records, so {0.4, 0, 0.2} gives
// position 1; with TestCount 0 the same zeros are skipped and the answer is -1.
const TBestCase BestCases[] = {
    {"NoEpochs", {}, 2, -1},
    {"Falling", {0.5, 0.25, 0.125}, 2, 2},
    {"FallingThenRising", {0.5, 0.1, 0.3, 0.2}, 2, 1},
    {"TheFirstOfEqualOnes", {0.4, 0.2, 0.2}, 2, 1},
    {"ZeroIsTheLowest", {0.4, 0, 0.2}, 2, 1},
    {"NoTestPart", {0, 0, 0}, 0, -1},
};

class BestTestEpoch : public testing::TestWithParam<TBestCase> {};

TEST_P(BestTestEpoch, IsTheFirstWithTheLowestMeanTestError)
{
    const TBestCase& Case = GetParam();
    TEpochHistory History;
    for (const double Error : Case.MeanTestErrors) {
        TEpochStats S;
        S.MeanTestErr = Error;
        S.TestCount = Case.TestCount;
        History.Add(S);
    }
    EXPECT_EQ(History.BestTestEpoch(), Case.Best);
}

INSTANTIATE_TEST_SUITE_P(Table, BestTestEpoch, testing::ValuesIn(BestCases),
                         [](const testing::TestParamInfo<TBestCase>& Info) { return std::string(Info.param.Name); });

TEST(EpochHistory, ClearingStartsANewGeneration)
{
    TEpochHistory History;
    const std::uint64_t First = History.Generation();
    History.Add({});
    // Adding an epoch only lengthens the curve, so the generation must stay.
    EXPECT_EQ(History.Generation(), First);
    History.Clear();
    EXPECT_TRUE(History.Epochs().empty());
    EXPECT_NE(History.Generation(), First);
}

} // namespace
