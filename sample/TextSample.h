// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sample.h"
#include "Translation.h"

#include <cstdint>
#include <string>
#include <string_view>

// The plain text sample: a header line of field names, then one line of
// numbers per record. The reader works on bytes; only the names are decoded,
// to UTF-8, once they are cut. The header is code page 1251, or UTF-8 when it
// starts with a byte-order mark (which is skipped) or is valid UTF-8 holding a
// character beyond ASCII; in UTF-8 the name characters are the same letters
// as in 1251 (Latin and А-я), so both encodings of a sample read the same.

inline constexpr const char* MsgTextSampleError = TrNoop("TextSample", "Ошибка во входном файле");

// Byte classes. Digits; name characters: Latin and 1251 Cyrillic letters А-я
// (192-255), digits, "," and "."; number characters: digits, "." and ",".
// Every other byte separates within its class.
inline bool IsDigitChar(unsigned char c)
{
    return c >= '0' && c <= '9';
}
inline bool IsNameChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192 || IsDigitChar(c) || c == ',' || c == '.';
}
inline bool IsNumberChar(unsigned char c)
{
    return IsDigitChar(c) || c == '.' || c == ',';
}

// Converts the numbers of one data line; the first FieldCount go to Buffer.
// True when the line holds exactly FieldCount numbers. A number is a run of
// number characters that starts with a digit, negative when a minus stands
// directly before it and not directly after a number character, with an
// exponent (e or E, optional sign, digits) when one follows its last digit
// directly. A number with a decimal comma, a second point, a malformed
// exponent, or a value beyond the range of a double fails with
// MsgTextSampleError, whatever the count.
bool ScanNumbers(std::string_view Line, double* Buffer, std::int32_t FieldCount);

// The conversion of a data line's numbers exists three times: for every
// x86-64 processor; for processors with SSSE3 and SSE4.1, where a number's
// digits are converted by a few instructions on all of them at once; and for
// processors that also have AVX2, BMI1 and BMI2, where the line's bytes are
// classified 32 at a time. All give the same values bit for bit; the best one
// the processor has is chosen when the program starts.
enum class TTextScanPath { Baseline, Sse41, Avx2 };
bool TextScanPathSupported(TTextScanPath Path);
TTextScanPath ActiveTextScanPath();
// Tests and benchmarks run both paths on one machine; the programs never call
// it. An unsupported path is refused (the result is false, nothing changes).
bool SelectTextScanPath(TTextScanPath Path);

// Reads the file into FFieldCount, FFields (Name and Values only) and
// FRecordCount of Sample; lines whose count of numbers is not the field count
// are passed over, and those of them that hold a number are counted in
// FSkippedLineCount and FSkippedLines. Fails with MsgTextSampleError when the file cannot be read,
// the header holds no name, or a number does not convert; Sample is then left
// as it was.
void ReadTextSample(TSample& Sample, const std::string& FileName);
// The same through a read buffer of BufferSize bytes (small ones put lines
// and numbers across the buffer's refills).
void ReadTextSample(TSample& Sample, const std::string& FileName, std::size_t BufferSize);
