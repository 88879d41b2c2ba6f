// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSample.h"

#include "CP1251.h"
#include "DecimalDigits.h"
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
#include <limits>
#include <vector>

namespace {

[[noreturn]] void Fail()
{
    RaiseError(Tr("TextSample", MsgTextSampleError));
}

bool IsDigit(unsigned char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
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
        // An integer converts exactly rounded.
        if (!exponent && decimals == 0)
            return static_cast<double>(mantissa);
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

namespace {

// The numbers of a line from its byte From on, found and converted a byte at
// a time, where Count numbers lie before From and From is the first digit
// of a number or a byte before it; the first FieldCount go to Buffer.
// Returns the count of the line's numbers.
std::int64_t ScanLineByByteFrom(std::string_view Line, std::size_t From, std::int64_t Count, double* Buffer,
                                std::int32_t FieldCount)
{
    const auto begin = reinterpret_cast<const unsigned char*>(Line.data());
    const auto end = begin + Line.size();
    std::int64_t count = Count;
    for (const unsigned char* p = begin + From; p < end;) {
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
    return count;
}

// The numbers of a line found and converted a byte at a time; the first
// FieldCount go to Buffer. Returns their count.
std::int64_t ScanLineByByte(std::string_view Line, double* Buffer, std::int32_t FieldCount)
{
    return ScanLineByByteFrom(Line, 0, 0, Buffer, FieldCount);
}

// Bits of 16 bytes: digits, number characters, minus and plus signs, the
// letters e and E, commas, CRs and LFs.
struct TClassBits {
    unsigned Digits, NumberChars, Minus, Plus, Exponents, Commas, CRs, LFs;
};

// The classes of the 16 bytes at P (SSE2, or a byte at a time where the
// program is built without it).
[[gnu::always_inline]] inline TClassBits ClassifySixteen(const unsigned char* P)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    const __m128i digits = DigitBytes(bytes);
    const __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
    const __m128i separators = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')), commas);
    const __m128i exponents = _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('e'));
    return {static_cast<unsigned>(_mm_movemask_epi8(digits)),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digits, separators))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')))),
            static_cast<unsigned>(_mm_movemask_epi8(exponents)),
            static_cast<unsigned>(_mm_movemask_epi8(commas)),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))))};
#else
    TClassBits bits{0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 16; ++k) {
        bits.Digits |= unsigned(IsDigit(P[k])) << k;
        bits.NumberChars |= unsigned(IsNumberChar(P[k])) << k;
        bits.Minus |= unsigned(P[k] == '-') << k;
        bits.Plus |= unsigned(P[k] == '+') << k;
        bits.Exponents |= unsigned((P[k] | 0x20) == 'e') << k;
        bits.Commas |= unsigned(P[k] == ',') << k;
        bits.CRs |= unsigned(P[k] == '\r') << k;
        bits.LFs |= unsigned(P[k] == '\n') << k;
    }
    return bits;
#endif
}

// TClassBits of 64 bytes, bit k for byte k.
struct TWordBits {
    std::uint64_t Digits, NumberChars, Minus, Plus, Exponents, Commas, CRs, LFs;
};

// The classes of 64 bytes, 16 at a time.
struct TSixteenByteClasses {
    [[gnu::always_inline]] static TWordBits Of(const unsigned char* Word)
    {
        TWordBits word{0, 0, 0, 0, 0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const TClassBits bits = ClassifySixteen(Word + 16 * k);
            word.Digits |= std::uint64_t(bits.Digits) << 16 * k;
            word.NumberChars |= std::uint64_t(bits.NumberChars) << 16 * k;
            word.Minus |= std::uint64_t(bits.Minus) << 16 * k;
            word.Plus |= std::uint64_t(bits.Plus) << 16 * k;
            word.Exponents |= std::uint64_t(bits.Exponents) << 16 * k;
            word.Commas |= std::uint64_t(bits.Commas) << 16 * k;
            word.CRs |= std::uint64_t(bits.CRs) << 16 * k;
            word.LFs |= std::uint64_t(bits.LFs) << 16 * k;
        }
        return word;
    }
};

#if defined(KORVALIS_DIGITS_SSE41)

