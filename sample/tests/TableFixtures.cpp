// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFixtures.h"

#include "Conversions.h"
#include "TempFile.h"

#include <gtest/gtest.h>
// pxlib's header does not declare C linkage itself.
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

#include <cstring>
#include <filesystem>

// Produces table files for the tests in three ways: through shapelib, byte by byte in memory, and
// through pxlib. The two library writers create their file in TestFolder and return its path,
// while DbfBytes returns just the bytes, so a caller can damage them before storing them. The
// checks made on the way are non-fatal, so a writer that reports a failure still runs on to its
// end. Both library writers match cells to fields by position, so a record needs at least as many
// cells as there are fields.
std::string WriteShapelibDbf(const std::string& FileName, const std::string& CodePage,
                             const std::vector<TShapelibField>& Fields, const std::vector<TShapelibRecord>& Records,
                             const std::vector<int>& Deleted)
{
    std::string path = (TestFolder.Path() / FileName).string();
    DBFHandle dbf = DBFCreateEx(path.c_str(), CodePage.c_str());
    EXPECT_NE(dbf, nullptr);
    for (const TShapelibField& f : Fields)
        EXPECT_GE(DBFAddNativeFieldType(dbf, f.Name.c_str(), f.Type, f.Width, f.Decimals), 0);
    for (std::size_t r = 0; r < Records.size(); ++r) {
        for (std::size_t j = 0; j < Fields.size(); ++j) {
            const int row = static_cast<int>(r), column = static_cast<int>(j);
            const std::optional<std::string>& cell = Records[r][j];
            if (!cell)
                EXPECT_TRUE(DBFWriteNULLAttribute(dbf, row, column));
            else if (Fields[j].Type == 'C')
                EXPECT_TRUE(DBFWriteStringAttribute(dbf, row, column, cell->c_str()));
            else
                EXPECT_TRUE(DBFWriteDoubleAttribute(dbf, row, column, StrToFloat(*cell)));
        }
    }
    for (int r : Deleted)
        EXPECT_TRUE(DBFMarkRecordDeleted(dbf, r, 1));
    DBFClose(dbf);
    return path;
}

std::string DbfBytes(unsigned char Version, unsigned char LanguageDriver, const std::vector<TDbfField>& Fields,
                     const std::vector<TDbfRecord>& Records)
{
    // The low three bits select the dBase 7 layout: 0x04 and 0x8C both match, 0x03 and 0x30 do
    // not.
    const bool dBase7 = (Version & 0x07) == 0x04;
    const bool visualFoxPro = Version >= 0x30 && Version <= 0x32;
    const std::size_t start = dBase7 ? 68 : 32, descriptor = dBase7 ? 48 : 32;
    // The single byte is the descriptors' terminator. Two fields under version 0x03 give 32 + 2 *
    // 32 + 1 = 97.
    const std::size_t headerLength = start + Fields.size() * descriptor + 1 + (visualFoxPro ? 263 : 0);
    // Starts at one for the delete flag, which the format counts as part of the record.
    std::size_t recordLength = 1;
    for (const TDbfField& f : Fields)
        recordLength += f.Length;

    std::string bytes(headerLength, '\0');
    // Stores the low byte first. A value above 65535 would lose its upper bits.
    auto put16 = [&](std::size_t at, unsigned v) {
        bytes[at] = static_cast<char>(v & 0xFF);
        bytes[at + 1] = static_cast<char>(v >> 8);
    };
    bytes[0] = static_cast<char>(Version);
    bytes.replace(4, 4, Int32LE(static_cast<std::int32_t>(Records.size())));
    put16(8, static_cast<unsigned>(headerLength));
    put16(10, static_cast<unsigned>(recordLength));
    bytes[29] = static_cast<char>(LanguageDriver);
    std::size_t at = start;
    for (const TDbfField& f : Fields) {
        // The length is not checked here. The zero fill supplies the terminator, so a name may
        // take 10 bytes, or 31 in dBase 7, before it reaches the type byte.
        bytes.replace(at, f.Name.size(), f.Name);
        bytes[at + (dBase7 ? 32 : 11)] = f.Type;
        bytes[at + (dBase7 ? 33 : 16)] = static_cast<char>(f.Length);
        if (!dBase7)
            bytes[at + 18] = static_cast<char>(f.Flags);
        at += descriptor;
    }
    // Here at stands just past the last descriptor. For Visual FoxPro the 263 bytes after it keep
    // their zero fill.
    bytes[at] = 0x0D;
    for (const TDbfRecord& r : Records) {
        // The record needs exactly the fields' total length, or the following records would be out
        // of step with the header.
        EXPECT_EQ(r.Bytes.size() + 1, recordLength);
        bytes += r.Live ? ' ' : '*';
        bytes += r.Bytes;
    }
    bytes += '\x1A';
    return bytes;
}

