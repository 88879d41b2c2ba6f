// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadoxTable.h"

#include "Conversions.h"
#include "Translation.h"

// pxlib's header does not declare C linkage itself.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr int BcdLength = 17;
constexpr int BcdMaxDecimals = 32;

constexpr long BlockHeadSize = 6; // next block, previous block, offset of the last record
constexpr const char* MsgFewerRecords = TrNoop("Tables", "в файле меньше записей, чем указано в заголовке");

std::uint64_t GetLE(const unsigned char* p, std::size_t n)
{
    std::uint64_t v = 0;
    for (std::size_t i = n; i > 0; --i)
        v = v << 8 | p[i - 1];
    return v;
}

// pxlib reports through a handler, which would otherwise print to the
// terminal. Its texts are English and speak of its own internals, so the
// reader says in its own words what failed, and the handler stays silent.
void IgnorePxError(pxdoc_t*, int, const char*, void*)
{}

// Owns the open file and the pxlib document for one read.
class TPxTable {
public:
    explicit TPxTable(const std::string& FileName)
    {
        FFile = OpenTableFile(FileName);
        try {
            if (std::fseek(FFile, 0, SEEK_END) != 0 || (FFileSize = std::ftell(FFile)) < 0)
                RaiseCannotOpenTable(FileName, Tr("Tables", "файл не читается"));
            CheckHeader(FileName);
            std::rewind(FFile);
            // PX_open_file would want write access; a read-only table must open too.
            FDoc = PX_new3(IgnorePxError, nullptr, nullptr, nullptr, nullptr);
            if (!FDoc || PX_open_fp(FDoc, FFile) < 0)
                RaiseCannotOpenTable(FileName, Tr("Tables", "это не таблица Paradox"));
        } catch (...) {
            Close();
            throw;
        }
    }
    ~TPxTable() { Close(); }
    TPxTable(const TPxTable&) = delete;
    TPxTable& operator=(const TPxTable&) = delete;

    pxdoc_t* Doc() const { return FDoc; }
    std::FILE* File() const { return FFile; }

    long FileSize() const { return FFileSize; }

private:
    void Close()
    {
        if (FDoc) {
            PX_close(FDoc);
            PX_delete(FDoc);
        }
        std::fclose(FFile);
    }

