// SPDX-License-Identifier: MIT
#include "Conversions.h"

#include "Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Parses text into doubles and 32-bit integers, and formats numbers as text. The Try parsers do
// the scanning and report failure through their result, while StrToFloat and StrToInt wrap them
// and raise an error quoting the text. Formatting real numbers goes through TDecimal: ToDecimal
// expands the magnitude, RoundDecimal cuts it to the wanted digits, and the writers place the
// point and take the sign from the original value. FloatToStrFixed hands over to FloatToStrGeneral
// when the integer part is too long. Zero and non-finite values are dealt with before ToDecimal,
// which expects neither.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The decimal digits of a finite, non-zero magnitude: value = 0.Digits × 10^Exponent.
// Forty-one digits are exact enough that rounding them again at any position a
// caller asks for gives the rounding of the exact binary value.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

// Prints one digit, the point and 40 more, then moves the point to the front: 12.5 prints as
// 1.25...e+01, so Digits starts with 125 and Exponent is 2.
TDecimal ToDecimal(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 40);
    const std::string_view text(buffer, result.ptr - buffer);
    const auto e = text.find('e');
    TDecimal decimal;
    for (char c : text.substr(0, e))
        if (IsDigit(c))
            decimal.Digits += c;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so the plus of e+01 is stepped over first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    decimal.Exponent = exponent + 1;
    return decimal;
}

// Keeps Count significant digits, rounding half away from zero, or toward
// zero when asked. A count of 0 or less keeps nothing, except that a carry may
// leave the single digit 1.
void RoundDecimal(TDecimal& d, int count, bool towardZero = false)
{
    if (count >= static_cast<int>(d.Digits.size()))
        return;
    if (count < 0) {
        d.Digits.clear();
        return;
    }
    const bool up = !towardZero && d.Digits[count] >= '5';
    d.Digits.resize(count);
    if (up) {
        // The carry runs left through the nines. If it leaves the front, a 1 is put there and the
        // exponent grows: 9.99 cut to two digits goes 99, 00, 100, 10 and ends as digit 1 with
        // exponent 2.
        int i = count - 1;
        while (i >= 0 && d.Digits[i] == '9')
            d.Digits[i--] = '0';
        if (i >= 0) {
            ++d.Digits[i];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            d.Digits.resize(count > 0 ? count : 1);
            ++d.Exponent;
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
}

// Whether the decimal's value lies beyond the largest double, so that its
// text would not read back.
bool AboveLargestDouble(const TDecimal& d)
{
    static const TDecimal largest = ToDecimal(std::numeric_limits<double>::max());
    // Both values have the form 0.Digits with a non-zero first digit, so the larger exponent alone
    // decides.
    if (d.Exponent != largest.Exponent)
        return d.Exponent > largest.Exponent;
    // Same exponent, no trailing zeros: the digits compare as text.
    return d.Digits > largest.Digits;
}

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Digits 0-based position i of the decimal, '0' beyond the stored ones.
char DigitAt(const TDecimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.Digits.size()) ? d.Digits[i] : '0';
}

} // namespace

