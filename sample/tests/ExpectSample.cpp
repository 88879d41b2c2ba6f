// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpectSample.h"

#include <gtest/gtest.h>

// Checks the counts with fatal assertions before the loops index by the expected sizes, then
// compares value by value. Expected records go row by row and the sample by fields, so
// Records[r][j] is matched with FFields[j].Values[r].
void ExpectSample(const TSample& Sample, const std::vector<std::string>& Names,
                  const std::vector<std::vector<double>>& Records)
{
    ASSERT_EQ(Sample.FFieldCount, static_cast<std::int32_t>(Names.size()));
    ASSERT_EQ(Sample.FFields.size(), Names.size());
    ASSERT_EQ(Sample.FRecordCount, static_cast<std::int32_t>(Records.size()));
    for (std::size_t j = 0; j < Names.size(); ++j) {
        const TFieldInfo& field = Sample.FFields[j];
        EXPECT_EQ(field.Name, Names[j]);
        ASSERT_EQ(field.Values.size(), Records.size()) << "field " << j;
        for (std::size_t r = 0; r < Records.size(); ++r)
            EXPECT_EQ(field.Values[r], Records[r][j]) << "field " << j << " (" << Names[j] << "), record " << r;
    }
}
