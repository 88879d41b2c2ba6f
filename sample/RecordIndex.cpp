// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordIndex.h"

#include "Random.h"

#include <bit>
#include <vector>

namespace {

// The record numbers not yet taken, as one bit per record, with a Fenwick tree
// over the counts of the 64-bit words: finding the r-th remaining number and
// removing it take O(log N) each, so drawing the whole index is O(N log N)
// where removing from an ordered list would be quadratic. The tree has one
// entry per 64 records and stays in the cache far longer than a tree over the
// records themselves would.
class TRemainingRecords {
public:
    explicit TRemainingRecords(std::int32_t Count)
        : FWords((Count + 63) / 64, ~std::uint64_t(0)), FTree(FWords.size() + 1, 0)
    {
        const std::size_t words = FWords.size();
        if (Count % 64 != 0)
            FWords.back() = (std::uint64_t(1) << (Count % 64)) - 1;
        for (std::size_t i = 1; i <= words; ++i) {
            FTree[i] += std::popcount(FWords[i - 1]);
            const std::size_t parent = i + (i & -i);
            if (parent <= words)
                FTree[parent] += FTree[i];
        }
        FTopStep = words == 0 ? 0 : std::bit_floor(words);
    }

    // Removes the Rank-th (from 0) remaining number and returns it.
    std::int32_t Take(std::int32_t Rank)
    {
        std::size_t word = 0; // count of whole words before the one that holds it
        std::int32_t rest = Rank;
        for (std::size_t step = FTopStep; step > 0; step >>= 1) {
            const std::size_t next = word + step;
            if (next < FTree.size() && FTree[next] <= rest) {
                word = next;
                rest -= FTree[next];
            }
        }
        const int bit = SelectBit(FWords[word], rest);
        FWords[word] &= ~(std::uint64_t(1) << bit);
        for (std::size_t i = word + 1; i < FTree.size(); i += i & -i)
            --FTree[i];
        return static_cast<std::int32_t>(word * 64 + bit);
    }

private:
    // Position of the Rank-th (from 0) set bit of Word, which has more than Rank.
    static int SelectBit(std::uint64_t Word, int Rank)
    {
        int offset = 0;
        for (;;) {
            const int inByte = std::popcount(Word & 0xFF);
            if (Rank < inByte)
                break;
            Rank -= inByte;
            Word >>= 8;
            offset += 8;
        }
        for (;; Word >>= 1, ++offset)
            if ((Word & 1) && Rank-- == 0)
                return offset;
    }

    std::vector<std::uint64_t> FWords;
    std::vector<std::int32_t> FTree; // 1-based
    std::size_t FTopStep;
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

std::int32_t TakeNextRecord(TSample& Sample)
{
    const std::int32_t record = Sample.FIndex[Sample.FIndexPos];
    if (++Sample.FIndexPos >= Sample.FRecordCount)
        Sample.FIndexPos = 0;
    return record;
}

bool RestoreRecordIndex(TSample& Sample, const std::function<std::optional<std::int32_t>(std::int32_t Position)>& StoredEntry)
{
    std::vector<std::int32_t> index(Sample.FRecordCount);
    for (std::int32_t p = 0; p < Sample.FRecordCount; ++p) {
        const std::optional<std::int32_t> stored = StoredEntry(p);
        index[p] = stored.value_or(p);
        if (index[p] < 0 || index[p] >= Sample.FRecordCount)
            return false;
    }
    Sample.FIndex = std::move(index);
    return true;
}
