// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a .csv sample. Read with rows without quotes
// left to the reader's own scan (on the processor's conversion and on the
// baseline one) and read with every line given to the CSV parser, the file
// gives the same sample (bit for bit) or the same message.
#include "CsvSample.h"
#include "Errors.h"
#include "FuzzSample.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The message of a failed read, or the sample's names and values as bytes.
std::string Outcome(const std::string& Path, TCsvPlainRows PlainRows)
{
    TSample sample;
    try {
        ReadCsvSample(sample, Path, PlainRows);
    } catch (const EKorvalisError& e) {
        return std::string("failed: ") + e.what();
    }
    std::string outcome =
        std::to_string(sample.FFieldCount) + " fields, " + std::to_string(sample.FRecordCount) + " records\n";
    for (const TFieldInfo& field : sample.FFields) {
        outcome += field.Name + '\n';
        outcome.append(reinterpret_cast<const char*>(field.Values.data()), field.Values.size() * sizeof(double));
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string path = WriteFuzzFile(Data, Size, ".csv");
    const std::string parser = Outcome(path, TCsvPlainRows::Parser);
    if (Outcome(path, TCsvPlainRows::OwnScan) != parser || Outcome(path, TCsvPlainRows::OwnScanBaseline) != parser) {
        std::fprintf(stderr, "broken promise: plain rows read as the parser reads them\n");
        std::abort();
    }
    FuzzOpenSample(Data, Size, ".csv");
    return 0;
}
