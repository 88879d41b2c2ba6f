// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordIndex.h"

#include "Random.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The record numbers not yet taken, one bit per record, in blocks of one
// cache line: seven 64-bit words (448 records) and the count of each word.
// Above the blocks, a tree of counts whose nodes are cache lines too: for
// each of a node's sixteen children, the numbers remaining in the children
// before it. Finding the r-th remaining number walks down one line per level
// (four levels for ten million records, about 90 KB of lines, which stay in
// the cache) and takes the number out on the way, then reads one line of the
// bits; drawing the whole index is O(N log N) where removing from an ordered
// list would be quadratic. Every choice on the way is made without branches:
// which child holds the number is as unpredictable as the draw.
class TRemainingRecords {
public:
    explicit TRemainingRecords(std::int32_t Count)
        : FBlocks((static_cast<std::size_t>(Count) + BlockSize - 1) / BlockSize)
    {
        // Whole words of 64 remaining numbers, then the last one's remainder;
        // the words past the end hold none.
        for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(Count); ++w) {
            const std::size_t left = static_cast<std::size_t>(Count) - w * 64;
            TBlock& block = FBlocks[w / WordsPerBlock];
            block.Words[w % WordsPerBlock] = left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
            block.Counts[w % WordsPerBlock] = static_cast<std::uint8_t>(std::min<std::size_t>(left, 64));
        }
        // The levels from the blocks up to a single node, each node from the
        // totals of its children; missing children count 0.
        std::vector<std::int32_t> totals(FBlocks.size(), 0);
        for (std::size_t b = 0; b < FBlocks.size(); ++b)
            for (const std::uint8_t count : FBlocks[b].Counts)
                totals[b] += count;
        while (totals.size() > 1) {
            std::vector<TNode> level((totals.size() + Fanout - 1) / Fanout);
            std::vector<std::int32_t> above(level.size(), 0);
            for (std::size_t i = 0; i < level.size(); ++i)
                for (std::size_t c = 0; c < Fanout; ++c) {
                    level[i].Before[c / 4][c % 4] = above[i];
                    if (i * Fanout + c < totals.size())
                        above[i] += totals[i * Fanout + c];
                }
            FLevels.insert(FLevels.begin(), std::move(level));
            totals = std::move(above);
        }
    }

    // Removes the Rank-th (from 0) remaining number and returns it.
    std::int32_t Take(std::int32_t Rank)
    {
        std::size_t node = 0; // at the bottom: the block that holds the number
        std::int32_t rest = Rank;
        for (std::vector<TNode>& level : FLevels) {
            TNode& at = level[node];
            // The child is the last whose predecessors hold at most rest
            // numbers (the first child's hold none); it loses one number, so
            // the children after it have one fewer before them. Compared
            // lanes are -1, the others 0.
            const TLanes limit = TLanes{} + rest;
            TLanes within{};
            for (std::size_t q = 0; q < Quarters; ++q)
                within += at.Before[q] <= limit;
            const std::int32_t child = -1 - (within[0] + within[1] + within[2] + within[3]);
            rest -= at.Before[child / 4][child % 4];
            const TLanes after = TLanes{} + child;
            for (std::size_t q = 0; q < Quarters; ++q)
                at.Before[q] += Children[q] > after;
            node = node * Fanout + static_cast<std::size_t>(child);
        }
        // The word within the block, the same way: the numbers in the words
        // before each, summed in the lanes.
        TBlock& block = FBlocks[node];
        TBytes bytes;
        std::memcpy(&bytes, block.Counts, sizeof bytes);
        const TWordLanes counts = __builtin_convertvector(bytes, TWordLanes);
        TWordLanes through = counts + __builtin_shufflevector(counts, TWordLanes{}, 8, 0, 1, 2, 3, 4, 5, 6);
        through += __builtin_shufflevector(through, TWordLanes{}, 8, 8, 0, 1, 2, 3, 4, 5);
        through += __builtin_shufflevector(through, TWordLanes{}, 8, 8, 8, 8, 0, 1, 2, 3);
        const TWordLanes before = through - counts;
        const TWordLanes within = before <= static_cast<std::int16_t>(rest);
        std::int32_t word = -1;
        for (std::size_t w = 0; w < 8; ++w)
            word -= within[w];
        rest -= before[word];

        const int bit = SelectBit(block.Words[word], static_cast<std::uint64_t>(rest));
        block.Words[word] &= ~(std::uint64_t(1) << bit);
        --block.Counts[word];
        return static_cast<std::int32_t>(node * BlockSize + static_cast<std::size_t>(word) * 64 +
                                         static_cast<std::size_t>(bit));
    }

private:
    static constexpr std::size_t WordsPerBlock = 7;
    static constexpr std::size_t BlockSize = WordsPerBlock * 64;
    static constexpr std::size_t Fanout = 16;

    // A node's sixteen counts as four vectors of four, the width every
    // x86-64 processor has.
    using TLanes = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    static constexpr std::size_t Quarters = Fanout / 4;
    static constexpr TLanes Children[Quarters] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
    // A block's eight word counts (the last always 0), as bytes and widened.
    using TBytes = std::uint8_t __attribute__((vector_size(8)));
    using TWordLanes = std::int16_t __attribute__((vector_size(8 * sizeof(std::int16_t))));

    struct alignas(64) TNode {
        TLanes Before[Quarters]; // numbers remaining in the children before each
    };
    struct alignas(64) TBlock {
        std::uint64_t Words[WordsPerBlock]{};
        std::uint8_t Counts[WordsPerBlock + 1]{}; // remaining numbers per word
    };

    std::vector<TBlock> FBlocks;
    std::vector<std::vector<TNode>> FLevels; // from the root down to the nodes over the blocks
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
