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

// The same draws through a textbook Fenwick tree over one count per record,
// fast enough for samples whose order-statistic structure has several levels.
std::vector<std::int32_t> FenwickIndex(std::int32_t Count)
{
    std::vector<std::int32_t> tree(Count + 1, 0), index(Count);
    for (std::int32_t i = 1; i <= Count; ++i) {
        tree[i] += 1;
        if (const std::int32_t parent = i + (i & -i); parent <= Count)
            tree[parent] += tree[i];
    }
    std::int32_t top = 1;
    while (top * 2 <= Count)
        top *= 2;
    for (std::int32_t k = Count - 1; k >= 0; --k) {
        std::int32_t rest = Random(k + 1), at = 0;
        for (std::int32_t step = top; step > 0; step /= 2)
            if (at + step <= Count && tree[at + step] <= rest) {
                at += step;
                rest -= tree[at];
            }
        index[k] = at; // the record numbered at, the (at + 1)-th
        for (std::int32_t i = at + 1; i <= Count; i += i & -i)
            --tree[i];
    }
    return index;
}

struct TIndexCase {
    std::int32_t Count;
    std::vector<std::int32_t> (*Reference)(std::int32_t);
};

TEST(BuildRecordIndex, DrawsThePermutationOfTheListAlgorithm)
{
    // Sizes around the words (64 records) and blocks (448) of the
    // order-statistic structure, and around the levels of its tree (16, 256
    // and 4,096 blocks); the list algorithm itself for the small ones.
    const TIndexCase cases[] = {
        {0, ListIndex},    {1, ListIndex},    {2, ListIndex},         {63, ListIndex},        {64, ListIndex},
        {65, ListIndex},   {447, ListIndex},  {448, ListIndex},       {449, ListIndex},       {4099, ListIndex},
        {7168, ListIndex}, {7169, ListIndex}, {114688, FenwickIndex}, {114689, FenwickIndex}, {1835009, FenwickIndex},
    };
    for (const TIndexCase& c : cases) {
        SCOPED_TRACE(c.Count);
        SetRandSeed(12345u + c.Count);
        const std::vector<std::int32_t> expected = c.Reference(c.Count);
        const std::uint64_t stateAfterList = RandSeed();

        SetRandSeed(12345u + c.Count);
        TSample sample;
        sample.FRecordCount = c.Count;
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