std::string Int32LE(std::int32_t v)
{
    // Widening keeps the low four bytes of a negative number too: -1 gives four bytes FF.
    return Int64LE(v).substr(0, 4);
}

std::string Int64LE(std::int64_t v)
{
    std::string s(8, '\0');
    for (int i = 0; i < 8; ++i)
        s[i] = static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i) & 0xFF);
    return s;
}

std::string DoubleLE(double v)
{
    std::int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Int64LE(bits);
}

namespace {

// Writes the low n bytes of v, highest first, so the encoded bytes compare in numeric order.
std::string BigEndian(std::uint64_t v, int n)
{
    std::string s(n, '\0');
    for (int i = 0; i < n; ++i)
        s[n - 1 - i] = static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}

} // namespace

std::string Int32Flipped(std::int32_t v)
{
    // Flipping the sign bit puts negatives below positives: -5 becomes 7F FF FF FB, 0 becomes 80
    // 00 00 00.
    return BigEndian(static_cast<std::uint32_t>(v) ^ 0x80000000u, 4);
}

std::string DoubleFlipped(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // A negative number has its bits all inverted, so larger magnitudes sort lower; another just
    // gets the sign bit set. 1.5 turns from 3F F8 into BF F8, and 0.0 into 80 followed by zeros,
    // which keeps it distinct from eight zero bytes.
    bits = (bits & 0x8000000000000000u) ? ~bits : bits | 0x8000000000000000u;
    return BigEndian(bits, 8);
}

std::string Text(const std::string& s, int Width)
{
    // The text must not be longer than Width: the unsigned difference would wrap to a huge count
    // and the string constructor would throw.
    return std::string(Width - s.size(), ' ') + s;
}

namespace {

// Handed to pxlib as its error handler, so problems inside the library fail the running test.
// Warnings are let through.
void FailOnPxError(pxdoc_t*, int level, const char* message, void*)
{
    if (level != PX_Warning)
        ADD_FAILURE() << "pxlib: " << message;
}

} // namespace

std::string WriteParadox(const std::string& FileName, const std::vector<TParadoxField>& Fields,
                         const std::vector<TParadoxRecord>& Records, int CodePage)
{
    std::string path = (TestFolder.Path() / FileName).string();
    // Lets a test reuse a file name; removing a file that does not exist is no error.
    std::filesystem::remove(path);
    pxdoc_t* doc = PX_new2(FailOnPxError, nullptr, nullptr, nullptr);
    // pxlib frees the field list and the names itself, so they come from its allocator.
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, Fields.size() * sizeof(pxfield_t), "fields"));
    int recordSize = 0;
    for (std::size_t j = 0; j < Fields.size(); ++j) {
        fields[j].px_fname = PX_strdup(doc, Fields[j].Name.c_str());
        fields[j].px_ftype = static_cast<char>(Fields[j].Type);
        fields[j].px_flen = Fields[j].Length;
        fields[j].px_fdc = Fields[j].Decimals;
        recordSize += Fields[j].Length;
    }
    EXPECT_EQ(PX_create_file(doc, fields, static_cast<int>(Fields.size()), path.c_str(), pxfFileTypNonIndexDB), 0);
    PX_set_value(doc, "codepage", static_cast<float>(CodePage));
    // One buffer serves the records in turn, so it must be cleared before each, or a missing cell
    // would show the value of the record before.
    std::vector<char> record(recordSize);
    for (const TParadoxRecord& r : Records) {
        std::fill(record.begin(), record.end(), '\0'); // zero bytes: a missing value
        char* p = record.data();
        for (std::size_t j = 0; j < Fields.size(); ++j) {
            const TParadoxField& f = Fields[j];
            if (r[j]) {
                // A copy, because pxlib takes the text through a non-const pointer.
                std::string text = *r[j];
                switch (f.Type) {
                case pxfShort:
                    PX_put_data_short(doc, p, f.Length, static_cast<short>(StrToInt(text)));
                    break;
                case pxfLong:
                case pxfAutoInc:
                case pxfDate:
                    PX_put_data_long(doc, p, f.Length, StrToInt(text));
                    break;
                case pxfNumber:
                case pxfCurrency:
                    PX_put_data_double(doc, p, f.Length, StrToFloat(text));
                    break;
                case pxfBCD:
                    // The BCD writer is given the number of decimals where the others get the
                    // field length.
                    PX_put_data_bcd(doc, p, f.Decimals, text.data());
                    break;
                default:
                    PX_put_data_alpha(doc, p, f.Length, text.data());
                    break;
                }
            }
            // Advances for a missing cell as well, which keeps the later fields at their offsets.
            p += f.Length;
        }
        EXPECT_GE(PX_put_record(doc, record.data()), 0);
    }
    PX_close(doc);
    PX_delete(doc);
    return path;
}
