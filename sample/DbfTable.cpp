// SPDX-License-Identifier: GPL-3.0-or-later
#include "DbfTable.h"

#include "CaseFold.h"
#include "Conversions.h"
#include "Errors.h"
#include "Translation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Turns the numeric columns of a dBase-family table into columns of doubles, one value per record
// not marked deleted. The version byte picks a flavour, which settles where descriptors start, how
// they are laid out and which column types count as numbers. ReadDbfTable walks the descriptors
// once to build a list of numeric fields with their record offsets, checks that list and the sizes
// against the file, then reads records in chunks and hands each field to DecodeValue. The checks
// must come before the record loop, which indexes into the chunk by those offsets without testing
// them again.
enum class TDbfFlavour { Plain, VisualFoxPro, DBase7 };

// How a numeric column's bytes become a double.
enum class TDecoding {
    Text,          // N, F: an ASCII number, blanks around it
    Int32LE,       // Visual FoxPro I
    Currency64LE,  // Visual FoxPro Y: int64 in ten-thousandths
    DoubleLE,      // Visual FoxPro B
    Int32Flipped,  // dBase 7 I and +: big-endian, sign bit inverted
    DoubleFlipped, // dBase 7 O: big-endian, sign bit set when positive, all bits inverted when negative
};

// What the record loop needs to know of one numeric column. The entries stand in descriptor order,
// and entry c fills contents.Columns[c].
struct TNumericField {
    std::string Name;
    std::string InMessage; // "поля NAME", as FieldForMessage gives it
    // Position among all the table's columns except the system ones, so columns that are not
    // numeric count too: a character column followed by a number gives the number index 1.
    std::int32_t TableFieldIndex = 0;
    TDecoding Decoding = TDecoding::Text;
    // Counted from the start of the record, delete flag included, so the first column is at 1.
    std::size_t Offset = 0;
    std::size_t Length = 0;
    int NullBit = -1; // bit of _NullFlags that marks a null value (Visual FoxPro)
};