// The classes of 64 bytes, 32 at a time, on a processor with AVX2.
struct TThirtyTwoByteClasses {
    [[gnu::target("avx2,bmi,bmi2")]] static std::uint64_t Mask(__m256i Low, __m256i High)
    {
        return std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(Low))) |
            std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(High))) << 32;
    }
    [[gnu::target("avx2,bmi,bmi2")]] static std::uint64_t Equal(__m256i Low, __m256i High, char Byte)
    {
        const __m256i byte = _mm256_set1_epi8(Byte);
        return Mask(_mm256_cmpeq_epi8(Low, byte), _mm256_cmpeq_epi8(High, byte));
    }
    [[gnu::target("avx2,bmi,bmi2")]] static __m256i Digits(__m256i Bytes)
    {
        const __m256i values = _mm256_sub_epi8(Bytes, _mm256_set1_epi8('0'));
        return _mm256_cmpeq_epi8(_mm256_min_epu8(values, _mm256_set1_epi8(9)), values);
    }
    [[gnu::target("avx2,bmi,bmi2")]] static TWordBits Of(const unsigned char* Word)
    {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Word));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Word + 32));
        const __m256i lowDigits = Digits(low), highDigits = Digits(high);
        const __m256i comma = _mm256_set1_epi8(','), point = _mm256_set1_epi8('.');
        const __m256i lowCommas = _mm256_cmpeq_epi8(low, comma), highCommas = _mm256_cmpeq_epi8(high, comma);
        const __m256i lowNumberChars =
            _mm256_or_si256(_mm256_or_si256(lowDigits, lowCommas), _mm256_cmpeq_epi8(low, point));
        const __m256i highNumberChars =
            _mm256_or_si256(_mm256_or_si256(highDigits, highCommas), _mm256_cmpeq_epi8(high, point));
        const __m256i lower = _mm256_set1_epi8(0x20);
        return {Mask(lowDigits, highDigits),
                Mask(lowNumberChars, highNumberChars),
                Equal(low, high, '-'),
                Equal(low, high, '+'),
                Equal(_mm256_or_si256(low, lower), _mm256_or_si256(high, lower), 'e'),
                Mask(lowCommas, highCommas),
                Equal(low, high, '\r'),
                Equal(low, high, '\n')};
    }
};

#endif

// 64 bytes of lines from the word's first one, in classes: bit k stands for
// the word's byte k; bytes past the lines' end are in no class.
struct TWordClasses {
    // Digits directly after a byte that is no number character, but for the
    // first digit of an exponent (after an e or E that follows a digit, and
    // the exponent's sign).
    std::uint64_t Starts;
    std::uint64_t Negative; // bytes after a minus that follows no number character
    // Runs of number characters that begin with a point or a comma, and
    // commas (which no number of the fast path may hold).
    std::uint64_t Irregular;
    std::uint64_t LineEnds; // CRs, and LFs but for the one of a CR LF pair
};

// What the classes of a word take from the word before: its classes, of
// which only the last bits count.
struct TWordCarry {
    std::uint64_t NumberChars = 0, Minus = 0, Digits = 0, ExponentMarks = 0, ExponentSigns = 0, CRs = 0;
};

// Classifies the 64 bytes at Word, of which Left are the lines', after the
// word whose classes Carry holds, which then holds this word's.
template <class TClasses>
[[gnu::always_inline]] inline TWordClasses ClassifyWord(const unsigned char* Word, std::size_t Left, TWordCarry& Carry)
{
    const TWordBits bits = TClasses::Of(Word);
    const std::uint64_t inLine = Left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << Left) - 1;
    const std::uint64_t digits = bits.Digits & inLine;
    const std::uint64_t numberChars = bits.NumberChars & inLine;
    const std::uint64_t minus = bits.Minus & inLine;
    const std::uint64_t afterNumberChar = numberChars << 1 | Carry.NumberChars >> 63;
    const std::uint64_t twoAfterNumberChar = numberChars << 2 | Carry.NumberChars >> 62;
    const std::uint64_t afterMinus = minus << 1 | Carry.Minus >> 63;
    // An e after a digit, its sign, and the exponent's first digit.
    const std::uint64_t exponentMarks = bits.Exponents & inLine & (digits << 1 | Carry.Digits >> 63);
    const std::uint64_t afterMark = exponentMarks << 1 | Carry.ExponentMarks >> 63;
    const std::uint64_t exponentSigns = (minus | (bits.Plus & inLine)) & afterMark;
    const std::uint64_t exponentDigits = digits & (afterMark | exponentSigns << 1 | Carry.ExponentSigns >> 63);
    const std::uint64_t crs = bits.CRs & inLine;
    const std::uint64_t lineEnds = crs | (bits.LFs & inLine & ~(crs << 1 | Carry.CRs >> 63));
    Carry = {numberChars, minus, digits, exponentMarks, exponentSigns, crs};
    return {digits & ~afterNumberChar & ~exponentDigits, afterMinus & ~twoAfterNumberChar,
            (numberChars & ~digits & ~afterNumberChar) | (bits.Commas & inLine), lineEnds};
}

