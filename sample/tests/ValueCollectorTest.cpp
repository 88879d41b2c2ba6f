// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The readers reserve what the file's size allows for, so only a file that
// grows while it is read takes the collector past its reserve: its arrays
// then grow as vectors do and must keep every value appended before.
TEST(ValueCollector, KeepsEveryValueWhateverTheReserve)
{
    constexpr int fieldCount = 3;
    const auto value = [](std::int64_t Record, int Field) {
        return static_cast<double>(Record * fieldCount + Field) + 0.5;
    };
    struct TCase {
        std::int64_t MaxRecords, Records;
    };
    for (const TCase c : {TCase{0, 3000}, TCase{1000, 5000}}) {
        SCOPED_TRACE(testing::Message() << c.MaxRecords << " reserved, " << c.Records << " appended");
        std::vector<TFieldInfo> fields(fieldCount);
        TValueCollector values(fields, c.MaxRecords * 2 * fieldCount);
        for (std::int64_t i = 0; i < c.Records; ++i) {
            const double record[fieldCount] = {value(i, 0), value(i, 1), value(i, 2)};
            values.Append(record);
        }
        values.Finish();
        ASSERT_EQ(values.RecordCount(), c.Records);
        for (int j = 0; j < fieldCount; ++j) {
            ASSERT_EQ(fields[j].Values.size(), static_cast<std::size_t>(c.Records));
            for (std::int64_t i = 0; i < c.Records; ++i)
                ASSERT_EQ(fields[j].Values[static_cast<std::size_t>(i)], value(i, j))
                    << "record " << i << ", field " << j;
        }
    }
}

#if defined(__linux__)

// The bytes of Values' reserve that are resident.
std::int64_t ResidentBytes(const std::vector<double>& Values)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(Values.data()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(Values.data() + Values.capacity());
    std::vector<unsigned char> resident((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0)
        return -1;
    std::int64_t pages = 0;
    for (const unsigned char r : resident)
        pages += r & 1;
    return pages * static_cast<std::int64_t>(page);
}

// The arrays take large pages only well below the records the input is
// predicted to hold, so they take no more memory than their values; where
// the rest of the input holds fewer records than predicted, at most part of
// one large page per field.
TEST(ValueCollector, TakesNoMoreMemoryThanItsValuesAndPartOfALargePage)
{
    constexpr std::int64_t records = 4'000'000; // 32 MB of values
    constexpr std::int64_t inputBytes = records * 20;
    constexpr std::int64_t largePage = std::int64_t(2) << 20;
    for (const std::int64_t predicted : {records, 2 * records}) {
        SCOPED_TRACE(testing::Message() << predicted << " records predicted");
        std::vector<TFieldInfo> fields(1);
        TValueCollector values(fields, inputBytes);
        for (std::int64_t i = 0; i < records; ++i) {
            values.NoteInputRead(inputBytes * i / predicted);
            const double value = static_cast<double>(i);
            values.Append(&value);
        }
        values.Finish();
        const std::int64_t resident = ResidentBytes(fields[0].Values);
        ASSERT_GT(resident, 0);
        const std::int64_t slack = predicted == records ? 64 << 10 : largePage;
        EXPECT_LE(resident, records * static_cast<std::int64_t>(sizeof(double)) + slack);
        EXPECT_EQ(fields[0].Values[records - 1], static_cast<double>(records - 1));
    }
}

#endif

} // namespace
