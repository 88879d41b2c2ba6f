// SPDX-License-Identifier: MIT
#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, DrawsStayInRangeAndCoverIt)
{
    SetRandSeed(12345);
    std::vector<int> seen(99, 0);
    for (int i = 0; i < 99000; ++i) {
        const int k = Random(99);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 99);
        ++seen[k];
    }
    // 99000 draws over 99 values average 1000 each; the allowance of 200 is about six standard
    // deviations, so an even generator passes easily.
    for (int count : seen)
        EXPECT_NEAR(count, 1000, 200);
    for (int i = 0; i < 1000; ++i) {
        const double r = RandomReal();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // An empty range gives 0 instead of an error, the same result as the range that holds 0 alone.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, SameStateSameSequence)
{
    SetRandSeed(7);
    std::vector<int> first;
    first.reserve(20);
    for (int i = 0; i < 20; ++i)
        first.push_back(Random(1000000));
    // Setting the seed again must restart the sequence, however many draws came before.
    SetRandSeed(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random(1000000), first[i]);
    Randomize();
    EXPECT_NE(RandSeed(), 7u);
}

} // namespace
