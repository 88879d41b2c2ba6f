// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSample.h"

#include "CP1251.h"
#include "Errors.h"
#include "TextLineReader.h"
#include "Utf8Text.h"
#include "ValueCollector.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

[[noreturn]] void Fail()
{
    RaiseError(Tr("TextSample", MsgTextSampleError));
}

// Powers of ten that a double holds exactly: a mantissa of at most 53 bits
// divided by one of them is correctly rounded (Clinger's fast path).
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t LargestExactMantissa = std::uint64_t(1) << 53;

bool IsDigit(unsigned char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

constexpr std::uint64_t PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of the first Count (0 to 8) ASCII digits at P, the first one the
// most significant: three multiplications instead of eight steps.
std::uint64_t DigitsValue(const unsigned char* P, int Count)
{
    std::uint64_t word;
    std::memcpy(&word, P, sizeof word);
    // The digits to the top; the zero bytes below count as leading zeros.
    word = Count == 0 ? 0 : word << (8 * (8 - Count));
    word = ((word & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
    word = ((word & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    return ((word & 0x0000FFFF0000FFFF) * 42949672960001) >> 32;
}

// The digits, an optional point and more digits at P, up to End: their value
// as an integer (wrapping past 19 digits, where the caller does not use it),
// the count of digits after the point, and whether there is a point.
struct TDigits {
    std::uint64_t Mantissa = 0;
    std::ptrdiff_t Decimals = 0;
    bool Point = false;
};

TDigits ReadDigitsByByte(const unsigned char*& P, const unsigned char* End)
{
    TDigits d;
    const unsigned char* p = P;
    for (; p < End && IsDigit(*p); ++p)
        d.Mantissa = d.Mantissa * 10 + (*p - '0');
    d.Point = p < End && *p == '.';
    if (d.Point) {
        const unsigned char* fraction = ++p;
        for (; p < End && IsDigit(*p); ++p)
            d.Mantissa = d.Mantissa * 10 + (*p - '0');
        d.Decimals = p - fraction;
    }
    P = p;
    return d;
}

// Converts the number that starts at the digit *P, up to End; P moves past it.
double ReadNumber(const unsigned char*& P, const unsigned char* End)
{
    const unsigned char* start = P;
    const unsigned char* p = P;
    const TDigits d = ReadDigitsByByte(p, End);
    const std::uint64_t mantissa = d.Mantissa;
    const std::ptrdiff_t decimals = d.Decimals;
    const bool point = d.Point;
    if (p < End && (*p == '.' || *p == ','))
        Fail(); // a second point or a decimal comma
    const std::ptrdiff_t digits = p - start - point;
    bool exponent = false;
    std::int64_t exponentValue = 0; // stops growing far beyond any double's range
    if (p + 1 < End && (*p == 'e' || *p == 'E') && IsDigit(p[-1])) {
        const unsigned char* e = p + 1;
        const bool negativeExponent = *e == '-';
        if (*e == '+' || *e == '-')
            ++e;
        if (e < End && IsDigit(*e)) {
            for (; e < End && IsDigit(*e); ++e)
                exponentValue = std::min<std::int64_t>(exponentValue * 10 + (*e - '0'), 100000);
            if (e < End && IsNumberChar(*e))
                Fail(); // "1e5.2" is no number
            if (negativeExponent)
                exponentValue = -exponentValue;
            exponent = true;
            p = e;
        }
    }
    P = p;
    if (digits <= 19) {
        // An integer converts exactly rounded; so does one of at most 53 bits
        // divided by a power of ten (dividing by 1 changes nothing).
        if (!exponent && decimals == 0)
            return static_cast<double>(mantissa);
        if (!exponent && mantissa <= LargestExactMantissa && decimals <= 22)
            return static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
        // Clinger's fast path: both operands exact, so the one rounding of the
        // product or the quotient is the correct one.
        const std::int64_t power = exponentValue - decimals;
        if (mantissa <= LargestExactMantissa && power >= 0 && power <= 22)
            return static_cast<double>(mantissa) * ExactPowersOfTen[power];
        if (mantissa <= LargestExactMantissa && power < 0 && power >= -22)
            return static_cast<double>(mantissa) / ExactPowersOfTen[-power];
    }
    double value = 0;
    const auto first = reinterpret_cast<const char*>(start);
    const auto last = reinterpret_cast<const char*>(p);
    const auto result = fast_float::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || std::isinf(value))
        Fail();
    return value;
}

// The length of the name character at the start of Text in a UTF-8 header:
// 1 for a name character of ASCII, 2 for a Cyrillic letter А-я (U+0410 to
// U+044F, the letters that are name characters in 1251), 0 for any other
// character, whose first byte then separates.
int Utf8NameCharLength(std::string_view Text)
{
    const auto c = static_cast<unsigned char>(Text[0]);
    if (c < 0x80)
        return IsNameChar(c) ? 1 : 0;
    if (Text.size() < 2)
        return 0;
    const auto next = static_cast<unsigned char>(Text[1]);
    return (c == 0xD0 && next >= 0x90 && next <= 0xBF) || (c == 0xD1 && next >= 0x80 && next <= 0x8F) ? 2 : 0;
}

// Whether the header was saved as UTF-8: a byte-order mark, or valid UTF-8
// holding a character beyond ASCII (1251 text practically never is).
bool IsUtf8Header(std::string_view Header)
{
    return Header.starts_with(Utf8ByteOrderMark) ||
        (IsValidUtf8(Header) && std::any_of(Header.begin(), Header.end(), [](char c) { return c & 0x80; }));
}

// The names of the header: the longest runs of name characters. A UTF-8
// header has the same name characters as a 1251 one, so a sample reads the
// same whichever of the two it was saved in.
std::vector<std::string> CutNames(std::string_view Header)
{
    const bool utf8 = IsUtf8Header(Header);
    if (Header.starts_with(Utf8ByteOrderMark))
        Header.remove_prefix(Utf8ByteOrderMark.size());
    const auto nameCharLength = [&](std::size_t At) {
        if (utf8)
            return Utf8NameCharLength(Header.substr(At));
        return IsNameChar(Header[At]) ? 1 : 0;
    };
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < Header.size()) {
        int length = nameCharLength(i);
        if (length == 0) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (length > 0) {
            i += length;
            length = i < Header.size() ? nameCharLength(i) : 0;
        }
        const std::string_view name = Header.substr(start, i - start);
        names.push_back(utf8 ? std::string(name) : CP1251ToUtf8(name));
    }
    return names;
}

double WithSign(double Value, bool Negative)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(Value) ^ std::uint64_t(Negative) << 63);
}

// Whether the number starting at P is negative: a minus directly before it,
// not directly after a number character.
bool IsNegative(const unsigned char* P, const unsigned char* Begin)
{
    return P > Begin && P[-1] == '-' && (P - 1 == Begin || !IsNumberChar(P[-2]));
}

} // namespace