    // pxlib 0.6.8 trusts the header and the chain of data blocks: it reads as
    // many field descriptions and names as the header counts, a byte at a
    // time until each name's terminating zero, past the end of the file if
    // need be; it follows a chain of blocks that loops back forever; and it
    // prints to the terminal when the blocks hold another number of records
    // than the header counts. So the header and the chain are checked here
    // first, on the raw bytes, and pxlib only ever sees a table whose
    // structure adds up.
    void CheckHeader(const std::string& FileName)
    {
        constexpr long FixedBytes = 0x58;
        constexpr long FixedBytesV4 = 0x78; // from version 4 on, a second header follows
        unsigned char h[FixedBytesV4] = {};
        if (FFileSize < FixedBytesV4 || std::fseek(FFile, 0, SEEK_SET) != 0 ||
            std::fread(h, 1, FixedBytesV4, FFile) != FixedBytesV4)
            RaiseCannotOpenTable(FileName, Tr("Tables", "это не таблица Paradox"));
        const long recordSize = static_cast<long>(GetLE(h, 2));
        const long headerSize = static_cast<long>(GetLE(h + 2, 2));
        const unsigned blockCode = h[5];
        const long blockSize = blockCode * 0x400L;
        const auto declaredRecords = static_cast<std::int32_t>(GetLE(h + 6, 4));
        const long fileBlocks = static_cast<long>(GetLE(h + 0x0C, 2));
        const long fieldCount = static_cast<long>(GetLE(h + 0x21, 2));
        const std::uint32_t encryption1 = static_cast<std::uint32_t>(GetLE(h + 0x25, 4));
        const bool version4 = h[0x39] >= 5;
        const long tableNameBytes = h[0x39] >= 0x0C ? 261 : 79; // longer from version 7 on
        // Tables of version 4 and later keep the key in the second header.
        const std::uint32_t encryption2 = version4 ? static_cast<std::uint32_t>(GetLE(h + 0x5C, 4)) : 0;
        if (h[4] != pxfFileTypIndexDB && h[4] != pxfFileTypNonIndexDB)
            RaiseCannotOpenTable(FileName, Tr("Tables", "это не таблица Paradox"));
        if ((encryption1 != 0 && encryption1 != 0xFF00FF00u) || encryption2 != 0)
            RaiseCannotOpenTable(FileName, Tr("Tables", "таблица защищена паролем"));
        if (blockCode != 1 && blockCode != 2 && blockCode != 3 && blockCode != 4 && blockCode != 8 && blockCode != 16 &&
            blockCode != 32)
            RaiseDamagedTable(FileName, Tr("Tables", "неверный размер блока"));
        const long fieldsStart = version4 ? FixedBytesV4 : FixedBytes;
        // Per field a type and a length, a pointer to the name, then the name.
        const long namesStart = fieldsStart + fieldCount * 2 + 4 + fieldCount * 4 + tableNameBytes;
        if (headerSize < namesStart || headerSize > FFileSize)
            RaiseDamagedTable(FileName, Tr("Tables", "неверная длина заголовка"));
        if (recordSize == 0 || recordSize > blockSize - BlockHeadSize)
            RaiseDamagedTable(FileName, Tr("Tables", "неверная длина записи"));
        if (fieldCount == 0)
            RaiseDamagedTable(FileName, Tr("Tables", "неверное число полей"));
        if (declaredRecords < 0 || static_cast<std::int64_t>(declaredRecords) * recordSize > FFileSize - headerSize)
            RaiseDamagedTable(FileName, Tr("Tables", MsgFewerRecords));

        std::vector<unsigned char> header(headerSize);
        if (std::fseek(FFile, 0, SEEK_SET) != 0 || std::fread(header.data(), 1, header.size(), FFile) != header.size())
            RaiseCannotOpenTable(FileName, Tr("Tables", "файл не читается"));
        long lengths = 0;
        for (long j = 0; j < fieldCount; ++j) {
            // A BCD field stores its count of decimals where others store their length.
            const unsigned char type = header[fieldsStart + 2 * j];
            lengths += type == pxfBCD ? BcdLength : header[fieldsStart + 2 * j + 1];
        }
        if (lengths != recordSize)
            RaiseDamagedTable(FileName, Tr("Tables", "длины полей не совпадают с длиной записи"));
        // Every name ends within the header.
        if (std::count(header.begin() + namesStart, header.end(), 0) < fieldCount)
            RaiseDamagedTable(FileName, Tr("Tables", "имена полей не завершены"));

        std::int64_t records = 0;
        long visited = 0;
        for (long block = static_cast<long>(GetLE(h + 0x0E, 2)); block != 0;) {
            const long at = headerSize + (block - 1) * blockSize;
            unsigned char head[BlockHeadSize];
            if (++visited > fileBlocks || at + BlockHeadSize > FFileSize || std::fseek(FFile, at, SEEK_SET) != 0 ||
                std::fread(head, 1, BlockHeadSize, FFile) != BlockHeadSize)
                RaiseDamagedTable(FileName, Tr("Tables", "нарушена цепочка блоков данных"));
            // The block's last record starts this many bytes after its first.
            const long count = static_cast<std::int16_t>(GetLE(head + 4, 2)) / recordSize + 1;
            if (count < 0 || count * recordSize > blockSize - BlockHeadSize)
                RaiseDamagedTable(FileName, Tr("Tables", "нарушена цепочка блоков данных"));
            if (at + BlockHeadSize + count * recordSize > FFileSize)
                RaiseDamagedTable(FileName, Tr("Tables", MsgFewerRecords));
            records += count;
            block = static_cast<long>(GetLE(head, 2));
        }
        if (records != declaredRecords)
            RaiseDamagedTable(FileName,
                              Tr("Tables", "в блоках данных не столько записей, сколько указано в заголовке"));
    }

