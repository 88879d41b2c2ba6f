// SPDX-License-Identifier: GPL-3.0-or-later
#include "EpochHistory.h"

// Empties the history under a new generation number, and finds the best test epoch in one scan.
void TEpochHistory::Clear()
{
    FEpochs.clear();
    ++FGeneration;
}

std::int64_t TEpochHistory::BestTestEpoch() const
{
    std::int64_t Best = -1;
    for (std::size_t i = 0; i < FEpochs.size(); ++i) {
        const TEpochStats& Stats = FEpochs[i];
        // Best < 0 is tested first, so FEpochs[-1] is never read.
        if (Stats.TestCount > 0 && (Best < 0 || Stats.MeanTestErr < FEpochs[Best].MeanTestErr))
            Best = static_cast<std::int64_t>(i);
    }
    return Best;
}
