// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordIndex.h"

#include "Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <vector>

namespace {

// The position of the Rank-th (from 0) set bit in a byte, by rank and byte.
constexpr auto SelectInByte = [] {
    std::array<std::array<std::uint8_t, 256>, 8> table{};
    for (int byte = 0; byte < 256; ++byte)
        for (int bit = 0, rank = 0; bit < 8; ++bit)
            if (byte & (1 << bit))
                table[rank++][byte] = static_cast<std::uint8_t>(bit);
    return table;
}();

// The position of the Rank-th (from 0) set bit of Word, which has more than
// Rank set bits; without branches, whose outcome would be as random as the
// draws (broadword selection after Vigna).
int SelectBit(std::uint64_t Word, std::uint64_t Rank)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    std::uint64_t sums = Word - ((Word >> 1) & 0x5555555555555555ULL);
    sums = (sums & 0x3333333333333333ULL) + ((sums >> 2) & 0x3333333333333333ULL);
    sums = ((sums + (sums >> 4)) & 0x0F0F0F0F0F0F0F0FULL) * Ones;          // byte i: set bits in bytes 0 ... i
    const std::uint64_t notAbove = ((Rank * Ones | Highs) - sums) & Highs; // bytes that end at or before Rank
    const int place = static_cast<int>((((notAbove >> 7) * Ones) >> 56) * 8);
    const std::uint64_t before = ((sums << 8) >> place) & 0xFF;
    return place + SelectInByte[Rank - before][(Word >> place) & 0xFF];
}

// The record numbers not yet taken, as one bit per record, with the count of
// each 64-bit word and a Fenwick tree over the counts of blocks of eight words:
// finding the r-th remaining number and removing it take O(log N) each, so
// drawing the whole index is O(N log N) where removing from an ordered list
// would be quadratic. With one tree entry per 512 records the tree stays in
// the cache; a draw touches little more than its word and that word's count.
class TRemainingRecords {
public:
    explicit TRemainingRecords(std::int32_t Count)
        : FWords((Count + 63) / 64, ~std::uint64_t(0)), FCounts(FWords.size(), 64),
          FBlocks((FWords.size() + WordsPerBlock - 1) / WordsPerBlock), FSize(std::bit_ceil(FBlocks)),
          // Entries past the last block are never taken by the descent.
          FTree(FSize + 1, std::numeric_limits<std::int32_t>::max())
    {
        if (Count % 64 != 0) {
            FWords.back() = (std::uint64_t(1) << (Count % 64)) - 1;
            FCounts.back() = static_cast<std::uint8_t>(Count % 64);
        }
        for (std::size_t i = 1; i <= FBlocks; ++i)
            FTree[i] = 0;
        for (std::size_t i = 1; i <= FBlocks; ++i) {
            for (std::size_t w = (i - 1) * WordsPerBlock; w < std::min(i * WordsPerBlock, FWords.size()); ++w)
                FTree[i] += FCounts[w];
            const std::size_t parent = i + (i & -i);
            if (parent <= FBlocks)
                FTree[parent] += FTree[i];
        }
    }

    // Removes the Rank-th (from 0) remaining number and returns it.
    std::int32_t Take(std::int32_t Rank)
    {
        std::size_t block = 0; // count of whole blocks before the one that holds it
        std::int32_t rest = Rank;
        // The tree is padded to a power of two, so the descent needs no bound
        // test, and it selects without branches: which half holds the number
        // is as unpredictable as the draw itself.
        for (std::size_t step = FSize; step > 0; step >>= 1) {
            const std::int32_t below = FTree[block + step];
            const std::int32_t take = -static_cast<std::int32_t>(below <= rest); // all ones or zero
            block += step & static_cast<std::size_t>(static_cast<std::int64_t>(take));
            rest -= below & take;
        }
        std::size_t word = block * WordsPerBlock;
        while (rest >= FCounts[word])
            rest -= FCounts[word++];
        const int bit = SelectBit(FWords[word], static_cast<std::uint64_t>(rest));
        FWords[word] &= ~(std::uint64_t(1) << bit);
        --FCounts[word];
        for (std::size_t i = block + 1; i <= FBlocks; i += i & -i)
            --FTree[i];
        return static_cast<std::int32_t>(word * 64 + bit);
    }

private:
    static constexpr std::size_t WordsPerBlock = 8;

    std::vector<std::uint64_t> FWords;
    std::vector<std::uint8_t> FCounts; // remaining numbers per word
    std::size_t FBlocks;
    std::size_t FSize;               // the tree's entries, a power of two
    std::vector<std::int32_t> FTree; // 1-based, over the blocks
};

} // namespace

void BuildRecordIndex(TSample& Sample)
{
    const std::int32_t count = Sample.FRecordCount;
    Sample.FIndex.assign(count, 0);
    TRemainingRecords remaining(count);
    for (std::int32_t k = count - 1; k >= 0; --k)
        Sample.FIndex[k] = remaining.Take(Random(k + 1));
}

bool RestoreRecordIndex(TSample& Sample,
                        const std::function<std::optional<std::int32_t>(std::int32_t Position)>& StoredEntry)
{
    std::vector<std::int32_t> index(Sample.FRecordCount);
    std::vector<bool> taken(Sample.FRecordCount);
    for (std::int32_t p = 0; p < Sample.FRecordCount; ++p) {
        const std::int32_t record = StoredEntry(p).value_or(p);
        if (record < 0 || record >= Sample.FRecordCount || taken[record])
            return false;
        taken[record] = true;
        index[p] = record;
    }
    Sample.FIndex = std::move(index);
    return true;
}
