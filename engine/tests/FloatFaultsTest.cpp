// SPDX-License-Identifier: MIT
#include "FloatFaults.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Values the optimiser cannot fold away.
volatile double Zero = 0.0;
volatile double One = 1.0;
volatile double Huge = std::numeric_limits<double>::max();
volatile double Tiny = std::numeric_limits<double>::min();
volatile double Sink;

// Runs the operation under a new fault scope and returns the text of what Check throws, or an
// empty string if it throws nothing. The parameter is a plain function pointer, so only lambdas
// without captures fit; that is why the operands are globals.
std::string FaultOf(void (*operation)())
{
    TFloatFaultScope scope;
    operation();
    try {
        scope.Check();
    } catch (const EKorvalisError& e) {
        return e.what();
    }
    return "";
}

TEST(FloatFaults, EachFaultHasThePlatformMessage)
{
    EXPECT_EQ(FaultOf([] { Sink = Zero / Zero; }), "Invalid floating point operation");
    // log(0) gives minus infinity and flags a division by zero, then minus infinity times 0 is
    // invalid; the invalid operation is the one reported.
    EXPECT_EQ(FaultOf([] { Sink = std::log(Zero) * Zero; }), "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] { Sink = One / Zero; }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { Sink = std::log(Zero); }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { Sink = Huge * 2; }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { Sink = std::exp(1000.0 * One); }), "Floating point overflow");
}

TEST(FloatFaults, SeveralFaultsRaiseTheFirstInOrder)
{
    // The operations run in the reverse of the reporting order, so the last fault raised must win
    // here.
    EXPECT_EQ(FaultOf([] {
                  Sink = Huge * 2;
                  Sink = One / Zero;
                  Sink = Zero / Zero;
              }),
              "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] {
                  Sink = Huge * 2;
                  Sink = One / Zero;
              }),
              "Floating point division by zero");
    // Raising clears every flag.
    EXPECT_EQ(FaultOf([] {}), "");
}

TEST(FloatFaults, UnderflowAndInexactRaiseNothing)
{
    // The square of the smallest normal double is far below the smallest subnormal, so it rounds
    // to 0.
    EXPECT_EQ(FaultOf([] { Sink = Tiny * Tiny; }), "");
    EXPECT_EQ(FaultOf([] { Sink = One / 3; }), "");
    EXPECT_EQ(FaultOf([] { Sink = std::exp(-1000.0 * One); }), "");
}

TEST(FloatFaults, FaultsBeforeTheScopeDoNotCount)
{
    // Leaves the division flag set before FaultOf creates its scope.
    Sink = One / Zero;
    EXPECT_EQ(FaultOf([] { Sink = One + One; }), "");
}

} // namespace