    std::FILE* FFile = nullptr;
    long FFileSize = 0;
    pxdoc_t* FDoc = nullptr;
};

struct TNumericField {
    std::string Name;
    char Type = 0;
    std::size_t Offset = 0;
    int Decimals = 0;
};

std::size_t NumericLength(char type)
{
    switch (type) {
    case pxfShort:
        return 2;
    case pxfLong:
    case pxfAutoInc:
        return 4;
    case pxfNumber:
    case pxfCurrency:
        return 8;
    case pxfBCD:
        return BcdLength;
    default:
        return 0;
    }
}

bool AllZero(const unsigned char* p, std::size_t n)
{
    return std::all_of(p, p + n, [](unsigned char b) { return b == 0; });
}

std::uint64_t GetBE(const unsigned char* p, std::size_t n)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

// BCD: the first byte holds the sign (bit 7 set when positive), then 32
// decimal digits in nibbles, each inverted when the value is negative; the
// last Decimals digits follow the point.
bool DecodeBcd(const unsigned char* p, int decimals, double& value)
{
    const bool negative = !(p[0] & 0x80);
    const unsigned flip = negative ? 0x0F : 0x00;
    std::uint64_t mantissa = 0;
    int significant = 0;
    char digits[2 * (BcdLength - 1) + 8];
    for (int i = 0; i < 2 * (BcdLength - 1); ++i) {
        const unsigned char byte = p[1 + i / 2];
        const unsigned digit = ((i % 2 ? byte : byte >> 4) & 0x0F) ^ flip;
        if (digit > 9)
            return false;
        if (significant == 0 && digit == 0)
            continue;
        digits[significant++] = static_cast<char>('0' + digit);
        mantissa = mantissa * 10 + digit;
    }
    if (significant <= 15 && decimals <= 22) {
        // Both operands are exact doubles, so the quotient is correctly rounded.
        constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        value = static_cast<double>(mantissa) / Powers[decimals];
    } else {
        std::string text(digits, significant);
        text += "e-" + IntToStr(decimals);
        if (!TryStrToFloat(text, value))
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

// A present value of the field in the record, or false when it is missing or
// not a number (an infinity or a NaN included). All-zero bytes are a missing
// value in every type; integers and doubles are big-endian with the sign bit
// inverted, and a negative double has all its bits inverted.
bool DecodeValue(const TNumericField& field, const unsigned char* record, double& value)
{
    const unsigned char* p = record + field.Offset;
    const std::size_t length = NumericLength(field.Type);
    if (AllZero(p, length))
        return false;
    switch (field.Type) {
    case pxfShort:
        value = static_cast<std::int16_t>(GetBE(p, 2) ^ 0x8000u);
        return true;
    case pxfLong:
    case pxfAutoInc:
        value = static_cast<std::int32_t>(GetBE(p, 4) ^ 0x80000000u);
        return true;
    case pxfNumber:
    case pxfCurrency: {
        std::uint64_t bits = GetBE(p, 8);
        bits = (bits & 0x8000000000000000u) ? bits & 0x7FFFFFFFFFFFFFFFu : ~bits;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value);
    }
    case pxfBCD:
        return DecodeBcd(p, field.Decimals, value);
    }
    return false;
}

} // namespace

