// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a .txt sample. An opened sample holds, record
// by record, the numbers that ScanNumbers (the reader's plain line scanner)
// finds in the file's accepted lines, bit for bit.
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
    if (!sample)
        return 0;
    const std::vector<std::string_view> lines = SplitLines({reinterpret_cast<const char*>(Data), Size});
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
    return 0;
}
