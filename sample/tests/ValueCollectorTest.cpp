// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueCollector.h"

#include <gtest/gtest.h>

#include <vector>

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
        TValueCollector values(fields, c.MaxRecords);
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

} // namespace
