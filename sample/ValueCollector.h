// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldInfo.h"

#include <cstdint>
#include <vector>

// Collects the values of a sample record by record while a reader streams
// through its file, for readers that cannot know the record count in advance.
//
// The values go into blocks that grow with the count read so far (never more
// than half of it, and at most a fixed size), so memory that is reserved but
// not filled stays a small share of what is filled. At the end every field's
// values are moved into one array of exactly the record count, block by block,
// each block freed as soon as it is copied; the peak stays near the size of the
// values themselves.
class TValueCollector {
public:
    explicit TValueCollector(std::int32_t FieldCount);

    std::int32_t FieldCount() const { return FFieldCount; }
    std::int64_t RecordCount() const { return FRecordCount; }

    // Appends one record: FieldCount values.
    void Append(const double* Record)
    {
        if (FFill == FBlockSize)
            StartBlocks();
        for (std::int32_t j = 0; j < FFieldCount; ++j)
            FCurrent[j][FFill] = Record[j];
        ++FFill;
        ++FRecordCount;
    }

    // Moves the values into the Values arrays of Fields (FieldCount entries)
    // and leaves the collector empty.
    void MoveTo(std::vector<TFieldInfo>& Fields);

private:
    void StartBlocks();

    // Block memory, returned to the system when released.
    class TBlock {
    public:
        explicit TBlock(std::int64_t Capacity);
        ~TBlock() { Release(); }
        TBlock(TBlock&& Other) noexcept;
        TBlock(const TBlock&) = delete;
        TBlock& operator=(const TBlock&) = delete;
        TBlock& operator=(TBlock&&) = delete;

        double* Data() const { return FData; }
        void Release();

        std::int64_t Size = 0; // values filled
    private:
        double* FData;
        std::size_t FBytes;
    };

    std::int32_t FFieldCount;
    std::int64_t FRecordCount = 0;
    std::int64_t FBlockSize = 0;              // capacity of the blocks being filled
    std::int64_t FFill = 0;                   // values in each of the blocks being filled
    std::vector<std::vector<TBlock>> FBlocks; // per field, in record order
    std::vector<double*> FCurrent;            // per field, the block being filled
};