// The index of the lowest bit set in Bits, which is not 0: a single
// instruction on any x86-64, where std::countr_zero must check for 0.
int LowestBit(std::uint64_t Bits)
{
    return __builtin_ctzll(Bits);
}

// Bits of the 16 bytes at P: digits and points.
struct TNumberBits {
    unsigned Digits, Points;
};

[[gnu::always_inline]] inline TNumberBits NumberBits(const unsigned char* P)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    return {static_cast<unsigned>(_mm_movemask_epi8(DigitBytes(bytes))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))))};
#else
    TNumberBits bits{0, 0};
    for (int k = 0; k < 16; ++k) {
        bits.Digits |= unsigned(IsDigit(P[k])) << k;
        bits.Points |= unsigned(P[k] == '.') << k;
    }
    return bits;
#endif
}

// The mantissa of a number of Whole digits (1 to 7) before its point and
// Fraction (0 to 8) after it at Start, where 16 bytes can be read: the
// number times 10^8, exact in a double.
struct TScalarMantissa {
    static double Of(const unsigned char* Start, int Whole, int Fraction)
    {
        // As a signed integer, the conversion needs no branch for the top bit.
        return static_cast<double>(static_cast<std::int64_t>(DigitsTimes1e8(Start, Whole, Fraction)));
    }
};

// What a scan does with each line of numbers: a record when it holds a
// number per field, a skipped line when it holds numbers but not so many.
class TRecordSink {
public:
    TRecordSink(TValueCollector& Values, const double* Record, std::int32_t FieldCount)
        : FValues(Values), FRecord(Record), FFieldCount(FieldCount)
    {}

    // The lines scanned next follow Bytes of the data.
    void SetLinesAt(std::int64_t Bytes) { FLinesAt = Bytes; }
    // The line that ends at byte End of the lines held Count numbers, the
    // first FieldCount of them in the record.
    void EndLine(std::size_t End, std::int64_t Count)
    {
        ++FLineNumber;
        if (Count != FFieldCount) {
            // Blank lines, the lone LF of a CR LF file and lines of words are
            // no data; a line of numbers is a record lost.
            if (Count > 0 && FSkippedCount++ < MaxSkippedLines)
                FSkippedLines.push_back(FLineNumber);
            return;
        }
        if (FValues.RecordCount() == std::numeric_limits<std::int32_t>::max())
            Fail();
        FValues.NoteInputRead(FLinesAt + static_cast<std::int64_t>(End));
        FValues.Append(FRecord);
    }

    std::int64_t SkippedCount() const { return FSkippedCount; }
    std::vector<std::int64_t>& SkippedLines() { return FSkippedLines; }

private:
    TValueCollector& FValues;
    const double* FRecord;
    std::int32_t FFieldCount;
    std::int64_t FLinesAt = 0;
    std::int64_t FLineNumber = 1; // the header's
    std::int64_t FSkippedCount = 0;
    std::vector<std::int64_t> FSkippedLines;
};

constexpr std::size_t NoOffset = static_cast<std::size_t>(-1);