bool ScanNumbers(std::string_view Line, double* Buffer, std::int32_t FieldCount)
{
    const auto begin = reinterpret_cast<const unsigned char*>(Line.data());
    const auto end = begin + Line.size();
    std::int64_t count = 0;
    for (const unsigned char* p = begin; p < end;) {
        if (!IsDigit(*p)) {
            ++p;
            continue;
        }
        const bool negative = IsNegative(p, begin);
        const double value = ReadNumber(p, end);
        if (count < FieldCount)
            Buffer[count] = WithSign(value, negative);
        ++count;
    }
    return count == FieldCount;
}

namespace {

// ScanNumbers, where the 16 bytes after the line can be read: the same
// numbers, found and converted without a step per byte. Each step loads the
// sixteen bytes after the last number and classifies them at once; the next
// number's first digit, the end of its run of number characters and its
// point are bit scans of those masks. A number of up to eight digits before
// and after the point, without an exponent and within the window (nearly
// every number of a sample) converts there without a branch on its shape;
// every other number is left to ReadNumber. Returns the count of numbers.
std::int64_t ScanPaddedLine(std::string_view Line, double* Buffer, std::int32_t FieldCount)
{
    const auto begin = reinterpret_cast<const unsigned char*>(Line.data());
    const auto end = begin + Line.size();
    std::int64_t count = 0;
    const unsigned char* p = begin;
    while (p < end) {
        const std::ptrdiff_t left = end - p;
        const unsigned inLine = left >= 16 ? 0xFFFFu : (1u << left) - 1;
        unsigned digits, separators, minus;
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
        digits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)));
        separators = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')))));
        minus = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'))));
