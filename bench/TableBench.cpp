// SPDX-License-Identifier: GPL-3.0-or-later
// Reading dBase and Paradox samples of 10 numeric columns through
// ReadTableSample, as the wizard does. The files are generated once:
// the dBase table of text numbers (N, the slow case: each value is parsed)
// byte by byte; the Paradox table of Number columns from a header that pxlib
// writes, with the data blocks laid out here, because pxlib writes a record
// in about a tenth of a millisecond.
#include "TableSample.h"
#include "TempFolder.h"

extern "C" {
#include <paradox.h>
}

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Columns = 10;

// The value of column c in record r: spread over a few orders of magnitude, four decimals.
double Value(int r, int c)
{
    return ((r * 7919LL + c * 104729LL) % 20000001 - 10000000) / 10000.0 * (c + 1);
}

void Put(std::string& bytes, std::size_t at, std::uint64_t v, int n, bool bigEndian)
{
    for (int i = 0; i < n; ++i)
        bytes[at + (bigEndian ? n - 1 - i : i)] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// dBase III: ten N(14,4) columns.
void WriteDbf(const std::string& path, int records)
{
    constexpr int Width = 14;
    const int headerLength = 32 + Columns * 32 + 1, recordLength = 1 + Columns * Width;
    std::string header(headerLength, '\0');
    header[0] = 0x03;
    Put(header, 4, records, 4, false);
    Put(header, 8, headerLength, 2, false);
    Put(header, 10, recordLength, 2, false);
    for (int c = 0; c < Columns; ++c) {
        const std::string name = "F" + std::to_string(c);
        header.replace(32 + c * 32, name.size(), name);
        header[32 + c * 32 + 11] = 'N';
        header[32 + c * 32 + 16] = Width;
        header[32 + c * 32 + 17] = 4;
    }
    header[headerLength - 1] = 0x0D;
    std::ofstream out(path, std::ios::binary);
    out << header;
    std::string record;
    for (int r = 0; r < records; ++r) {
        record = " ";
        for (int c = 0; c < Columns; ++c) {
            // Integer arithmetic keeps the text independent of the locale.
            const long long tenThousandths =
                static_cast<long long>(Value(r, c) * 10000.0 + (Value(r, c) < 0 ? -0.5 : 0.5));
            const long long magnitude = tenThousandths < 0 ? -tenThousandths : tenThousandths;
            const std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
            const std::string text =
                (tenThousandths < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
            record += std::string(Width - text.size(), ' ') + text;
        }
        out << record;
    }
    out << '\x1A';
}

// Paradox: pxlib writes the header of a table of ten Number columns; the data
// blocks follow, full, chained in order.
void WriteParadox(const std::string& path, int records)
{
    pxdoc_t* doc = PX_new();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, Columns * sizeof(pxfield_t), "fields"));
    for (int c = 0; c < Columns; ++c)
        fields[c] = {PX_strdup(doc, ("F" + std::to_string(c)).c_str()), pxfNumber, 8, 0};
    if (PX_create_file(doc, fields, Columns, path.c_str(), pxfFileTypNonIndexDB) != 0)
        throw std::runtime_error("pxlib cannot create " + path);
    PX_close(doc);
    PX_delete(doc);

    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const int headerSize = static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8;
    const int blockSize = static_cast<unsigned char>(bytes[5]) * 0x400;
    const int recordSize = Columns * 8;
    const int perBlock = (blockSize - 6) / recordSize;
    const int blocks = (records + perBlock - 1) / perBlock;
    bytes.resize(headerSize);
    Put(bytes, 6, records, 4, false);
    Put(bytes, 0x0A, blocks, 2, false); // next block to use
    Put(bytes, 0x0C, blocks, 2, false); // blocks in the file
    Put(bytes, 0x0E, 1, 2, false);      // first block
    Put(bytes, 0x10, blocks, 2, false); // last block
    std::string block;
    int r = 0;
    for (int b = 1; b <= blocks; ++b) {
        block.assign(blockSize, '\0');
        const int count = std::min(perBlock, records - r);
        Put(block, 0, b < blocks ? b + 1 : 0, 2, false);
        Put(block, 2, b - 1, 2, false);
        Put(block, 4, (count - 1) * recordSize, 2, false);
        for (int i = 0; i < count; ++i, ++r)
            for (int c = 0; c < Columns; ++c) {
                double v = Value(r, c);
                std::uint64_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                bits = (bits & 0x8000000000000000u) ? ~bits : bits | 0x8000000000000000u;
                Put(block, 6 + i * recordSize + c * 8, bits, 8, true);
            }
        bytes += block;
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

struct TFixture {
    TTempFolder Folder;
    std::string Dbf, Paradox;
    int Records;

    explicit TFixture(int records) : Records(records)
    {
        Dbf = Folder.File("sample.dbf");
        Paradox = Folder.File("sample.db");
        WriteDbf(Dbf, records);
        WriteParadox(Paradox, records);
    }
};

// 400,000 records: 56 MB of dBase text, 33 MB of Paradox blocks.
const TFixture& Fixture()
{
    static const TFixture fixture(400000);
    return fixture;
}

void ReadTable(benchmark::State& state, const std::string& path)
{
    const auto bytes = static_cast<std::int64_t>(fs::file_size(path));
    TSampleProgress progress;
    for (auto _ : state) {
        TSample sample;
        ReadTableSample(sample, path, progress);
        if (sample.FRecordCount != Fixture().Records || sample.FFieldCount != Columns) {
            state.SkipWithError("the table did not read back whole");
            return;
        }
        benchmark::DoNotOptimize(sample.FFields.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReadDbfText(benchmark::State& state)
{
    ReadTable(state, Fixture().Dbf);
}

void BM_ReadParadoxNumber(benchmark::State& state)
{
    ReadTable(state, Fixture().Paradox);
}

BENCHMARK(BM_ReadDbfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadParadoxNumber)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