// Checks the syntax by hand before from_chars converts the digits, because from_chars takes no
// plus sign and would stop quietly at trailing text. On failure, value is left untouched.
bool TryStrToFloat(std::string_view text, double& value)
{
    const std::string_view s = Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t numberStart = i;
    int integerDigits = 0, fractionDigits = 0, leadingZeros = 0;
    bool nonZeroSeen = false;
    int order = 0; // decimal position of the first non-zero digit, for range decisions
    for (; i < s.size() && IsDigit(s[i]); ++i, ++integerDigits) {
        if (s[i] != '0' && !nonZeroSeen) {
            nonZeroSeen = true;
            order = 0;
        }
        if (nonZeroSeen)
            ++order;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fractionDigits) {
            if (!nonZeroSeen) {
                if (s[i] != '0') {
                    nonZeroSeen = true;
                    // For 0.001 two zeros precede the 1, so order is -2, matching 0.1 × 10^-2; for
                    // 123 it is 3.
                    order = -leadingZeros;
                } else {
                    ++leadingZeros;
                }
            }
        }
    }
    if (integerDigits + fractionDigits == 0)
        return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        if (i >= s.size() || !IsDigit(s[i]))
            return false;
        // Further exponent digits are consumed but no longer added, so a very long exponent cannot
        // overflow and still counts as huge.
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != s.size())
        return false;
    // Zero is settled here whatever its exponent, keeps its sign, and never reaches the range
    // decision below, where order would mean nothing.
    if (!nonZeroSeen) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    double parsed = 0;
    const auto result = std::from_chars(s.data() + numberStart, s.data() + s.size(), parsed);
    // from_chars reports too large and too small alike, so the decimal position tells them apart:
    // 1e400 gives 1 + 400 and is refused, 1e-400 gives 1 - 400 and reads as 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (order + exponent > 0)
            return false; // beyond the largest double
        parsed = 0;       // below the smallest one
    } else if (result.ec != std::errc() || result.ptr != s.data() + s.size() || std::isinf(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

double StrToFloat(std::string_view text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        RaiseError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

// Reads the magnitude as unsigned 64-bit, so a second sign is refused, and applies the sign
// afterwards. Trailing blanks fail, since the digits must reach the end of the text. On failure,
// value is left untouched.
bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), magnitude, base);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    std::int64_t signedValue;
    if (base == 16) {
        // Hexadecimal spells the 32 bits of the value, as the platform reads it.
        if (magnitude > 0xFFFFFFFFULL)
            return false;
        // $FFFFFFFF becomes -1 here, and a leading minus then turns it into 1.
        signedValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    } else {
        // One more than the largest positive value is let through for -2147483648; without the
        // minus, the range check below refuses it.
        if (magnitude > 2147483648ULL)
            return false;
        signedValue = static_cast<std::int64_t>(magnitude);
    }
    if (negative)
        signedValue = -signedValue;
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        RaiseError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::string IntToStr(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToStrGeneral(double value, int Precision)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    TDecimal d = ToDecimal(std::fabs(value));
    RoundDecimal(d, Precision);
    // Rounding the largest doubles up writes a number above every double,
    // which would not read back; the digits below it do.
    if (AboveLargestDouble(d)) {
        // Digits were already cut, so the expansion is made anew. At 15 digits the largest double
        // would round up to 1.79769313486232E308; cutting gives 1.79769313486231E308.
        d = ToDecimal(std::fabs(value));
        RoundDecimal(d, Precision, true);
    }
    const int digits = static_cast<int>(d.Digits.size());
    std::string text = value < 0 ? "-" : "";
    // Exponent is one more than the scientific exponent: 0.0001 has -3 and stays plain, while
    // 0.00001 has -4 and becomes 1E-5.
    if (d.Exponent >= -3 && d.Exponent <= Precision) {
        if (d.Exponent <= 0) {
            text += "0.";
            text.append(-d.Exponent, '0');
            text += d.Digits;
        } else {
            for (int i = 0; i < d.Exponent; ++i)
                text += DigitAt(d, i);
            if (digits > d.Exponent)
                text += "." + d.Digits.substr(d.Exponent);
        }
    } else {
        text += d.Digits[0];
        if (digits > 1)
            text += "." + d.Digits.substr(1);
        text += 'E';
        text += IntToStr(d.Exponent - 1);
    }
    return text;
}

std::string FloatToStrFixed(double value, int Precision, int Decimals)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    TDecimal d;
    if (value != 0) {
        d = ToDecimal(std::fabs(value));
        // Exponent + Decimals is the number of digits down to the last decimal written: 12.346
        // with two decimals keeps 4 digits and gives 12.35. For 0.007 the count is 0, and the
        // carry alone makes 0.01.
        RoundDecimal(d, std::min(Precision, d.Exponent + Decimals));
    }
    // Covers zero and values rounded away entirely, which lose their sign: -0.004 with two
    // decimals is 0.00.
    if (d.Digits.empty())
        return "0." + std::string(Decimals, '0');
    // Tested after rounding, because a carry can lengthen the integer part: 999.9 at precision 3
    // becomes 1000 and is written 1E3.
    if (d.Exponent > Precision)
        return FloatToStrGeneral(value, Precision);
    std::string text = value < 0 ? "-" : "";
    if (d.Exponent <= 0)
        text += '0';
    for (int i = 0; i < d.Exponent; ++i)
        text += DigitAt(d, i);
    text += '.';
    // For 0.05 the exponent is -1, so the first index is -1 and DigitAt supplies the zero after
    // the point.
    for (int i = 0; i < Decimals; ++i)
        text += DigitAt(d, d.Exponent + i);
    return text;
}

std::string FloatToStr(double value)
{
    return FloatToStrGeneral(value, 15);
}

// nearbyint follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
std::int32_t RoundHalfEven(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, raises the error
    // too instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        RaiseError(MsgInvalidFloatOp);
    return static_cast<std::int32_t>(rounded);
}