// Closes the file on every way out of ReadDbfTable, an exception among them.
struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// Low byte first whatever the processor's own order: bytes 0x41 0x01 give 0x0141, which is 321.
std::uint16_t Get16LE(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Get32LE(const unsigned char* p)
{
    // The top byte is widened to unsigned before the shift; as a promoted int, a byte of 0x80 or
    // more would be shifted into the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t Get32BE(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

std::uint64_t Get64LE(const unsigned char* p)
{
    // The upper half is widened to 64 bits first, since a 32-bit value cannot be shifted by 32.
    return Get32LE(p) | static_cast<std::uint64_t>(Get32LE(p + 4)) << 32;
}

std::uint64_t Get64BE(const unsigned char* p)
{
    return static_cast<std::uint64_t>(Get32BE(p)) << 32 | Get32BE(p + 4);
}

bool AllZero(const unsigned char* p, std::size_t n)
{
    return std::all_of(p, p + n, [](unsigned char b) { return b == 0; });
}

// Sets flavour only when it returns true; for an unknown version byte flavour stays unset and must
// not be read.
bool Flavour(unsigned char version, TDbfFlavour& flavour)
{
    switch (version) {
    case 0x02:
    case 0x03:
    case 0x43:
    case 0x63:
    case 0x83:
    case 0x8B:
    case 0xCB:
    case 0xF5:
    case 0xFB:
        flavour = TDbfFlavour::Plain;
        return true;
    case 0x30:
    case 0x31:
    case 0x32:
        flavour = TDbfFlavour::VisualFoxPro;
        return true;
    case 0x04:
    case 0x8C:
        flavour = TDbfFlavour::DBase7;
        return true;
    default:
        return false;
    }
}

// Two language driver bytes select code page 866; any other value, zero included, falls back to
// 1251. The result matters only for column names.
int CodePageOf(unsigned char languageDriver)
{
    return languageDriver == 0x26 || languageDriver == 0x65 ? 866 : 1251;
}

// The decoding of a column type in this flavour, or false when the column is
// not numeric (and so is passed over).
bool NumericDecoding(TDbfFlavour flavour, char type, TDecoding& decoding)
{
    if (type == 'N' || type == 'F') {
        decoding = TDecoding::Text;
        return true;
    }
    // The same letter can mean different things by flavour, so the binary types are matched only
    // within their own: a B column outside Visual FoxPro falls through to false and is passed
    // over.
    if (flavour == TDbfFlavour::VisualFoxPro) {
        switch (type) {
        case 'I':
            decoding = TDecoding::Int32LE;
            return true;
        case 'Y':
            decoding = TDecoding::Currency64LE;
            return true;
        case 'B':
            decoding = TDecoding::DoubleLE;
            return true;
        }
    }
    if (flavour == TDbfFlavour::DBase7) {
        switch (type) {
        case 'I':
        case '+':
            decoding = TDecoding::Int32Flipped;
            return true;
        case 'O':
            decoding = TDecoding::DoubleFlipped;
            return true;
        }
    }
    return false;
}

// The one width a binary decoding can have. Text has no fixed width and gets 0, so the caller must
// leave it out of the comparison.
std::size_t BinaryLength(TDecoding decoding)
{
    switch (decoding) {
    case TDecoding::Int32LE:
    case TDecoding::Int32Flipped:
        return 4;
    case TDecoding::Currency64LE:
    case TDecoding::DoubleLE:
    case TDecoding::DoubleFlipped:
        return 8;
    case TDecoding::Text:
        break;
    }
    return 0;
}

// A present value of the field in the record, or false when it is missing or
// not a number. The bits of a binary double may spell an infinity or a NaN,
// which no sample can train on: such a value is bad like a missing one.
bool DecodeValue(const TNumericField& field, const unsigned char* record, const unsigned char* nullFlags, double& value)
{
    // Bit 10, for example, is bit 2 of the second flag byte. Without a null bit the flags are not
    // touched, so nullFlags need not point at real flags then.
    if (field.NullBit >= 0 && (nullFlags[field.NullBit / 8] >> (field.NullBit % 8) & 1))
        return false;
    const unsigned char* p = record + field.Offset;
    switch (field.Decoding) {
    case TDecoding::Text: {
        std::string_view text(reinterpret_cast<const char*>(p), field.Length);
        // The explicit length 2 keeps the zero byte in the set; built from the literal alone, the
        // view would end before it. Blanks and zero bytes are thus trimmed from both ends, a field
        // of nothing else is missing, and so is one that starts with an asterisk, the usual filler
        // for a number too wide for its field.
        const auto first = text.find_first_not_of(std::string_view(" \0", 2));
        if (first == std::string_view::npos || text[first] == '*')
            return false;
        text.remove_prefix(first);
        text = text.substr(0, text.find_last_not_of(std::string_view(" \0", 2)) + 1);
        return TryStrToFloat(text, value);
    }
    case TDecoding::Int32LE:
        value = static_cast<std::int32_t>(Get32LE(p));
        return true;
    case TDecoding::Currency64LE:
        // A stored 15000 becomes 1.5.
        value = static_cast<double>(static_cast<std::int64_t>(Get64LE(p))) / 10000.0;
        return true;
    case TDecoding::DoubleLE: {
        const std::uint64_t bits = Get64LE(p);
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value);
    }
    case TDecoding::Int32Flipped:
        // All zero bytes mark an empty field. This has to be tested before decoding, because the
        // pattern would otherwise come out as the lowest 32-bit integer.
        if (AllZero(p, 4))
            return false;
        // Flipping the sign bit restores two's complement: 80 00 00 05 becomes 5, and 7F FF FF FF
        // becomes -1.
        value = static_cast<std::int32_t>(Get32BE(p) ^ 0x80000000u);
        return true;
    case TDecoding::DoubleFlipped: {
        if (AllZero(p, 8))
            return false;
        std::uint64_t bits = Get64BE(p);
        // A set top bit means a positive number, and clearing it is enough: BFF0 followed by zeros
        // becomes 3FF0 and zeros, which is 1.0. A clear top bit means every bit was inverted: 400F
        // followed by all ones becomes BFF0 and zeros, which is -1.0.
        bits = (bits & 0x8000000000000000u) ? bits & 0x7FFFFFFFFFFFFFFFu : ~bits;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value);
    }
    }
    return false;
}

} // namespace

