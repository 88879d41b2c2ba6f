// SPDX-License-Identifier: MIT
#include "Normalization.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lets a case name just the parameters its kind uses: Field(ntAuto, 0, 0, 0, 10, 2) sets Mid 10
// and Disp 2, and the rest stay 0.
TNormalization Field(std::int32_t Kind, double Min = 0, double Max = 0, double Alpha = 0, double Mid = 0,
                     double Disp = 0)
{
    return {Kind, Min, Max, Alpha, Mid, Disp};
}

struct TFormulaCase {
    const char* What;
    TNormalization Field;
    // Two independent pairs: Raw maps to Normalized, and Output maps back to Denormalized. For
    // "linear shifted", 4 in the range -2 to 6 gives 6 / 8 = 0.75, and 0.25 gives -2 + 0.25 * 8 =
    // 0.
    double Raw, Normalized, Output, Denormalized;
};

class NormalisationFormulas : public testing::TestWithParam<TFormulaCase> {};

TEST_P(NormalisationFormulas, MapValueBothWays)
{
    const TFormulaCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Normalize(c.Field, c.Raw), c.Normalized);
    EXPECT_DOUBLE_EQ(NormalizeUnchecked(c.Field, c.Raw), c.Normalized);
    EXPECT_NEAR(Denormalize(c.Field, c.Output), c.Denormalized, 1e-12);
}

// The logarithms make round results: a scaled argument of ln 3 gives 1 / (1 + 1/3) = 0.75, and the
// inverse of 0.25 is -ln 3. For "auto", the argument is the distance from Mid divided by Disp, so
// 10 + 2 ln 3 gives 0.75.
INSTANTIATE_TEST_SUITE_P(Kinds, NormalisationFormulas,
                         testing::Values(TFormulaCase{"linear", Field(ntLinear, 0, 10), 5, 0.5, 0.5, 5},
                                         TFormulaCase{"linear shifted", Field(ntLinear, -2, 6), 4, 0.75, 0.25, 0},
                                         TFormulaCase{"sigmoid", Field(ntSigmoid, 0, 0, 1), 0, 0.5, 0.5, 0},
                                         TFormulaCase{"sigmoid steep", Field(ntSigmoid, 0, 0, 2), std::log(3.0) / 2,
                                                      0.75, 0.75, std::log(3.0) / 2},
                                         TFormulaCase{"auto", Field(ntAuto, 0, 0, 0, 10, 2), 10 + 2 * std::log(3.0),
                                                      0.75, 0.25, 10 - 2 * std::log(3.0)},
                                         TFormulaCase{"none", Field(ntNone), 0.25, 0.25, 0.25, 0.25},
                                         TFormulaCase{"unknown kind acts as none", Field(7, 0, 10, 3), 0.25, 0.25, 0.75,
                                                      0.75}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "linear shifted" becomes "linear_shifted". The
                             // names must also differ from one another.
                             std::string name = info.param.What;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

struct TFaultCase {
    const char* What;
    TNormalization Field;
    bool Denormalize;
    double Value;
    const char* Message;
};

TEST(NormalisationFaults, RaisePlatformMessagesInsteadOfInfOrNaN)
{
    // The numerator decides between two errors when the range is zero: (5 - 3) / 0 is a division
    // by zero, while (3 - 3) / 0 is an invalid operation. In the last case the range itself is
    // 2e308, above the largest double of about 1.8e308.
    const TFaultCase cases[] = {
        {"zero range, value off the bound", Field(ntLinear, 3, 3), false, 5, MsgFloatDivByZero},
        {"zero range, value on the bound", Field(ntLinear, 3, 3), false, 3, MsgInvalidFloatOp},
        {"zero deviation, value off the mean", Field(ntAuto, 0, 0, 0, 1, 0), false, 2, MsgFloatDivByZero},
        {"zero deviation, value on the mean", Field(ntAuto, 0, 0, 0, 1, 0), false, 1, MsgInvalidFloatOp},
        {"sigmoid inverse of 0", Field(ntSigmoid, 0, 0, 1), true, 0, MsgFloatDivByZero},
        {"sigmoid inverse of 1", Field(ntSigmoid, 0, 0, 1), true, 1, MsgInvalidFloatOp},
        {"sigmoid inverse above 1", Field(ntSigmoid, 0, 0, 1), true, 1.5, MsgInvalidFloatOp},
        {"auto inverse of 0", Field(ntAuto, 0, 0, 0, 1, 1), true, 0, MsgFloatDivByZero},
        {"auto inverse of 1", Field(ntAuto, 0, 0, 0, 1, 1), true, 1, MsgInvalidFloatOp},
        {"sigmoid inverse with zero steepness", Field(ntSigmoid, 0, 0, 0), true, 0.25, MsgFloatDivByZero},
        {"sigmoid exponential beyond the largest double", Field(ntSigmoid, 0, 0, 1), false, -1000, MsgFloatOverflow},
        {"linear range beyond the largest double", Field(ntLinear, -1e308, 1e308), true, 0.5, MsgFloatOverflow},
    };
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            if (c.Denormalize)
                Denormalize(c.Field, c.Value);
            else
                Normalize(c.Field, c.Value);
            // Reached only when the call returns normally, so a silent infinity or NaN counts as a
            // failure.
            ADD_FAILURE() << "no error raised";
        } catch (const EKorvalisError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST(NormalisationFaults, EarlierFlagsDoNotLeakIntoALaterCall)
{
    // Being volatile, the zero forces the division to happen at run time, so the processor's flag
    // is really set. Such flags stay set until cleared, and the call below must not take the old
    // one for its own fault.
    volatile double zero = 0;
    volatile double inf = 1 / zero; // leaves the division-by-zero flag set
    (void)inf;
    EXPECT_DOUBLE_EQ(Normalize(Field(ntLinear, 0, 10), 5), 0.5);
}

} // namespace
