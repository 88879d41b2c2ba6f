// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EpochStats.h"

#include <cstdint>
#include <vector>

// The statistics of every finished epoch of one network, in the order they
// ran, over all its runs: the figures of its learning curve.
class TEpochHistory {
public:
    void Add(const TEpochStats& Stats) { FEpochs.push_back(Stats); }
    // A new network: its curve starts over. Generation() changes, so that
    // whoever follows the history can tell a new curve from a longer one.
    void Clear();

    const std::vector<TEpochStats>& Epochs() const { return FEpochs; }
    std::uint64_t Generation() const { return FGeneration; }
    // The position of the first epoch with the lowest mean test error among
    // those with a test part; -1 when there is none.
    std::int64_t BestTestEpoch() const;

private:
    std::vector<TEpochStats> FEpochs;
    std::uint64_t FGeneration = 0;
};
