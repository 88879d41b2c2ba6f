// SPDX-License-Identifier: MIT
#include "Conversions.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pins down how numbers turn into text and back, and how a double rounds to an integer. Each table
// row gives a value, a count of significant digits and the text expected in the general form and
// in the one with two decimals. The tests of the largest doubles feed written text back into the
// parser, so both directions must agree. Bad text must make the Try variants return false and the
// others throw.
struct TFormatCase {
    double Value;
    int Precision;
    const char* General;
    const char* Fixed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TFormatCase.
void PrintTo(const TFormatCase& c, std::ostream* os)
{
    *os << c.General << " (P = " << c.Precision << ")";
}

class FloatForms : public testing::TestWithParam<TFormatCase> {};

TEST_P(FloatForms, GeneralAndFixed)
{
    const auto& c = GetParam();
    EXPECT_EQ(FloatToStrGeneral(c.Value, c.Precision), c.General);
    EXPECT_EQ(FloatToStrFixed(c.Value, c.Precision), c.Fixed);
}

// Both forms switch to an exponent when the rounded integer part needs more than Precision digits:
// 99999.7 at 5 becomes 100000, six digits, hence 1E5, while 12345 still fits. The fixed form takes
// the exact tie 0.125 up to 0.13 and drops the minus sign of a value that rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatForms,
    testing::Values(TFormatCase{123456789, 5, "1.2346E8", "1.2346E8"}, TFormatCase{0.00001234, 5, "1.234E-5", "0.00"},
                    TFormatCase{0.05, 15, "0.05", "0.05"}, TFormatCase{0.5, 15, "0.5", "0.50"},
                    TFormatCase{12.345, 3, "12.3", "12.30"}, TFormatCase{0.0001, 15, "0.0001", "0.00"},
                    TFormatCase{0.00001, 15, "1E-5", "0.00"}, TFormatCase{0, 15, "0", "0.00"},
                    TFormatCase{-2.5, 15, "-2.5", "-2.50"}, TFormatCase{12345, 5, "12345", "12345.00"},
                    TFormatCase{123456, 5, "1.2346E5", "1.2346E5"}, TFormatCase{99999.7, 5, "1E5", "1E5"},
                    TFormatCase{0.125, 15, "0.125", "0.13"},
                    TFormatCase{0.995, 15, "0.995", "0.99"}, // 0.99499999999999999556 in binary,
                    TFormatCase{1.0 / 3, 15, "0.333333333333333", "0.33"}, TFormatCase{2.0 / 3, 4, "0.6667", "0.67"},
                    TFormatCase{0.1, 15, "0.1", "0.10"}, TFormatCase{100, 2, "1E2", "1E2"},
                    TFormatCase{1e21, 15, "1E21", "1E21"}, TFormatCase{-1.5e-300, 15, "-1.5E-300", "0.00"}));

TEST(FloatForms, ShortestFormIsGeneralWith15Digits)
{
    EXPECT_EQ(FloatToStr(0.95), "0.95");
    // The sum is 0.30000000000000004 as a double; fifteen digits round the tail away.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(1e15), "1E15");
    EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
}

// A value whose rounded digits would lie above the largest double is written
// with the digits below it, so that every finite value reads back.
TEST(FloatForms, LargestDoublesReadBack)
{
    const double largest = std::numeric_limits<double>::max();
    // Plain rounding to 15 digits would end in 232, which lies above the largest double and could
    // not be read back.
    EXPECT_EQ(FloatToStr(largest), "1.79769313486231E308");
    EXPECT_EQ(FloatToStr(-largest), "-1.79769313486231E308");
    EXPECT_EQ(FloatToStr(1.797693134862315e308), "1.79769313486231E308");
    EXPECT_EQ(FloatToStr(1.7976931348623149e308), "1.79769313486231E308"); // rounds down anyway
    EXPECT_EQ(FloatToStr(1.79769313486225e308), "1.79769313486225E308");
    EXPECT_EQ(FloatToStrGeneral(largest, 17), "1.7976931348623157E308");
    EXPECT_EQ(FloatToStrFixed(largest, 5), "1.7976E308");
    for (int precision = 1; precision <= 17; ++precision)
        for (const double value : {largest, -largest, std::nextafter(largest, 0.0), 1.7e308, 9.99e307}) {
            SCOPED_TRACE(FloatToStrGeneral(value, precision));
            double back = 0;
            ASSERT_TRUE(TryStrToFloat(FloatToStrGeneral(value, precision), back));
            // The bound is a whole unit of the last digit, not half, because digits may be cut
            // instead of rounded: at precision 1 the largest double becomes 1E308, about 0.8E308
            // away.
            EXPECT_LE(std::abs(back - value), std::abs(value) * std::pow(10.0, 1 - precision));
        }
}

TEST(StrToFloat, AcceptsThePlatformSyntax)
{
    // Too small a number reads as zero (1E-400), while too large a one (1E400) is refused in the
    // next test.
    const std::pair<const char*, double> cases[] = {
        {"0.5", 0.5},   {" -2.5 ", -2.5},  {"+3", 3},
        {"1.", 1},      {".25", 0.25},     {"1E5", 1e5},
        {"1e-3", 1e-3}, {"2.5E+4", 25000}, {"0.333333333333333", 0.333333333333333},
        {"1E-400", 0},  {"000", 0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToFloat(text), value);
    }
}

TEST(StrToFloat, RejectsEverythingElseWithThePlatformMessage)
{
    for (const char* text :
         {"", " ", "0,5", "1e", "1e+", ".", "-", "1.2.3", "abc", "inf", "nan", "0x10", "1E400", "5 5"}) {
        SCOPED_TRACE(text);
        double ignored;
        EXPECT_FALSE(TryStrToFloat(text, ignored));
    }
    try {
        StrToFloat("0,5");
        FAIL();
    } catch (const EKorvalisError& e) {
        EXPECT_STREQ(e.what(), "'0,5' is not a valid floating point value");
    }
}

TEST(StrToInt, DecimalAndHexadecimal)
{
    // Hexadecimal digits give the 32 bits themselves, so 0xFFFFFFFF is -1, while decimal
    // 2147483648 is out of range.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"  12", 12},
        {"0x1F", 31},
        {"0X10", 16},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"0xFFFFFFFF", -1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToInt(text), value);
    }
    // Unlike StrToFloat, a trailing space is an error here, though leading ones are skipped.
    for (const char* text : {"", "1.5", "12 ", "2147483648", "0x", "0x100000000", "ten", "1e3"}) {
        SCOPED_TRACE(text);
        std::int32_t ignored;
        EXPECT_FALSE(TryStrToInt(text, ignored));
    }
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                StrToInt("1.5");
            } catch (const EKorvalisError& e) {
                EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
                throw;
            }
        },
        EKorvalisError);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    // Only an exact tie goes to the even side; 2.51 is past it.
    EXPECT_EQ(RoundHalfEven(2.51), 3);
    EXPECT_THROW(RoundHalfEven(1e10), EKorvalisError);
    EXPECT_THROW(RoundHalfEven(std::nan("")), EKorvalisError);
}

} // namespace
