// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <algorithm>

namespace {
constexpr std::int64_t FirstBlockSize = 1024;
constexpr std::int64_t LargestBlockSize = 1 << 16;
} // namespace

TValueCollector::TValueCollector(std::int32_t FieldCount)
    : FFieldCount(FieldCount), FBlocks(FieldCount), FCurrent(FieldCount)
{
}

void TValueCollector::StartBlocks()
{
    for (std::int32_t j = 0; j < FFieldCount; ++j)
        if (!FBlocks[j].empty())
            FBlocks[j].back().Size = FFill;
    FBlockSize = std::clamp(FRecordCount / 2, FirstBlockSize, LargestBlockSize);
    FFill = 0;
    for (std::int32_t j = 0; j < FFieldCount; ++j) {
        // Left uninitialised: pages that are never written are never touched.
        FBlocks[j].push_back({std::unique_ptr<double[]>(new double[FBlockSize]), 0});
        FCurrent[j] = FBlocks[j].back().Data.get();
    }
}

void TValueCollector::MoveTo(std::vector<TFieldInfo>& Fields)
{
    for (std::int32_t j = 0; j < FFieldCount; ++j) {
        if (!FBlocks[j].empty())
            FBlocks[j].back().Size = FFill;
        std::vector<double>& values = Fields[j].Values;
        values.clear();
        values.shrink_to_fit();
        values.reserve(FRecordCount);
        for (TBlock& block : FBlocks[j]) {
            values.insert(values.end(), block.Data.get(), block.Data.get() + block.Size);
            block.Data.reset();
        }
        FBlocks[j].clear();
        FBlocks[j].shrink_to_fit();
    }
    FRecordCount = 0;
    FBlockSize = 0;
    FFill = 0;
}