#else
        digits = separators = minus = 0;
        for (int k = 0; k < 16; ++k) {
            digits |= unsigned(IsDigit(p[k])) << k;
            separators |= unsigned(p[k] == '.' || p[k] == ',') << k;
            minus |= unsigned(p[k] == '-') << k;
        }
#endif
        digits &= inLine;
        if (digits == 0) {
            // The last byte may be the minus of a number in the next window.
            p += 15;
            continue;
        }
        separators &= inLine;
        const unsigned numberChars = digits | separators;
        const int at = std::countr_zero(digits);
        const int run = std::countr_zero(~(numberChars >> at));
        const int whole = std::countr_zero(~(digits >> at));
        const int fraction = run - whole - 1; // -1 without a point
        const unsigned char* start = p + at;
        // A minus directly before the digit, and no number character before
        // the minus (the byte before the window included).
        const bool before = p > begin && IsNumberChar(p[-1]);
        const bool negative = ((minus << 1) >> at & 1) && !(((numberChars << 2) | unsigned(before) << 1) >> at & 1);
        double value;
        if (at + run < 16 && whole <= 8 && fraction <= 8 && (start[run] | 0x20) != 'e' &&
            (separators >> at & ((1u << run) - 1)) == (fraction >= 0 ? 1u << whole : 0u) &&
            (fraction >= 0 ? start[whole] == '.' : true)) {
            // Digits, or digits, a point and digits (or none): no comma, no
            // second point, no exponent.
            const int decimals = std::max(fraction, 0);
            const std::uint64_t mantissa =
                DigitsValue(start, whole) * PowersOfTen[decimals] + DigitsValue(start + whole + 1, decimals);
            // Below 10^16: as a signed integer, the conversion needs no
            // branch for the top bit.
            value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / ExactPowersOfTen[decimals];
            p = start + run;
        } else {
            // Through a copy: p itself stays in a register.
            const unsigned char* next = start;
            value = ReadNumber(next, end);
            p = next;
        }
        if (count < FieldCount)
            Buffer[count] = WithSign(value, negative);
        ++count;
    }
    return count;
}

} // namespace

void ReadTextSample(TSample& Sample, const std::string& FileName)
{
    TTextLineReader reader(FileName);
    if (!reader.Opened())
        Fail();
    std::string_view line;
    std::vector<std::string> names;
    if (reader.ReadTextLine(line))
        names = CutNames(line);
    if (names.empty())
        Fail();
    const auto fieldCount = static_cast<std::int32_t>(names.size());
    std::vector<TFieldInfo> fields(fieldCount);
    for (std::int32_t j = 0; j < fieldCount; ++j)
        fields[j].Name = std::move(names[j]);
    names = {};

    // A record holds a digit per field, a separator between two of them and
    // a line end before the next record: 2 * fieldCount bytes but for the
    // last record's line end.
    const std::int64_t dataBytes = reader.FileSize() - static_cast<std::int64_t>(line.size());
    TValueCollector values(fields, std::max<std::int64_t>(dataBytes, 0) / (2 * std::int64_t(fieldCount)));
    std::vector<double> record(fieldCount);
    std::int64_t lineNumber = 1;
    std::int64_t skippedCount = 0;
    std::vector<std::int64_t> skipped;
    while (reader.ReadTextLine(line)) {
        ++lineNumber;
        const std::int64_t count = ScanPaddedLine(line, record.data(), fieldCount);
        if (count != fieldCount) {
            // Blank lines, the lone LF of a CR LF file and lines of words are
            // no data; a line of numbers is a record lost.
            if (count > 0 && skippedCount++ < MaxSkippedLines)
                skipped.push_back(lineNumber);
            continue;
        }
        if (values.RecordCount() == std::numeric_limits<std::int32_t>::max())
            Fail();
        values.Append(record.data());
    }
    if (reader.Failed())
        Fail();
    values.Finish();

    const auto recordCount = static_cast<std::int32_t>(values.RecordCount());
    Sample.FFields = std::move(fields);
    Sample.FFieldCount = fieldCount;
    Sample.FRecordCount = recordCount;
    Sample.FSkippedLineCount = skippedCount;
    Sample.FSkippedLines = std::move(skipped);
}