TTableContents ReadParadoxTable(const std::string& FileName, const std::function<void()>& FirstRecordRead)
{
    TPxTable table(FileName);
    pxdoc_t* doc = table.Doc();
    const long fileSize = table.FileSize();

    const int fieldCount = PX_get_num_fields(doc);
    const int recordCount = PX_get_num_records(doc);
    const int recordSize = PX_get_recordsize(doc);
    const pxfield_t* fields = PX_get_fields(doc);
    if (fieldCount < 0 || (fieldCount > 0 && !fields))
        RaiseDamagedTable(FileName, Tr("Tables", "неверное число полей"));
    if (recordSize <= 0 || recordCount < 0)
        RaiseDamagedTable(FileName, Tr("Tables", "неверный заголовок"));

    float codePageValue = 0;
    const int codePage = PX_get_value(doc, "codepage", &codePageValue) == 0 ? static_cast<int>(codePageValue) : 0;

    std::vector<TNumericField> numeric;
    TTableContents contents;
    std::size_t offset = 0;
    for (int j = 0; j < fieldCount; ++j) {
        const pxfield_t& f = fields[j];
        const std::string name = TableNameToUtf8(f.px_fname ? f.px_fname : "", codePage);
        if (f.px_flen <= 0)
            RaiseDamagedTable(FileName, Tr("Tables", "у ") + FieldForMessage(name, j) + Tr("Tables", " нулевая длина"));
        const std::size_t length = NumericLength(f.px_ftype);
        if (length != 0) {
            if (static_cast<std::size_t>(f.px_flen) != length)
                RaiseDamagedTable(FileName,
                                  Tr("Tables", "у ") + FieldForMessage(name, j) + Tr("Tables", " неверная длина"));
            if (f.px_ftype == pxfBCD && (f.px_fdc < 0 || f.px_fdc > BcdMaxDecimals))
                RaiseDamagedTable(FileName,
                                  Tr("Tables", "у ") + FieldForMessage(name, j) +
                                      Tr("Tables", " неверное число десятичных знаков"));
            numeric.push_back({name, f.px_ftype, offset, f.px_fdc});
            TTableColumn column;
            column.Name = name;
            column.TableFieldIndex = j;
            column.Values.reserve(recordCount);
            contents.Columns.push_back(std::move(column));
        }
        offset += f.px_flen;
    }
    if (offset != static_cast<std::size_t>(recordSize))
        RaiseDamagedTable(FileName, Tr("Tables", "длины полей не совпадают с длиной записи"));

    bool first = true;
    auto addRecord = [&](const unsigned char* record) {
        for (std::size_t c = 0; c < numeric.size(); ++c) {
            double value;
            if (!DecodeValue(numeric[c], record, value))
                RaiseBadTableValue(numeric[c].Name);
            contents.Columns[c].Values.push_back(value);
        }
        if (std::exchange(first, false))
            FirstRecordRead();
    };
    // pxlib finds each data block through its first record; the rest of the
    // block is read in one go, which is many times faster than asking pxlib
    // for every record.
    std::vector<unsigned char> records(recordSize);
    int r = 0;
    while (r < recordCount) {
        int deleted = 0;
        pxdatablockinfo_t block;
        if (!PX_get_record2(doc, r, reinterpret_cast<char*>(records.data()), &deleted, &block))
            RaiseDamagedTable(FileName, Tr("Tables", "запись ") + IntToStr(r + 1) + Tr("Tables", " не найдена"));
        const int count = std::min(block.numrecords - block.recno, recordCount - r);
        if (count <= 0 || block.recordpos < 0 ||
            block.recordpos + static_cast<std::int64_t>(count) * recordSize > fileSize)
            RaiseDamagedTable(FileName, Tr("Tables", "нарушена цепочка блоков данных"));
        records.resize(static_cast<std::size_t>(count) * recordSize);
        if (std::fseek(table.File(), block.recordpos, SEEK_SET) != 0 ||
            std::fread(records.data(), recordSize, count, table.File()) != static_cast<std::size_t>(count))
            RaiseDamagedTable(FileName, Tr("Tables", MsgFewerRecords));
        for (int i = 0; i < count; ++i)
            addRecord(&records[static_cast<std::size_t>(i) * recordSize]);
        r += count;
    }
    contents.RecordCount = recordCount;
    return contents;
}