// The numbers of Lines, whole lines with their line ends (the last one
// perhaps without), where the 64 bytes after them can be read and the byte
// right after them is no number character. The lines are classified 64
// bytes at a time, line ends included, and the numbers of each word are found
// from its starts by a bit scan, so no step goes a byte at a time and one
// number's conversion need not wait for the search of the next. A number of
// up to seven digits before the point and eight after it, fifteen bytes at
// most, with or without an exponent of one or two digits (nearly every
// number of a sample), converts here: its shape from the bits of its own 16
// bytes, its mantissa (the number times 10^8) from TMantissa::Of(Start,
// Whole, Fraction). From the first other number of a line on, the rest of
// the line is left to the scan a byte at a time, and so is a line where a
// run of number characters begins with a point or a comma (its first digit
// is then no start), or that holds a comma; the loop over the numbers calls
// no function, so that its constants stay in registers. Each line's first
// FieldCount numbers go to Buffer, the rest to Buffer[FieldCount], and Sink
// is told its end and its count. Always inlined, so that each path's
// function below compiles it for its own processor.
template <class TMantissa, class TClasses>
[[gnu::always_inline]] inline void ScanLinesWith(std::string_view Lines, double* Buffer, std::int32_t FieldCount,
                                                 TRecordSink& Sink)
{
    const auto begin = reinterpret_cast<const unsigned char*>(Lines.data());
    const std::size_t size = Lines.size();
    std::size_t lineStart = 0;
    std::int64_t count = 0;            // the line's numbers so far
    std::size_t byByteFrom = NoOffset; // where the rest of the line is left to the scan a byte at a time
    const auto endLine = [&](std::size_t End) {
        if (byByteFrom != NoOffset)
            count = ScanLineByByteFrom(Lines.substr(lineStart, End - lineStart), byByteFrom - lineStart, count, Buffer,
                                       FieldCount);
        Sink.EndLine(End, count);
        count = 0;
        byByteFrom = NoOffset;
    };
    TWordCarry carry;
    for (std::size_t word = 0; word < size; word += 64) {
        const TWordClasses classes = ClassifyWord<TClasses>(begin + word, size - word, carry);
        std::uint64_t starts = classes.Starts, irregular = classes.Irregular, ends = classes.LineEnds;
        for (;;) {
            const std::uint64_t end = ends & (0 - ends); // the word's next line end, 0 for none
            const std::uint64_t before = end - 1;        // the bytes before it, all of them for none
            if (irregular & before) {
                byByteFrom = lineStart;
                count = 0;
            }
            if (byByteFrom == NoOffset) {
                for (std::uint64_t lineStarts = starts & before; lineStarts != 0; lineStarts &= lineStarts - 1) {
                    const int offset = LowestBit(lineStarts);
                    const unsigned char* start = begin + word + offset;
                    // The 16 bytes from the number's first digit: a byte that
                    // is no digit ends each of its parts, the 17th byte ending
                    // them at the latest; the run must end within the 16
                    // bytes, at a byte that is no digit and no second point.
                    // Found from the bits alone, with no branch (the integers
                    // among the numbers would make one hard to predict) and no
                    // load that waits for a bit scan.
                    const TNumberBits bits = NumberBits(start);
                    const unsigned others = ~bits.Digits; // never 0
                    const int whole = __builtin_ctz(others);
                    const int point = bits.Points >> whole & 1;
                    const int fraction = point * __builtin_ctz(others >> (whole + 1)); // digits after the point
                    const int run = whole + point + fraction;
                    // Bit 16 stands for the byte after the 16, which they cannot tell.
                    const unsigned stops = bits.Digits | bits.Points | 1u << 16;
                    if (whole > 7 || fraction > 8 || (stops >> run & 1)) {
                        byByteFrom = word + offset;
                        break;
                    }
                    double value = TMantissa::Of(start, whole, fraction);
                    // An exponent directly after the point is a separator.
                    if ((start[run] | 0x20) != 'e' || (point && fraction == 0)) {
                        // Clinger's fast path: both operands exact, so the one
                        // rounding of the quotient is the correct one.
                        value /= 1e8;
                    } else {
                        // An exponent of one or two digits, with a sign or
                        // none, that brings the power within 10^22 and is
                        // followed by no number character and no other
                        // exponent: Clinger's fast path, both factors exact,
                        // so the one rounding is right.
                        const unsigned char sign = start[run + 1];
                        const unsigned char* exponentAt = start + run + 1 + (sign == '-' || sign == '+');
                        const int exponentDigits = !IsDigit(exponentAt[0]) ? 0 : !IsDigit(exponentAt[1]) ? 1 : 2;
                        const int exponent = exponentDigits == 1 ? exponentAt[0] - '0'
                                                                 : (exponentAt[0] - '0') * 10 + exponentAt[1] - '0';
                        const int power = (sign == '-' ? -exponent : exponent) - 8;
                        const unsigned char after = exponentAt[exponentDigits];
                        if (exponentDigits == 0 || IsNumberChar(after) || (after | 0x20) == 'e' || power < -22 ||
                            power > 22) {
                            byByteFrom = word + offset;
                            break;
                        }
                        value = power < 0 ? value / ExactPowersOfTen[-power] : value * ExactPowersOfTen[power];
                    }
                    Buffer[std::min<std::int64_t>(count, FieldCount)] = WithSign(value, classes.Negative >> offset & 1);
                    ++count;
                }
            }
            if (end == 0)
                break;
            const std::size_t at = word + static_cast<std::size_t>(LowestBit(end));
            endLine(at);
            lineStart = at + 1 + (begin[at] == '\r' && begin[at + 1] == '\n');
            const std::uint64_t through = before | end;
            starts &= ~through;
            irregular &= ~through;
            ends &= ~through;
        }
    }
    if (lineStart < size)
        endLine(size); // the file's last line, without a line end
}

