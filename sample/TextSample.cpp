// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSample.h"

#include "CP1251.h"
#include "Errors.h"
#include "TextLineReader.h"
#include "ValueCollector.h"

#include <fast_float/fast_float.h>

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
constexpr double ExactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t LargestExactMantissa = std::uint64_t(1) << 53;

// Converts the number starting at the digit Line[i]; i moves past it.
double ReadNumber(std::string_view Line, std::size_t& i)
{
    const std::size_t start = i;
    const std::size_t size = Line.size();
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < size && IsNumberChar(Line[i]); ++i) {
        const char c = Line[i];
        if (IsDigitChar(c)) {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            decimals += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            Fail(); // a decimal comma or a second point
        }
    }
    bool exponent = false;
    if (i + 1 < size && (Line[i] == 'e' || Line[i] == 'E') && IsDigitChar(Line[i - 1])) {
        std::size_t j = i + 1;
        if (Line[j] == '+' || Line[j] == '-')
            ++j;
        if (j < size && IsDigitChar(Line[j])) {
            while (j < size && IsDigitChar(Line[j]))
                ++j;
            if (j < size && IsNumberChar(Line[j]))
                Fail(); // "1e5.2" is no number
            exponent = true;
            i = j;
        }
    }
    if (!exponent && digits <= 19) {
        if (decimals == 0)
            return static_cast<double>(mantissa);
        if (mantissa <= LargestExactMantissa && decimals <= 22)
            return static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
    }
    double value = 0;
    const auto result = fast_float::from_chars(Line.data() + start, Line.data() + i, value);
    if (result.ec != std::errc() || result.ptr != Line.data() + i || std::isinf(value))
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
    std::int64_t count = 0;
    std::size_t i = 0;
    const std::size_t size = Line.size();
    while (i < size) {
        if (!IsDigitChar(Line[i])) {
            ++i;
            continue;
        }
        const bool negative = i > 0 && Line[i - 1] == '-' && (i == 1 || !IsNumberChar(Line[i - 2]));
        const double value = ReadNumber(Line, i);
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

    TValueCollector values(fieldCount);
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

    std::vector<TFieldInfo> fields(fieldCount);
    for (std::int32_t j = 0; j < fieldCount; ++j)
        fields[j].Name = std::move(names[j]);
    const auto recordCount = static_cast<std::int32_t>(values.RecordCount());
    values.MoveTo(fields);
    Sample.FFields = std::move(fields);
    Sample.FFieldCount = fieldCount;
    Sample.FRecordCount = recordCount;
}
