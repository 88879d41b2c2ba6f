// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a .txt sample. An opened sample holds, record
// by record, the numbers that ScanNumbers (the reader's plain line scanner)
// finds in the file's accepted lines, bit for bit; a refused one holds a line
// that ScanNumbers refuses too, or a header refused on its own. Read through
// a small buffer and on the other conversion path, an opened sample reads
// the same.
#include "Errors.h"
#include "FuzzSample.h"
#include "TextSample.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void Require(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "broken promise: %s\n", What);
        std::abort();
    }
}

// The file's lines: each ends at CR, at LF or at a CR LF pair.
std::vector<std::string_view> SplitLines(std::string_view Text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = start;
        while (end < Text.size() && Text[end] != '\r' && Text[end] != '\n')
            ++end;
        lines.push_back(Text.substr(start, end - start));
        start = end + (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::optional<TSample> sample = FuzzOpenSample(Data, Size, ".txt");
    const std::vector<std::string_view> lines = SplitLines({reinterpret_cast<const char*>(Data), Size});
    if (!sample) {
        // When the reader itself refuses the file, the file holds a line whose
        // numbers ScanNumbers cannot convert, or its header alone is refused
        // too (it holds no name).
        const auto reads = [](const std::uint8_t* Bytes, std::size_t Count) {
            TSample read;
            try {
                ReadTextSample(read, WriteFuzzFile(Bytes, Count, ".txt"));
            } catch (const EKorvalisError&) {
                return false;
            }
            return true;
        };
        if (reads(Data, Size))
            return 0; // refused by the opening's later checks
        double none = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            try {
                ScanNumbers(lines[i], &none, 0);
            } catch (const EKorvalisError&) {
                return 0;
            }
        }
        Require(!reads(Data, lines.empty() ? 0 : lines[0].size()),
                "the reader refuses a sample only for a number or for its header");
        return 0;
    }
    std::vector<double> record(sample->FFieldCount);
    std::int32_t r = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        bool accepted = false;
        try {
            accepted = ScanNumbers(lines[i], record.data(), sample->FFieldCount);
        } catch (...) {
            Require(false, "every line of an opened sample scans");
        }
        if (!accepted)
            continue;
        Require(r < sample->FRecordCount, "every accepted line is a record");
        for (std::int32_t j = 0; j < sample->FFieldCount; ++j)
            Require(std::memcmp(&sample->FFields[j].Values[r], &record[j], sizeof(double)) == 0,
                    "the record's values are the line's numbers");
        ++r;
    }
    Require(r == sample->FRecordCount, "every record is an accepted line");
    // The same file through a small buffer, which cuts its lines and numbers
    // at other places, and on another path of the number conversion (one of
    // those the processor has, by the input's size), reads the same.
    const TTextScanPath path = ActiveTextScanPath();
    const TTextScanPath paths[] = {TTextScanPath::Baseline, TTextScanPath::Sse41, TTextScanPath::Avx2};
    TTextScanPath other = paths[Size % 3];
    if (other == path || !TextScanPathSupported(other))
        other = TTextScanPath::Baseline;
    SelectTextScanPath(other);
    TSample cut;
    ReadTextSample(cut, WriteFuzzFile(Data, Size, ".txt"), 1 + Size % 97);
    SelectTextScanPath(path);
    Require(cut.FRecordCount == sample->FRecordCount && cut.FSkippedLineCount == sample->FSkippedLineCount &&
                cut.FSkippedLines == sample->FSkippedLines,
            "a small buffer gives the same records and skipped lines");
    for (std::int32_t j = 0; j < sample->FFieldCount; ++j)
        Require(std::memcmp(cut.FFields[j].Values.data(), sample->FFields[j].Values.data(),
                            sizeof(double) * sample->FRecordCount) == 0,
                "a small buffer gives the same values");
    return 0;
}
