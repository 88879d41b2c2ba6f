// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSample.h"

#include "Errors.h"
#include "ExpectSample.h"
#include "TableFixtures.h"
#include "TempFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
// pxlib's header does not declare C linkage itself.
extern "C" {
#include <paradox.h>
}

#include <cmath>
#include <functional>
#include <random>

namespace {

using testing::StartsWith;

// Checks ReadTableSample on table files that are made when a test runs: readable ones must give
// the expected names, table positions and values, and bad ones must give an exact error message
// and leave the sample as it was. Two parameterized tests do the checking, and the suites below
// them supply the cases. Each case carries a function that makes its file, so the file is written
// inside the test body and not while the tests are being registered. The failure cases mostly
// start from a small valid table and change or cut a few of its bytes.
struct TReadCase {
    const char* What;
    std::function<std::string()> MakeFile; // returns the table's path
    std::vector<std::string> Names;
    std::vector<std::int32_t> TableFieldIndexes;
    std::vector<std::vector<double>> Records; // each one value per field
};

// googletest finds this overload by the argument's type and prints the description instead of a
// dump of the object's bytes.
void PrintTo(const TReadCase& c, std::ostream* out)
{
    *out << c.What;
}

// Test names may hold just ASCII letters, digits and underscores, so other characters become
// underscores: "shapelib, character" turns into "shapelib__character". Descriptions within one
// suite must stay distinct after this change, since googletest refuses duplicate names.
std::string TestName(const char* What)
{
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* p = What; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Keeps status texts and message pumping in one list, so that a test can compare their order as
// well as their number.
struct TRecordingProgress : TSampleProgress {
    std::vector<std::string> Calls;
    void ShowStatus(const std::string& Text) override { Calls.push_back("status " + Text); }
    void ProcessMessages() override { Calls.push_back("pump"); }
};

class TableSampleReads : public testing::TestWithParam<TReadCase> {};

// Reads the case's file into a fresh sample, then compares fields, values and the progress calls.
TEST_P(TableSampleReads, NumericColumnsInTableOrder)
{
    const TReadCase& c = GetParam();
    TSample sample;
    TRecordingProgress progress;
    ReadTableSample(sample, c.MakeFile(), progress);
    // A fatal failure inside a helper ends just the helper. The macro ends this test too, before
    // the loop below indexes FFields with a count the sample may not have.
    ASSERT_NO_FATAL_FAILURE(ExpectSample(sample, c.Names, c.Records));
    // The same positions are held in two places, the list for the whole sample and each field's
    // own entry, and both are compared.
    EXPECT_EQ(sample.FTableFields, c.TableFieldIndexes);
    for (std::size_t j = 0; j < c.Names.size(); ++j)
        EXPECT_EQ(sample.FFields[j].TableFieldIndex, c.TableFieldIndexes[j]) << "field " << j;
    // Records without fields count here too: the table with no numeric columns expects two empty
    // rows, so the list is not empty and the progress calls are required.
    if (!c.Records.empty()) {
        EXPECT_EQ(progress.Calls, (std::vector<std::string>{"status загрузка данных", "pump"}));
    }
}

// Masses in code page 866 and 1251.
const std::string Mass866 = "\xAC\xA0\xE1\xE1\xA0";
// The same word in both encodings, its first letter being AC in one and EC in the other. The cases
// expect it back as UTF-8, so a reader that took the wrong code page would fail on the field name.
const std::string Mass1251 = "\xEC\xE0\xF1\xF1\xE0";

// Builds 3000 records whose values follow from the record number. Record 1234 holds 234 - 500 =
// -266 and 1234.5. The second column never repeats, so a record lost, doubled or read out of order
// at a block boundary shows up.
std::string ManyParadoxRecords()
{
    std::vector<TParadoxRecord> records;
    records.reserve(3000);
    for (int r = 0; r < 3000; ++r)
        records.push_back({std::to_string(r % 1000 - 500), std::to_string(r) + ".5"});
    return WriteParadox("many.db", {{"S", pxfShort, 2}, {"N", pxfNumber, 8}}, records);
}

// Computes the numbers that ManyParadoxRecords writes as text. The two formulas must be changed
// together.
std::vector<std::vector<double>> ManyParadoxValues()
{
    std::vector<std::vector<double>> values;
    values.reserve(3000);
    for (int r = 0; r < 3000; ++r)
        values.push_back({static_cast<double>(r % 1000 - 500), r + 0.5});
    return values;
}

// In these cases the expected positions count the table's columns from zero, including those
// passed over. Skipping the first column therefore gives 1, 2, 3 and not 0, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableSampleReads,
    testing::Values(
        TReadCase{"dBase N and F written by shapelib, character column passed over",
                  [] {
                      // Language driver 201 stands for code page 1251, which matches the encoding
                      // of the third column's name.
                      return WriteShapelibDbf(
                          "nf.dbf", "LDID/201",
                          {{"NAME", 'C', 10, 0}, {"COUNT", 'N', 5, 0}, {Mass1251, 'N', 10, 2}, {"RATE", 'F', 12, 4}},
                          {{"a", "7", "12.5", "-0.25"}, {"b", "-3", "0", "1000000"}});
                  },
                  {"COUNT", "масса", "RATE"},
                  {1, 2, 3},
                  {{7, 12.5, -0.25}, {-3, 0, 1000000}}},
        TReadCase{"dBase deleted records are not records",
                  [] {
                      // The last argument lists the rows to mark as deleted, counted from zero.
                      // Rows 0 and 2 go, so the one record left holds 2.
                      return WriteShapelibDbf("deleted.dbf", "", {{"X", 'N', 5, 0}}, {{"1"}, {"2"}, {"3"}}, {0, 2});
                  },
                  {"X"},
                  {0},
                  {{2}}},
        TReadCase{"dBase without numeric columns has records but no fields",
                  [] {
                      // The records are still counted although none of their columns is read,
                      // hence two empty rows in the expectation.
                      return WriteShapelibDbf("text.dbf", "", {{"NAME", 'C', 4, 0}}, {{"a"}, {"b"}});
                  },
                  {},
                  {},
                  {{}, {}}},
        TReadCase{
            "Visual FoxPro binary types, hidden null flags, names in 866",
            [] {
                // Currency is an integer scaled by 10,000, so 125000 reads as 12.5 and -1 as
                // -0.0001. Flag 0x02 marks a field that may be null, and 0x05 includes the bit for
                // a hidden system field. Each record ends in a zero byte for the null flags,
                // meaning that nothing is null. Adding the character '\0' appends that byte, where
                // adding the literal "\0" would append nothing.
                return WriteTempFile(
                    "vfp.dbf",
                    DbfBytes(0x30, 0x65,
                             {{"NAME", 'C', 4},
                              {"CNT", 'I', 4, 0x02},
                              {"PRICE", 'Y', 8},
                              {"W", 'B', 8},
                              {Mass866, 'N', 6},
                              {"_NullFlags", '0', 1, 0x05}},
                             {{"abcd" + Int32LE(7) + Int64LE(125000) + DoubleLE(-0.5) + Text("3.25", 6) + '\0'},
                              {"wxyz" + Int32LE(-2147483647) + Int64LE(-1) + DoubleLE(1e300) + Text("-1", 6) + '\0'}}));
            },
            {"CNT", "PRICE", "W", "масса"},
            {1, 2, 3, 4},
            {{7, 12.5, -0.5, 3.25}, {-2147483647, -0.0001, 1e300, -1}}},
        TReadCase{
            "dBase 7 descriptors, flipped integers and doubles, binary memo passed over",
            [] {
                // Type B is a ten-byte memo reference in this version, while in Visual FoxPro it
                // is a double, so it is skipped here and position 3 is missing from the expected
                // list. The zeros in the second record are real values: flipped, they begin with
                // the byte 80. The text 1e3 shows that a numeric column may use an exponent.
                return WriteTempFile(
                    "dbase7.dbf",
                    DbfBytes(0x04, 0xC9,
                             {{"A_NAME_OF_THIRTY_ONE_CHARACTERS", 'I', 4},
                              {"ID", '+', 4},
                              {"X", 'O', 8},
                              {"M", 'B', 10},
                              {"N", 'N', 5}},
                             {{Int32Flipped(-5) + Int32Flipped(1) + DoubleFlipped(-2.5) + "0000000001" + Text("42", 5)},
                              {Int32Flipped(0) + Int32Flipped(2) + DoubleFlipped(0.0) + "          " + Text("-0.5", 5)},
                              {Int32Flipped(2147483647) + Int32Flipped(3) + DoubleFlipped(1e-300) + "0000000002" +
                               Text("1e3", 5)}}));
            },
            {"A_NAME_OF_THIRTY_ONE_CHARACTERS", "ID", "X", "N"},
            {0, 1, 2, 4},
            {{-5, 1, -2.5, 42}, {0, 2, 0, -0.5}, {2147483647, 3, 1e-300, 1000}}},
        TReadCase{"Paradox numeric types, alpha and date passed over",
                  [] {
                      // The third record lacks its alpha and date cells, which must do no harm
                      // because those columns are not read. Its zeros are stored values and have
                      // to come back as 0, not be taken for missing ones. Columns 0 and 6 are the
                      // ones left out of the expected positions.
                      return WriteParadox(
                          "types.db",
                          {{"Name", pxfAlpha, 10},
                           {"S", pxfShort, 2},
                           {"L", pxfLong, 4},
                           {"A", pxfAutoInc, 4},
                           {Mass1251, pxfNumber, 8},
                           {"C", pxfCurrency, 8},
                           {"D", pxfDate, 4},
                           {"B", pxfBCD, 17, 2}},
                          {{"x", "-7", "123456", "1", "2.5", "12.5", "730000", "12.34"},
                           {"y", "32767", "-2147483647", "2", "-1e-300", "0", "730001", "-0.01"},
                           {std::nullopt, "0", "0", "3", "0", "-12.5", std::nullopt, "1234567890123.45"}});
                  },
                  {"S", "L", "A", "масса", "C", "B"},
                  {1, 2, 3, 4, 5, 7},
                  {{-7, 123456, 1, 2.5, 12.5, 12.34},
                   {32767, -2147483647, 2, -1e-300, 0, -0.01},
                   {0, 0, 3, 0, -12.5, 1234567890123.45}}},
        TReadCase{"Paradox names in 866",
                  [] {
                      // The code page is passed on to the table's header, so the reader has to
                      // take it from there to decode the name.
                      return WriteParadox("cp866.db", {{Mass866, pxfLong, 4}}, {{"5"}}, 866);
                  },
                  {"масса"},
                  {0},
                  {{5}}},
        TReadCase{
            "Paradox records over many data blocks", ManyParadoxRecords, {"S", "N"}, {0, 1}, ManyParadoxValues()}),
    [](const testing::TestParamInfo<TReadCase>& info) { return TestName(info.param.What); });

// The expected message is a function of the path, because some messages quote the file's full path
// and that is known only once the file has been made.
struct TFailureCase {
    const char* What;
    std::function<std::string()> MakeFile;
    std::function<std::string(const std::string& Path)> Message;
};

// Serves the failure cases as the overload above serves the reading ones.
void PrintTo(const TFailureCase& c, std::ostream* out)
{
    *out << c.What;
}

class TableSampleFails : public testing::TestWithParam<TFailureCase> {};

// A failed read must throw EKorvalisError with the exact text, print nothing to stderr and leave
// the caller's sample unchanged.
TEST_P(TableSampleFails, WithItsMessageAndNothingChanged)
{
    const TFailureCase& c = GetParam();
    const std::string path = c.MakeFile();
    TSample sample;
    // Values other than the defaults, so that a reader which cleared or partly filled the sample
    // before failing would be noticed by the checks at the end.
    sample.FFieldCount = 1;
    sample.FFields.resize(1);
    sample.FRecordCount = 9;
    TSampleProgress progress;
    // Begins after the file has been made, so output of the writing libraries is not counted
    // against the reader.
    testing::internal::CaptureStderr();
    try {
        ReadTableSample(sample, path, progress);
        // Reached just when the read returns normally. The failure is non-fatal, so the capture is
        // still ended below.
        ADD_FAILURE() << "no error";
    } catch (const EKorvalisError& e) {
        // The expected side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(e.what(), c.Message(path));
    }
    // Fetching the text also ends the capture, which googletest needs before another one can
    // start.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sample.FFieldCount, 1);
    EXPECT_EQ(sample.FRecordCount, 9);
}

// This message names the field but not the file, so the path is ignored. The name is captured by
// value because the returned function outlives the argument; the same holds for the two helpers
// below.
std::function<std::string(const std::string&)> BadValue(const std::string& Field)
{
    return [Field](const std::string&) { return "Неверное значение или пропуск в таблице. Поле " + Field; };
}

// For files that were recognised as tables but contradict themselves.
std::function<std::string(const std::string&)> Damaged(const std::string& Reason)
{
    return [Reason](const std::string& Path) { return "Таблица " + Path + " повреждена: " + Reason; };
}

// For files that are refused as a whole, before their contents are looked at as records.
std::function<std::string(const std::string&)> CannotOpen(const std::string& Reason)
{
    return [Reason](const std::string& Path) { return "Не удаётся открыть таблицу " + Path + ": " + Reason; };
}

// A valid two-record dBase III table of the numeric fields A and B, as bytes.
std::string TwoRecords()
{
    // The damage cases rely on this layout. The header takes 32 + 2 * 32 + 1 = 97 bytes, with its
    // terminator at offset 96. The records take 1 + 4 + 4 = 9 bytes each and start at 97 and 106.
    // The end mark stands at 115, which makes 116 bytes in total.
    return DbfBytes(0x03, 0, {{"A", 'N', 4}, {"B", 'N', 4}},
                    {{Text("1", 4) + Text("2", 4)}, {Text("3", 4) + Text("4", 4)}});
}

// Overwrites bytes in a copy and keeps the length, provided the patch fits before the end. A patch
// containing zero bytes needs a string built with an explicit length, since a plain literal would
// stop at the first zero. An offset past the end throws.
std::string Patched(std::string Bytes, std::size_t At, const std::string& With)
{
    return Bytes.replace(At, With.size(), With);
}

// Writes a valid table of two 12-byte records. The cases read its bytes back and store the damaged
// copy under another name.
std::string ParadoxOfTwo()
{
    return WriteParadox("two.db", {{"L", pxfLong, 4}, {"N", pxfNumber, 8}}, {{"1", "1.5"}, {"2", "2.5"}});
}

// These tables have a sound structure, but a value in a numeric column is absent or unusable. The
// expected message names the column at fault. A table with no records left counts as a missing
// value in its first numeric column.
INSTANTIATE_TEST_SUITE_P(
    BadValues, TableSampleFails,
    testing::Values(
        TFailureCase{"dBase null written by shapelib in the first record",
                     [] {
                         // The first column is filled, so naming it would be wrong: the report has
                         // to point at the second.
                         return WriteShapelibDbf("null.dbf", "", {{"X", 'N', 5, 0}, {"COUNT", 'N', 5, 0}},
                                                 {{"1", std::nullopt}});
                     },
                     BadValue("COUNT")},
        TFailureCase{"dBase blank value in a later record",
                     [] {
                         // The first record is complete, so this fails only if records after the
                         // first are checked as well.
                         return WriteTempFile("blank.dbf",
                                              DbfBytes(0x03, 0, {{"A", 'N', 4}, {"B", 'N', 4}},
                                                       {{Text("1", 4) + Text("2", 4)}, {Text("3", 4) + "    "}}));
                     },
                     BadValue("B")},
        TFailureCase{"the earlier record's missing value is reported first",
                     [] {
                         // Record 1 lacks B and record 2 lacks A. Going record by record meets B
                         // first; a check that went column by column would name A instead.
                         return WriteTempFile("order.dbf",
                                              DbfBytes(0x03, 0, {{"A", 'N', 4}, {"B", 'N', 4}},
                                                       {{Text("1", 4) + "    "}, {"    " + Text("4", 4)}}));
                     },
                     BadValue("B")},
        TFailureCase{"dBase decimal comma",
                     [] {
                         return WriteTempFile("comma.dbf", DbfBytes(0x03, 0, {{"A", 'N', 4}}, {{Text("1,5", 4)}}));
                     },
                     BadValue("A")},
        TFailureCase{
            "Visual FoxPro null bit, numbered after a varchar's two bits",
            [] {
                // A nullable varchar takes two bits, so V has bits 0 and 1, P has bit 2 and Q has
                // bit 3. The first record's 0x03 touches V alone, which is not numeric and so does
                // no harm. The second record's 0x08 is Q's bit. Counting one bit for V would blame
                // P in the first record.
                return WriteTempFile(
                    "vfpnull.dbf",
                    DbfBytes(
                        0x30, 0,
                        {{"V", 'V', 3, 0x02}, {"P", 'I', 4, 0x02}, {"Q", 'B', 8, 0x02}, {"_NullFlags", '0', 1, 0x05}},
                        {{"abc" + Int32LE(1) + DoubleLE(1) + "\x03"}, {"abc" + Int32LE(1) + DoubleLE(1) + "\x08"}}));
            },
            BadValue("Q")},
        TFailureCase{"Visual FoxPro null bit under the hidden field's name in capitals",
                     [] {
                         // The flags field must be found whatever the case of its name. P is the
                         // first nullable field and owns bit 0, which is set in the second record.
                         return WriteTempFile("vfpcaps.dbf",
                                              DbfBytes(0x30, 0, {{"P", 'I', 4, 0x02}, {"_NULLFLAGS", '0', 1, 0x05}},
                                                       {{Int32LE(1) + std::string(1, '\0')}, {Int32LE(2) + "\x01"}}));
                     },
                     BadValue("P")},
        TFailureCase{"dBase 7 double of zero bytes",
                     [] {
                         // Eight zero bytes mean a missing value here, since a stored 0.0 begins
                         // with the byte 80.
                         return WriteTempFile("o.dbf", DbfBytes(0x04, 0, {{"X", 'O', 8}}, {{std::string(8, '\0')}}));
                     },
                     BadValue("X")},
        TFailureCase{"dBase 7 integer of zero bytes",
                     [] {
                         // Version 0x8C has the same low three bits as 0x04, so this also checks
                         // that the dBase 7 layout is recognised under a second version byte.
                         return WriteTempFile("i.dbf", DbfBytes(0x8C, 0, {{"X", 'I', 4}}, {{std::string(4, '\0')}}));
                     },
                     BadValue("X")},
        TFailureCase{"Visual FoxPro double that is not a number",
                     [] {
                         // The first record holds a plain 1, so the column is accepted until its
                         // second value is reached.
                         return WriteTempFile(
                             "nan.dbf", DbfBytes(0x30, 0, {{"Q", 'B', 8}}, {{DoubleLE(1)}, {DoubleLE(std::nan(""))}}));
                     },
                     BadValue("Q")},
        TFailureCase{
            "dBase 7 infinite double",
            [] {
                // The flipped form of infinity is FF F0 followed by zeros. It is not the
                // missing-value pattern, so it has to be rejected as a number that is not finite.
                return WriteTempFile("inf.dbf", DbfBytes(0x04, 0, {{"X", 'O', 8}}, {{DoubleFlipped(HUGE_VAL)}}));
            },
            BadValue("X")},
        TFailureCase{"Paradox number that is not a number",
                     [] {
                         // 1.5 is stored as BF F8 00 ...; with the exponent's bits all set it is a NaN.
                         const std::string path = WriteParadox("nan.db", {{"N", pxfNumber, 8}}, {{"1.5"}});
                         // Searching for the stored pattern avoids a fixed offset into the data
                         // block. If the pattern were absent, find would return npos and the patch
                         // would throw, so the test could not pass by accident.
                         std::string bytes = GetFile(path);
                         const std::string one5("\xBF\xF8\0\0\0\0\0\0", 8);
                         return WriteTempFile("nan.db", Patched(bytes, bytes.find(one5), "\xFF"));
                     },
                     BadValue("N")},
        TFailureCase{
            "dBase without records names the first numeric column",
            [] {
                // With no record to look at, the error falls on the first column that would have
                // been read, which is X and not the character column before it.
                return WriteShapelibDbf("empty.dbf", "", {{"NAME", 'C', 4, 0}, {"X", 'N', 5, 0}, {"Y", 'N', 5, 0}}, {});
            },
            BadValue("X")},
        TFailureCase{"dBase whose records are all deleted",
                     [] {
                         // Deleted rows do not count, so a table with nothing else behaves like
                         // one without records.
                         return WriteShapelibDbf("alldeleted.dbf", "", {{"X", 'N', 5, 0}}, {{"1"}}, {0});
                     },
                     BadValue("X")},
        TFailureCase{"Paradox missing long in a later record",
                     [] {
                         // A missing cell is stored as zero bytes, while the number 0 in a long
                         // has its top bit set.
                         return WriteParadox("missing.db", {{"N", pxfNumber, 8}, {"L", pxfLong, 4}},
                                             {{"1", "1"}, {"2", std::nullopt}});
                     },
                     BadValue("L")},
        TFailureCase{
            "Paradox missing number in the first record",
            [] {
                return WriteParadox("missingn.db", {{"S", pxfShort, 2}, {"N", pxfNumber, 8}}, {{"1", std::nullopt}});
            },
            BadValue("N")},
        TFailureCase{"Paradox missing BCD",
                     [] {
                         // BCD has a storage form of its own, so its missing value is checked
                         // apart from the integers and doubles.
                         return WriteParadox("missingb.db", {{"B", pxfBCD, 17, 2}}, {{std::nullopt}});
                     },
                     BadValue("B")},
        TFailureCase{"Paradox without records",
                     [] {
                         return WriteParadox("norecords.db", {{"T", pxfAlpha, 4}, {"S", pxfShort, 2}}, {});
                     },
                     BadValue("S")}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return TestName(info.param.What); });

// Here the file itself is missing, foreign or inconsistent. The dBase patches aim at header
// fields: offset 0 is the version, 4 the record count, 8 the header length and 10 the record
// length, the last three stored low byte first. Offset 97 + 9 = 106 is the delete flag of the
// second record. Each patch leaves the rest valid, so that one rule is broken at a time.
INSTANTIATE_TEST_SUITE_P(
    DamagedTables, TableSampleFails,
    testing::Values(
        TFailureCase{"missing file", [] { return (TestFolder.Path() / "none.dbf").string(); },
                     CannotOpen("файл не найден")},
        TFailureCase{"a folder named as a dBase table",
                     [] {
                         const auto path = TestFolder.Path() / "folder.dbf";
                         // Succeeds also when the folder is already there. The path exists, so the
                         // reader must tell a folder apart from a missing file.
                         std::filesystem::create_directories(path);
                         return path.string();
                     },
                     CannotOpen("это папка, а не файл")},
        TFailureCase{"a folder named as a Paradox table",
                     [] {
                         // Repeated under the other extension, so that both kinds of table give
                         // the same message for a folder.
                         const auto path = TestFolder.Path() / "folder.db";
                         std::filesystem::create_directories(path);
                         return path.string();
                     },
                     CannotOpen("это папка, а не файл")},
        TFailureCase{"Paradox header counting more fields than it holds",
                     [] { return WriteTempFile("fields.db", Patched(GetFile(ParadoxOfTwo()), 0x21, "\xF7\xFF")); },
                     Damaged("неверная длина заголовка")},
        TFailureCase{"Paradox field names without their terminating zeros",
                     [] {
                         // The names stand one after another, each closed by a zero byte. The
                         // explicit length of 4 keeps the zeros in the search pattern.
                         std::string bytes = GetFile(ParadoxOfTwo());
                         const std::size_t names = bytes.find(std::string("L\0N\0", 4));
                         // The header's size is stored at offset 2, low byte first. The cast stops
                         // a low byte of 80 or more from being extended with its sign.
                         const std::size_t headerSize = static_cast<unsigned char>(bytes[2]) | bytes[3] << 8;
                         // Fills the header from the first name to its end with a letter, so no
                         // zero is left there to end a name. The length stays the same and the
                         // data blocks do not move.
                         return WriteTempFile(
                             "names.db",
                             bytes.replace(names, headerSize - names, std::string(headerSize - names, 'x')));
                     },
                     Damaged("имена полей не завершены")},
        TFailureCase{"Paradox block of an unknown size",
                     [] { return WriteTempFile("block.db", Patched(GetFile(ParadoxOfTwo()), 5, "\x05")); },
                     Damaged("неверный размер блока")},
        TFailureCase{"unknown extension", [] { return WriteTempFile("table.xls", TwoRecords()); },
                     CannotOpen("таблицы с таким расширением не читаются")},
        TFailureCase{"not a dBase file", [] { return WriteTempFile("text.dbf", Patched(TwoRecords(), 0, "x")); },
                     CannotOpen("это не таблица dBase")},
        TFailureCase{"file shorter than the main header",
                     [] { return WriteTempFile("short.dbf", TwoRecords().substr(0, 20)); },
                     Damaged("файл короче заголовка")},
        TFailureCase{"header longer than the file",
                     [] { return WriteTempFile("longhead.dbf", Patched(TwoRecords(), 8, "\xFF\xFF")); },
                     Damaged("неверная длина заголовка")},
        TFailureCase{"descriptors without their terminator",
                     [] { return WriteTempFile("noterm.dbf", Patched(TwoRecords(), 96, "X")); },
                     Damaged("описания полей не завершены")},
        TFailureCase{"more records counted than the file holds",
                     [] { return WriteTempFile("count.dbf", Patched(TwoRecords(), 4, "\x03")); },
                     Damaged("в файле меньше записей, чем указано в заголовке")},
        TFailureCase{"absurd record count",
                     [] { return WriteTempFile("huge.dbf", Patched(TwoRecords(), 4, "\xFF\xFF\xFF\xFF")); },
                     Damaged("в файле меньше записей, чем указано в заголовке")},
        TFailureCase{"file cut inside the last record",
                     [] {
                         // Of the 116 bytes 112 remain: the end mark and the last three bytes of
                         // the second record are gone. Cutting one byte would remove just the end
                         // mark and leave the records whole.
                         const std::string b = TwoRecords();
                         return WriteTempFile("cut.dbf", b.substr(0, b.size() - 4));
                     },
                     Damaged("в файле меньше записей, чем указано в заголовке")},
        TFailureCase{"fields longer than the record",
                     [] { return WriteTempFile("reclen.dbf", Patched(TwoRecords(), 10, "\x05")); },
                     Damaged("поля длиннее записи")},
        TFailureCase{
            "nameless field of zero length is named by its number",
            [] {
                // Fields are numbered from one in the message, so the second descriptor is
                // reported as number 2.
                return WriteTempFile("nameless.dbf", DbfBytes(0x03, 0, {{"A", 'N', 2}, {"", 'N', 0}}, {{"12"}}));
            },
            Damaged("у поля № 2 без имени нулевая длина")},
        TFailureCase{"field of zero length",
                     [] {
                         // The record length still agrees with the sum of the fields, 1 + 0 + 2 =
                         // 3, so the zero length itself has to be noticed.
                         return WriteTempFile("zero.dbf", DbfBytes(0x03, 0, {{"A", 'N', 0}, {"B", 'N', 2}}, {{"12"}}));
                     },
                     Damaged("у поля A нулевая длина")},
        TFailureCase{
            "binary integer of the wrong length",
            [] {
                // An integer takes four bytes. The record really is 201 bytes long, so the sizes
                // agree with each other and the field's type alone shows the mistake.
                return WriteTempFile("ilen.dbf", DbfBytes(0x30, 0, {{"CNT", 'I', 200}}, {{std::string(200, '\0')}}));
            },
            Damaged("у поля CNT неверная длина")},
        TFailureCase{
            "nullable field without null flags",
            [] {
                // The field is marked as nullable, but no column holds the null bits, so the
                // reader could not tell whether the value is present.
                return WriteTempFile("noflags.dbf", DbfBytes(0x31, 0, {{"CNT", 'I', 4, 0x02}}, {{Int32LE(1)}}));
            },
            Damaged("нет признака пустого значения для поля CNT")},
        TFailureCase{"records out of step with the header",
                     [] { return WriteTempFile("flag.dbf", Patched(TwoRecords(), 97 + 9, "X")); },
                     Damaged("неверный признак удаления у записи 2")},
        TFailureCase{"Paradox: not a table",
                     [] {
                         // A fixed seed gives the same bytes on each run and platform, because the
                         // standard defines this generator's sequence.
                         std::mt19937 random(7);
                         std::string bytes(4096, '\0');
                         for (char& b : bytes)
                             b = static_cast<char>(random());
                         return WriteTempFile("random.db", bytes);
                     },
                     CannotOpen("это не таблица Paradox")},
        TFailureCase{"Paradox: encrypted",
                     [] { return WriteTempFile("secret.db", Patched(GetFile(ParadoxOfTwo()), 0x5C, "\x01")); },
                     CannotOpen("таблица защищена паролем")},
        TFailureCase{"Paradox: one record more counted than the blocks hold",
                     [] { return WriteTempFile("plusone.db", Patched(GetFile(ParadoxOfTwo()), 6, "\x03")); },
                     Damaged("в блоках данных не столько записей, сколько указано в заголовке")},
        TFailureCase{"Paradox: chain of blocks that loops",
                     [] { return WriteTempFile("loop.db", Patched(GetFile(ParadoxOfTwo()), 0x800, "\x01")); },
                     Damaged("нарушена цепочка блоков данных")},
        TFailureCase{
            "Paradox: more records counted than the file holds",
            [] { return WriteTempFile("count.db", Patched(GetFile(ParadoxOfTwo()), 6, std::string("\x00\x10", 2))); },
            Damaged("в файле меньше записей, чем указано в заголовке")},
        TFailureCase{"Paradox: file cut inside its data block",
                     [] {
                         // A data block is stored at its full size with the records at its front,
                         // so a short cut would take just the unused tail. Removing 2040 bytes
                         // reaches into the records themselves.
                         const std::string b = GetFile(ParadoxOfTwo());
                         return WriteTempFile("cut.db", b.substr(0, b.size() - 2040));
                     },
                     Damaged("в файле меньше записей, чем указано в заголовке")}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return TestName(info.param.What); });

} // namespace
