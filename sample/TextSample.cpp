// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSample.h"

#include "CP1251.h"
#include "Errors.h"
#include "TextLineReader.h"
#include "ValueCollector.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

[[noreturn]] void Fail()
{
    RaiseError(MsgTextSampleError);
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

// Converts the number that starts at the digit *P, up to End; P moves past it.
double ReadNumber(const unsigned char*& P, const unsigned char* End)
{
    const unsigned char* start = P;
    const unsigned char* p = P;
    std::uint64_t mantissa = 0;
    for (; p < End && IsDigit(*p); ++p)
        mantissa = mantissa * 10 + (*p - '0');
    std::ptrdiff_t decimals = 0;
    const bool point = p < End && *p == '.';
    if (point) {
        const unsigned char* fraction = ++p;
        for (; p < End && IsDigit(*p); ++p)
            mantissa = mantissa * 10 + (*p - '0');
        decimals = p - fraction;
    }
    if (p < End && (*p == '.' || *p == ','))
        Fail(); // a second point or a decimal comma
    const std::ptrdiff_t digits = p - start - point;
    bool exponent = false;
    if (p + 1 < End && (*p == 'e' || *p == 'E') && IsDigit(p[-1])) {
        const unsigned char* e = p + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (e < End && IsDigit(*e)) {
            while (e < End && IsDigit(*e))
                ++e;
            if (e < End && IsNumberChar(*e))
                Fail(); // "1e5.2" is no number
            exponent = true;
            p = e;
        }
    }
    P = p;
    if (!exponent && digits <= 19) {
        if (decimals == 0)
            return static_cast<double>(mantissa);
        if (mantissa <= LargestExactMantissa && decimals <= 22)
            return static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
    }
    double value = 0;
    const auto first = reinterpret_cast<const char*>(start);
    const auto last = reinterpret_cast<const char*>(p);
    const auto result = fast_float::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || std::isinf(value))
        Fail();
    return value;
}

std::vector<std::string> CutNames(std::string_view Header)
{
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < Header.size()) {
        if (!IsNameChar(Header[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < Header.size() && IsNameChar(Header[i]))
            ++i;
        names.push_back(CP1251ToUtf8(Header.substr(start, i - start)));
    }
    return names;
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
        const bool negative = p > begin && p[-1] == '-' && (p - 1 == begin || !IsNumberChar(p[-2]));
        const double value = ReadNumber(p, end);
        if (count < FieldCount)
            Buffer[count] = negative ? -value : value;
        ++count;
    }
    return count == FieldCount;
}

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
    while (reader.ReadTextLine(line)) {
        if (!ScanNumbers(line, record.data(), fieldCount))
            continue;
        if (values.RecordCount() == std::numeric_limits<std::int32_t>::max())
            Fail();
        values.Append(record.data());
    }
    if (reader.Failed())
        Fail();

    const auto recordCount = static_cast<std::int32_t>(values.RecordCount());
    Sample.FFields = std::move(fields);
    Sample.FFieldCount = fieldCount;
    Sample.FRecordCount = recordCount;
}