TTableContents ReadDbfTable(const std::string& FileName, const std::function<void()>& FirstRecordRead)
{
    TFile file(OpenTableFile(FileName));
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        RaiseCannotOpenTable(FileName, Tr("Tables", "файл не читается"));
    // If ftell fails it gives -1, which the header size comparison below turns down along with
    // short files.
    const long fileSize = std::ftell(file.get());
    std::rewind(file.get());

    constexpr std::size_t MainHeaderSize = 32;
    unsigned char mainHeader[MainHeaderSize];
    if (fileSize < static_cast<long>(MainHeaderSize) ||
        std::fread(mainHeader, 1, MainHeaderSize, file.get()) != MainHeaderSize)
        RaiseDamagedTable(FileName, Tr("Tables", "файл короче заголовка"));
    TDbfFlavour flavour;
    if (!Flavour(mainHeader[0], flavour))
        RaiseCannotOpenTable(FileName, Tr("Tables", "это не таблица dBase"));

    const std::uint32_t declaredRecords = Get32LE(mainHeader + 4);
    const std::size_t headerLength = Get16LE(mainHeader + 8);
    const std::size_t recordLength = Get16LE(mainHeader + 10);
    const int codePage = CodePageOf(mainHeader[29]);
    // dBase 7 keeps the language driver's name after the main header.
    const std::size_t descriptorsStart = flavour == TDbfFlavour::DBase7 ? 68 : 32;
    const std::size_t descriptorSize = flavour == TDbfFlavour::DBase7 ? 48 : 32;
    const std::size_t nameLength = flavour == TDbfFlavour::DBase7 ? 32 : 11;

    // Past this check the header is longer than the 32 bytes already read, so the subtraction
    // below cannot wrap, and it is no larger than the file, which bounds the buffer.
    if (headerLength <= descriptorsStart || headerLength > static_cast<std::size_t>(fileSize))
        RaiseDamagedTable(FileName, Tr("Tables", "неверная длина заголовка"));
    std::vector<unsigned char> header(headerLength);
    std::memcpy(header.data(), mainHeader, MainHeaderSize);
    if (std::fread(header.data() + MainHeaderSize, 1, headerLength - MainHeaderSize, file.get()) !=
        headerLength - MainHeaderSize)
        RaiseDamagedTable(FileName, Tr("Tables", "файл короче заголовка"));

    std::vector<TNumericField> numeric;
    std::size_t nullFlagsOffset = 0, nullFlagsLength = 0;
    int nullBits = 0;
    std::size_t offset = 1; // the delete flag
    std::int32_t columnIndex = 0;
    std::size_t pos = descriptorsStart;
    for (; pos < headerLength && header[pos] != 0x0D; pos += descriptorSize) {
        // The whole descriptor must lie in the header before its bytes are looked at.
        if (pos + descriptorSize > headerLength)
            RaiseDamagedTable(FileName, Tr("Tables", "описания полей не завершены"));
        const unsigned char* d = &header[pos];
        const char* rawName = reinterpret_cast<const char*>(d);
        // A name that fills its field has no terminating zero, so the search stops at nameLength.
        std::string_view name(rawName, strnlen(rawName, nameLength));
        name = name.substr(0, name.find_last_not_of(' ') + 1);
        const std::string utf8Name = TableNameToUtf8(name, codePage);
        const std::string field = FieldForMessage(utf8Name, columnIndex);
        const char type = static_cast<char>(d[flavour == TDbfFlavour::DBase7 ? 32 : 11]);
        std::size_t length;
        unsigned char flags = 0;
        if (flavour == TDbfFlavour::DBase7) {
            length = d[33];
        } else {
            // In a numeric column the next byte counts decimals, so it is added for type C alone:
            // 44 and 1 there make a length of 300. A wrong length would shift the offset of every
            // later column.
            length = d[16];
            // FoxPro and Clipper keep the high byte of a long character field's length in the decimals byte.
            if (type == 'C')
                length += d[17] * 256u;
            if (flavour == TDbfFlavour::VisualFoxPro)
                flags = d[18];
        }
        if (length == 0)
            RaiseDamagedTable(FileName, Tr("Tables", "у ") + field + Tr("Tables", " нулевая длина"));

        // System columns take up room in the record but are not numbered or returned.
        const bool system = flavour == TDbfFlavour::VisualFoxPro && (flags & 0x01);
        // Field names compare without regard to case: Visual FoxPro writes
        // _NullFlags, other writers _NULLFLAGS.
        if (system && type == '0' && EqualFolded(name, "_NullFlags")) {
            nullFlagsOffset = offset;
            nullFlagsLength = length;
        }
        if (!system) {
            // Visual FoxPro numbers the bits of _NullFlags over the fields in order:
            // a variable-length field takes one, a nullable field the next.
            if (flavour == TDbfFlavour::VisualFoxPro && (type == 'V' || type == 'Q'))
                ++nullBits;
            // Bits are counted for columns that are not numeric too, or later ones would test the
            // wrong bit. A nullable V column followed by a nullable N column takes bits 0 and 1,
            // and the N column gets bit 2.
            int nullBit = -1;
            if (flavour == TDbfFlavour::VisualFoxPro && (flags & 0x02))
                nullBit = nullBits++;
            TDecoding decoding;
            if (NumericDecoding(flavour, type, decoding)) {
                // DecodeValue reads a fixed 4 or 8 bytes for a binary type whatever the descriptor
                // says, so the two must agree.
                if (decoding != TDecoding::Text && length != BinaryLength(decoding))
                    RaiseDamagedTable(FileName, Tr("Tables", "у ") + field + Tr("Tables", " неверная длина"));
                numeric.push_back({utf8Name, field, columnIndex, decoding, offset, length, nullBit});
            }
            ++columnIndex;
        }
        offset += length;
    }
    // The loop also ends when the header runs out without the 0x0D that closes the descriptors.
    if (pos >= headerLength)
        RaiseDamagedTable(FileName, Tr("Tables", "описания полей не завершены"));
    // Keeps every field inside its record. As offset starts at 1, it also rejects a record length
    // of zero, by which the code below divides.
    if (offset > recordLength)
        RaiseDamagedTable(FileName, Tr("Tables", "поля длиннее записи"));
    // Done after the loop because the flags column may follow the columns that use it. One flag
    // byte covers bits 0 to 7, so a field with bit 8 needs a second.
    for (const TNumericField& field : numeric)
        if (field.NullBit >= 0 && (nullFlagsLength == 0 || field.NullBit >= static_cast<int>(nullFlagsLength * 8)))
            RaiseDamagedTable(FileName, Tr("Tables", "нет признака пустого значения для ") + field.InMessage);

    // The division drops a partial record at the end: 903 bytes after the header at 30 a record
    // make 30 records, with 3 bytes left over.
    const std::uint64_t recordsInFile = (static_cast<std::uint64_t>(fileSize) - headerLength) / recordLength;
    if (declaredRecords > recordsInFile)
        RaiseDamagedTable(FileName, Tr("Tables", "в файле меньше записей, чем указано в заголовке"));
    // The live records are counted in a signed 32-bit integer.
    if (declaredRecords > static_cast<std::uint32_t>(INT32_MAX))
        RaiseDamagedTable(FileName, Tr("Tables", "слишком много записей"));

    TTableContents contents;
    contents.Columns.resize(numeric.size());
    for (std::size_t c = 0; c < numeric.size(); ++c) {
        contents.Columns[c].Name = numeric[c].Name;
        contents.Columns[c].TableFieldIndex = numeric[c].TableFieldIndex;
        // Room for all declared records, deleted ones included; the count has been held to the
        // file's size by now.
        contents.Columns[c].Values.reserve(declaredRecords);
    }

    // Records are read in chunks of about a megabyte.
    const std::size_t chunkRecords = std::max<std::size_t>(1, (1u << 20) / recordLength);
    std::vector<unsigned char> chunk(chunkRecords * recordLength);
    std::uint32_t remaining = declaredRecords;
    std::int32_t live = 0;
    while (remaining > 0) {
        const std::size_t count = std::min<std::size_t>(remaining, chunkRecords);
        // The header was read to its exact length, so the first chunk starts at the first record
        // without a seek. With recordLength as the item size, fread counts whole records only.
        if (std::fread(chunk.data(), recordLength, count, file.get()) != count)
            RaiseDamagedTable(FileName, Tr("Tables", "в файле меньше записей, чем указано в заголовке"));
        for (std::size_t r = 0; r < count; ++r) {
            const unsigned char* record = &chunk[r * recordLength];
            // A deleted record is skipped before its fields are decoded, so bad values in it do no
            // harm.
            if (record[0] == '*')
                continue;
            if (record[0] != ' ')
                RaiseDamagedTable(FileName,
                                  Tr("Tables", "неверный признак удаления у записи ") +
                                      IntToStr(static_cast<std::int64_t>(declaredRecords - remaining + r + 1)));
            const unsigned char* nullFlags = record + nullFlagsOffset;
            for (std::size_t c = 0; c < numeric.size(); ++c) {
                double value;
                // One missing value in a live record ends the read, which keeps all columns the
                // same length.
                if (!DecodeValue(numeric[c], record, nullFlags, value))
                    RaiseBadTableValue(numeric[c].Name);
                contents.Columns[c].Values.push_back(value);
            }
            // Called after all values of the first live record are stored, and not at all when the
            // table is empty or every record is deleted.
            if (++live == 1)
                FirstRecordRead();
        }
        remaining -= static_cast<std::uint32_t>(count);
    }
    // Gives back the room reserved for deleted records.
    for (TTableColumn& column : contents.Columns)
        column.Values.shrink_to_fit();
    contents.RecordCount = live;
    return contents;
}