void ScanLines(std::string_view Lines, double* Buffer, std::int32_t FieldCount, TRecordSink& Sink)
{
    ScanLinesWith<TScalarMantissa, TSixteenByteClasses>(Lines, Buffer, FieldCount, Sink);
}

#if defined(KORVALIS_DIGITS_SSE41)

// TScalarMantissa on a processor with SSSE3 and SSE4.1.
struct TVectorMantissa {
    [[gnu::target("sse4.1")]] static double Of(const unsigned char* Start, int Whole, int Fraction)
    {
        return static_cast<double>(static_cast<std::int64_t>(DigitsTimes1e8Sse41(Start, Whole, Fraction)));
    }
};

[[gnu::target("sse4.1")]] void ScanLinesSse41(std::string_view Lines, double* Buffer, std::int32_t FieldCount,
                                              TRecordSink& Sink)
{
    ScanLinesWith<TVectorMantissa, TSixteenByteClasses>(Lines, Buffer, FieldCount, Sink);
}

[[gnu::target("avx2,bmi,bmi2")]] void ScanLinesAvx2(std::string_view Lines, double* Buffer, std::int32_t FieldCount,
                                                    TRecordSink& Sink)
{
    ScanLinesWith<TVectorMantissa, TThirtyTwoByteClasses>(Lines, Buffer, FieldCount, Sink);
}

#endif

// Whether the processor has AVX2, BMI1 and BMI2, which ScanLinesAvx2 needs.
bool ProcessorSupportsAvx2()
{
#if defined(KORVALIS_DIGITS_SSE41)
    __builtin_cpu_init();
    return ProcessorSupportsSse41() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
        __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

TTextScanPath ActiveScanPath = ProcessorSupportsAvx2() ? TTextScanPath::Avx2
    : ProcessorSupportsSse41()                         ? TTextScanPath::Sse41
                                                       : TTextScanPath::Baseline;

} // namespace

bool TextScanPathSupported(TTextScanPath Path)
{
    switch (Path) {
    case TTextScanPath::Baseline:
        return true;
    case TTextScanPath::Sse41:
        return ProcessorSupportsSse41();
    case TTextScanPath::Avx2:
        return ProcessorSupportsAvx2();
    }
    return false;
}

TTextScanPath ActiveTextScanPath()
{
    return ActiveScanPath;
}

bool SelectTextScanPath(TTextScanPath Path)
{
    if (!TextScanPathSupported(Path))
        return false;
    ActiveScanPath = Path;
    return true;
}

bool ScanNumbers(std::string_view Line, double* Buffer, std::int32_t FieldCount)
{
    return ScanLineByByte(Line, Buffer, FieldCount) == FieldCount;
}

void ReadTextSample(TSample& Sample, const std::string& FileName)
{
    ReadTextSample(Sample, FileName, TTextLineReader::DefaultBufferSize);
}

void ReadTextSample(TSample& Sample, const std::string& FileName, std::size_t BufferSize)
{
    TTextLineReader reader(FileName, BufferSize);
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
    TValueCollector values(fields, dataBytes);
    const std::int64_t dataStart = reader.Position();
    // A value per field and one slot for the numbers beyond them.
    std::vector<double> record(fieldCount + 1);
    TRecordSink sink(values, record.data(), fieldCount);
    std::string_view lines;
    while (reader.ReadTextLines(lines)) {
        sink.SetLinesAt(reader.Position() - static_cast<std::int64_t>(lines.size()) - dataStart);
#if defined(KORVALIS_DIGITS_SSE41)
        if (ActiveScanPath == TTextScanPath::Avx2)
            ScanLinesAvx2(lines, record.data(), fieldCount, sink);
        else if (ActiveScanPath == TTextScanPath::Sse41)
            ScanLinesSse41(lines, record.data(), fieldCount, sink);
        else
#endif
            ScanLines(lines, record.data(), fieldCount, sink);
    }
    if (reader.Failed())
        Fail();
    values.Finish();

    const auto recordCount = static_cast<std::int32_t>(values.RecordCount());
    Sample.FFields = std::move(fields);
    Sample.FFieldCount = fieldCount;
    Sample.FRecordCount = recordCount;
    Sample.FSkippedLineCount = sink.SkippedCount();
    Sample.FSkippedLines = std::move(sink.SkippedLines());
}
