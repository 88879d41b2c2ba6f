// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TFieldInfo Field(std::int32_t Kind, double Min, double Max, double Alpha, double Mid, double Disp)
{
    TFieldInfo f;
    f.NormType = Kind;
    f.Min = Min;
    f.Max = Max;
    f.Alpha = Alpha;
    f.Mid = Mid;
    f.Disp = Disp;
    f.DataMin = -100; // the data's range takes no part in the formulas
    f.DataMax = 100;
    return f;
}

// Each case gives every parameter a different value, so that a descriptor
// member passed in the wrong place shows.
TEST(FieldInfo, FeedsItsOwnParametersToTheFormulas)
{
    struct TCase {
        TFieldInfo Field;
        double Raw, Input, Output, Denormalized;
    };
    const TCase cases[] = {
        {Field(ntLinear, 0, 10, 3, 7, 9), 2.5, -0.5, 0.25, 2.5},
        {Field(ntSigmoid, 4, 6, 2, 7, 9), std::log(3.0) / 2, 0.5, 0.75, std::log(3.0) / 2},
        {Field(ntAuto, 4, 6, 3, 10, 2), 10 + 2 * std::log(3.0), 0.5, 0.25, 10 - 2 * std::log(3.0)},
        {Field(ntNone, 4, 6, 3, 7, 9), 0.25, -0.5, 0.25, 0.25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field.NormType);
        EXPECT_DOUBLE_EQ(InputValue(c.Field, c.Raw), c.Input);
        EXPECT_DOUBLE_EQ(2 * NormalizeValueUnchecked(c.Field, c.Raw) - 1, c.Input);
        EXPECT_NEAR(DenormalizeValue(c.Field, c.Output), c.Denormalized, 1e-12);
    }
}

} // namespace
