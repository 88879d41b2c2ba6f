// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordIndex.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The index drawn literally: the r-th remaining number of an ordered list.
std::vector<std::int32_t> ListIndex(std::int32_t Count)
{
    std::vector<std::int32_t> list(Count), index(Count);
    for (std::int32_t i = 0; i < Count; ++i)
        list[i] = i;
    for (std::int32_t k = Count - 1; k >= 0; --k) {
        const std::int32_t r = Random(k + 1);
        index[k] = list[r];
        list.erase(list.begin() + r);
    }
    return index;
}

TEST(BuildRecordIndex, DrawsThePermutationOfTheListAlgorithm)
{
    // Sizes around the words (64 records) and blocks (512) of the order-statistic structure.
    for (std::int32_t count : {0, 1, 2, 63, 64, 65, 511, 512, 513, 4099}) {
        SCOPED_TRACE(count);
        SetRandSeed(12345u + count);
        const std::vector<std::int32_t> expected = ListIndex(count);
        const std::uint64_t stateAfterList = RandSeed();

        SetRandSeed(12345u + count);
        TSample sample;
        sample.FRecordCount = count;
        sample.FIndex = {7, 7, 7}; // replaced, whatever it held
        BuildRecordIndex(sample);
        EXPECT_EQ(sample.FIndex, expected);
        EXPECT_EQ(RandSeed(), stateAfterList) << "not exactly one draw per record";
    }
}

TEST(RecordFeeding, WalksTheIndexAndWrapsEveryEpoch)
{
    TSample sample;
    sample.FRecordCount = 3;
    sample.FIndex = {2, 0, 1};
    sample.FIndexPos = 1; // a run that stopped after one record
    std::vector<std::int32_t> fed;
    for (int i = 0; i < 7; ++i) {
        fed.push_back(sample.FIndex[sample.FIndexPos]);
        StepRecordIndex(sample);
    }
    EXPECT_EQ(fed, (std::vector<std::int32_t>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(sample.FIndexPos, 2);
}

TEST(RestoreRecordIndex, TakesStoredEntriesAndPositionsForTheMissingOnes)
{
    TSample sample;
    sample.FRecordCount = 5;
    sample.FIndex = {4, 3, 2, 1, 0}; // drawn when the sample was reopened
    // A project saved with three records; two were appended to the file since,
    // and the entry of position 1 was damaged.
    const std::map<std::int32_t, std::int32_t> stored = {{0, 2}, {2, 0}};
    EXPECT_TRUE(RestoreRecordIndex(sample, [&](std::int32_t p) -> std::optional<std::int32_t> {
        const auto it = stored.find(p);
        return it == stored.end() ? std::nullopt : std::optional(it->second);
    }));
    EXPECT_EQ(sample.FIndex, (std::vector<std::int32_t>{2, 1, 0, 3, 4}));
}

// -1 and 3 lie outside the sample of three records; 0 stands twice.
TEST(RestoreRecordIndex, KeepsTheDrawnIndexWhenTheStoredOneIsNoPermutation)
{
    for (std::int32_t bad : {-1, 3, 0}) {
        TSample sample;
        sample.FRecordCount = 3;
        sample.FIndex = {1, 2, 0};
        EXPECT_FALSE(RestoreRecordIndex(sample, [&](std::int32_t p) { return std::optional(p == 2 ? bad : p); }));
        EXPECT_EQ(sample.FIndex, (std::vector<std::int32_t>{1, 2, 0}));
    }
}

} // namespace
