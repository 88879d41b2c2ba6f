// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <algorithm>
#include <new>
#include <sys/mman.h>

namespace {
constexpr std::int64_t FirstBlockSize = 1024;
constexpr std::int64_t LargestBlockSize = 1 << 16;
} // namespace

TValueCollector::TBlock::TBlock(std::int64_t Capacity) : FBytes(static_cast<std::size_t>(Capacity) * sizeof(double))
{
    // Pages that are never written are never touched.
    void* data = mmap(nullptr, FBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    FData = static_cast<double*>(data);
}

TValueCollector::TBlock::TBlock(TBlock&& Other) noexcept : Size(Other.Size), FData(Other.FData), FBytes(Other.FBytes)
{
    Other.FData = nullptr;
}

void TValueCollector::TBlock::Release()
{
    if (FData)
        munmap(FData, FBytes);
    FData = nullptr;
}

TValueCollector::TValueCollector(std::int32_t FieldCount)
    : FFieldCount(FieldCount), FBlocks(FieldCount), FCurrent(FieldCount)
{}

void TValueCollector::StartBlocks()
{
    for (std::int32_t j = 0; j < FFieldCount; ++j)
        if (!FBlocks[j].empty())
            FBlocks[j].back().Size = FFill;
    FBlockSize = std::clamp(FRecordCount / 2, FirstBlockSize, LargestBlockSize);
    FFill = 0;
    for (std::int32_t j = 0; j < FFieldCount; ++j) {
        FBlocks[j].emplace_back(FBlockSize);
        FCurrent[j] = FBlocks[j].back().Data();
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
            values.insert(values.end(), block.Data(), block.Data() + block.Size);
            block.Release();
        }
        FBlocks[j].clear();
        FBlocks[j].shrink_to_fit();
    }
    FRecordCount = 0;
    FBlockSize = 0;
    FFill = 0;
}
