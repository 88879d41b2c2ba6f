// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvSample.h"

#include "Errors.h"
#include "ExpectSample.h"
#include "TempFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Feeds byte strings, written to temporary files, to the CSV reader and checks either the sample
// it fills or the exact message it throws. The layout cases go through ReadCsvSample into
// ExpectSample; the bad inputs must raise EKorvalisError and leave a new sample without fields.
// Two larger tests build files of more than one chunk, and one of them reads each file in three
// ways that must agree. Every read starts with a new TSample, so cases share nothing but the
// folder of temporary files.
struct TCsvCase {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Names;
    std::vector<std::vector<double>> Records;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by its name
// in failure messages, in place of the object's raw bytes.
void PrintTo(const TCsvCase& c, std::ostream* out)
{
    *out << c.What;
}

// The parameterised tests are registered under the prefix "Layouts/", so the plain TEST cases
// further down can use the same suite name without a clash. Those do not derive from this fixture
// and have no GetParam.
class CsvSampleReads : public testing::TestWithParam<TCsvCase> {};

TEST_P(CsvSampleReads, NamesAndRecords)
{
    const TCsvCase& c = GetParam();
    TSample sample;
    ReadCsvSample(sample, WriteTempFile("sample.csv", c.Bytes));
    ExpectSample(sample, c.Names, c.Records);
}

// The delimiter decides how a comma reads: with semicolons or tabs "1,5" is 1.5, with commas it is
// two cells. The header "a,b";c;d has two semicolons against one comma and must split into three
// names. Names come out in UTF-8 whether the file was UTF-8 or code page 1251, without the
// byte-order mark. A header without rows is a valid sample of no records.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CsvSampleReads,
    testing::Values(
        TCsvCase{"comma", "x,y\n1,2\n3.5,-4\n", {"x", "y"}, {{1, 2}, {3.5, -4}}},
        TCsvCase{
            "semicolon with decimal commas", "x;y\r\n1,5;2\r\n-0,25;3.5\r\n", {"x", "y"}, {{1.5, 2}, {-0.25, 3.5}}},
        TCsvCase{"tab with decimal commas", "x\ty\n1,5\t+2e3\n", {"x", "y"}, {{1.5, 2000}}},
        TCsvCase{"semicolons outnumber commas in names", "\"a,b\";c;d\n1;2;3\n", {"a,b", "c", "d"}, {{1, 2, 3}}},
        TCsvCase{"single column", "only\n7\n8\n", {"only"}, {{7}, {8}}},
        TCsvCase{"quoted names and numbers",
                 "\"x \"\"first\"\"\",\"y\nsecond line\"\n\"1.5\",\" 2 \"\n",
                 {"x \"first\"", "y\nsecond line"},
                 {{1.5, 2}}},
        TCsvCase{"blanks around unquoted cells, blank lines, no final line end",
                 "x , y\n\n 1 , 2 \n\r\n3,4",
                 {"x", "y"},
                 {{1, 2}, {3, 4}}},
        TCsvCase{"CR line ends", "x,y\r1,2\r3,4\r", {"x", "y"}, {{1, 2}, {3, 4}}},
        TCsvCase{"UTF-8 names with a byte-order mark", "\xEF\xBB\xBFДлина,Вес\n1,2\n", {"Длина", "Вес"}, {{1, 2}}},
        TCsvCase{"code page 1251 names", "\xC4\xEB\xE8\xED\xE0;\xC2\xE5\xF1\n1;2\n", {"Длина", "Вес"}, {{1, 2}}},
        TCsvCase{"exponents and points", "a,b,c,d\n1e-3,.5,5.,1E+2\n", {"a", "b", "c", "d"}, {{0.001, 0.5, 5, 100}}},
        TCsvCase{"header only", "a,b\n", {"a", "b"}, {}}));

TEST(CsvSampleFails, NamingTheLineAndTheColumn)
{
    const struct {
        const char* What;
        // A hex escape takes in every hex digit after it, so the control byte case ends its
        // literal after \x01; joined with the 2 it would be the single byte 0x12.
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {"empty cell", "x,y\n1,2\n3,\n", "Ошибка в файле CSV, строка 3, столбец 2 (y): пустая ячейка"},
        {"word", "x;y\n\n1;abc\n", "Ошибка в файле CSV, строка 3, столбец 2 (y): «abc» не является числом"},
        {"decimal comma with comma delimiter", "x,y\n\"1,5\",2\n",
         "Ошибка в файле CSV, строка 2, столбец 1 (x): «1,5» не является числом"},
        {"word in code page 1251", "x\n\xE0\xE1\xE2\n",
         "Ошибка в файле CSV, строка 2, столбец 1 (x): «абв» не является числом"},
        {"control bytes",
         "x\n1\x01"
         "2\n",
         "Ошибка в файле CSV, строка 2, столбец 1 (x): «1?2» не является числом"},
        {"long cell", "x\n" + std::string(30, 'x') + std::string(1000, '\xFF') + "\n",
         "Ошибка в файле CSV, строка 2, столбец 1 (x): «" + std::string(30, 'x') + "яяяяяяяяяя…» не является числом"},
        {"infinity", "x\ninf\n", "Ошибка в файле CSV, строка 2, столбец 1 (x): «inf» не является числом"},
        {"beyond a double", "x\n1e999\n", "Ошибка в файле CSV, строка 2, столбец 1 (x): «1e999» не является числом"},
        {"two points", "x;y\n1;1.234,5\n", "Ошибка в файле CSV, строка 2, столбец 2 (y): «1.234,5» не является числом"},
        {"too few cells", "x,y,z\r\n1,2,3\r\n4,5\r\n", "Ошибка в файле CSV, строка 3: ячеек 2, а полей в заголовке 3"},
        {"too many cells", "x,y\n1,2,3\n", "Ошибка в файле CSV, строка 2: ячеек 3, а полей в заголовке 2"},
        {"line after a quoted line end", "x,\"y\nz\"\n1,2\n1\n",
         "Ошибка в файле CSV, строка 4: ячеек 1, а полей в заголовке 2"},
        {"empty name", "x,,z\n1,2,3\n", "Ошибка в файле CSV, строка 1, столбец 2: пустое имя поля"},
        {"stray quote", "x,y\n1,2\"3\n", "Ошибка в файле CSV, строка 2: неверно расставлены кавычки"},
        {"unterminated quote", "x,y\n1,\"2\n", "Ошибка в файле CSV, строка 2: неверно расставлены кавычки"},
        {"unterminated quote opening a row", "x,y\n1,2\n\"3,4\n",
         "Ошибка в файле CSV, строка 3: неверно расставлены кавычки"},
        {"stray quote in the first cell of a row", "x,y\n1,2\n3\"4,5\n",
         "Ошибка в файле CSV, строка 3: неверно расставлены кавычки"},
        {"empty file", "", "Ошибка в файле CSV: нет строки заголовка"},
        {"blank lines only", "\r\n\n", "Ошибка в файле CSV: нет строки заголовка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TSample sample;
        try {
            ReadCsvSample(sample, WriteTempFile("bad.csv", c.Bytes));
            // This records a failure but does not throw or return, so the check after the catch
            // and the remaining cases still run.
            ADD_FAILURE() << "read without error";
        } catch (const EKorvalisError& e) {
            EXPECT_EQ(e.what(), c.Message);
        }
        // Holds also where good rows came before the bad one, as in "x,y\n1,2\n3,\n": a failed
        // read hands over nothing of what it had read.
        EXPECT_EQ(sample.FFieldCount, 0);
    }
}

// Rows and quoted cells that straddle the reader's chunks.
TEST(CsvSampleReads, AFileLargerThanOneChunk)
{
    std::string bytes = "n;\"twice n\"\r\n";
    // Makes about 2.1 MB, more than two chunks of 1 << 20 bytes, so chunk ends fall among the rows
    // at least twice.
    const int count = 120000;
    // Row 7 is 7;"14,0" and must read as 7 and 14: the second cell is quoted and has a decimal
    // comma.
    for (int i = 0; i < count; ++i)
        bytes += std::to_string(i) + ";\"" + std::to_string(i * 2) + ",0\"\r\n";
    TSample sample;
    ReadCsvSample(sample, WriteTempFile("large.csv", bytes));
    // Fatal, because the loop below indexes the values up to count.
    ASSERT_EQ(sample.FRecordCount, count);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(sample.FFields[0].Values[i], i);
        ASSERT_EQ(sample.FFields[1].Values[i], 2.0 * i);
    }
}

// What a read gives: the sample, or the message it failed with.
struct TCsvOutcome {
    // Empty after a read that succeeded. After a failure this is set and the two lists below stay
    // empty.
    std::string Message;
    std::vector<std::string> Names;
    // One vector per field, as the sample stores them, unlike the records of TCsvCase, which go
    // row by row.
    std::vector<std::vector<double>> Columns;
};

// PlainRows chooses who reads the rows without quotes. Only EKorvalisError becomes part of the
// outcome; another exception leaves the function and fails the test.
TCsvOutcome ReadCsvOutcome(const std::string& Path, TCsvPlainRows PlainRows)
{
    TCsvOutcome outcome;
    TSample sample;
    try {
        ReadCsvSample(sample, Path, PlainRows);
    } catch (const EKorvalisError& e) {
        outcome.Message = e.what();
        // Returns before the sample is looked at, so a failed read is compared by its message
        // alone.
        return outcome;
    }
    for (const TFieldInfo& field : sample.FFields) {
        outcome.Names.push_back(field.Name);
        outcome.Columns.push_back(field.Values);
    }
    return outcome;
}

// Rows without quotes are read by the reader's own scan, every other line by
// the CSV parser; reading every line with the parser gives the same sample or
// the same message, also where the two ways meet (line ends of every kind,
// blanks, quoted cells over several lines, the chunk boundary).
TEST(CsvSampleReads, PlainRowsAsTheParserReadsThem)
{
    std::string chunkEdge = "x,y\r\n";
    // The header has 5 bytes and each row 7, so the loop stops after 149,795 rows at exactly
    // 1,048,570 bytes, right after a line end.
    while (chunkEdge.size() < (1 << 20) - 6)
        chunkEdge += "12,-3\r\n";
    // Adds five digits to reach 1,048,575 bytes, which makes the CR appended next the last byte of
    // the first chunk and the LF the first byte of the second.
    chunkEdge.resize((1 << 20) - 1, '1');
    chunkEdge += "\r\n4,5\r\n"; // the first chunk ends between CR and LF
    // The header is the longest line here: 300,000 names take about 2.3 MB, while the row of
    // one-digit values below takes 600,000 bytes.
    std::string longRow = "a";
    for (int i = 1; i < 300000; ++i)
        longRow += ",c" + std::to_string(i);
    longRow += "\n";
    for (int i = 0; i < 300000; ++i)
        longRow += std::to_string(i % 10) + (i + 1 < 300000 ? "," : "\n");
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"plain rows", "x,y\n1,2\n-3.25,+4\n-0,0.5\n"},
        {"every line end", "x,y\r1,2\r\n3,4\n5,6\r\r\n\n7,8"},
        {"a CR, blanks, then an LF", "x,y\n1,2\r   \n3,4\r\t\n5,6\n"},
        {"blanks and tabs around cells", "x;y\n \t1,5 ;\t-2,25\t\n"},
        {"tab delimiter", "x\ty\n 1\t2 \n3,5\t4\n"},
        {"tab delimiter, an empty cell before a blank", "x\ty\n1,5\t\t 2 \n"},
        {"quoted cells over lines, then plain rows", "x,y\n\"1\n\",2\n3,\"4\"\"\"\n5,6\n"},
        {"a quoted line end inside a plain-looking line", "x,y\n1,\"2\n3,4\n5\",6\n7,8\n"},
        {"numbers of every shape", "x,y,z\n1e5,.5,5.\n12345678,0.12345678,1234567.1234567\n"},
        {"numbers at the edges of the common shape",
         "a,b,c,d\n1234567.12345678,-1234567.1234567,-1234567.123456789,+0.1\n-0,0000001,1.,-.5\n"
         "7,-1.2345e-01,3E+22,9.87654321e-14\n1e023,2.5e-3,4e+0,6.02214076e23\n"
         "1.7976931348623157e308,1e-400,-0.0e-5,12e-22\n"},
        {"a number beyond the range of a double", "a,b\n1,2e5\n1,2e308\n"},
        {"an exponent without digits", "a,b\n1,1.5e\n"},
        {"an exponent and a letter", "a,b\n1,1.5e-3x\n"},
        {"exponents and decimal commas", "a;b;c\n-1,2345e-01;7,5E2;1e-22\n1;2e5,5;3\n"},
        {"decimal commas", "x;y\n1,5;2,25\n3,0;4\n"},
        {"an empty cell", "x,y\n1,2\n3,\n"},
        {"a word", "x,y\n1,2\n3,abc\n"},
        {"too few cells", "x,y\r\n1,2\r\n3\r\n"},
        {"too many cells", "x,y\n1,2,3\n"},
        {"a stray quote after plain rows", "x,y\n1,2\n3,4\"\n"},
        {"an open quote at the end", "x,y\n1,2\n\"3,4\n5,6\n"},
        {"the first chunk ends between CR and LF", chunkEdge},
        {"a row longer than a chunk", longRow},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTempFile("compare.csv", c.Bytes);
        // The parser's outcome is the reference; both scans read the same file and are held
        // against it.
        const TCsvOutcome parser = ReadCsvOutcome(path, TCsvPlainRows::Parser);
        for (const TCsvPlainRows scan : {TCsvPlainRows::OwnScan, TCsvPlainRows::OwnScanBaseline}) {
            SCOPED_TRACE(std::string(c.What) + (scan == TCsvPlainRows::OwnScan ? "" : ", baseline conversion"));
            const TCsvOutcome own = ReadCsvOutcome(path, scan);
            EXPECT_EQ(own.Message, parser.Message);
            EXPECT_EQ(own.Names, parser.Names);
            // The sizes are checked fatally before the loops index both sides. A failure here ends
            // the whole test, so later cases do not run.
            ASSERT_EQ(own.Columns.size(), parser.Columns.size());
            for (std::size_t j = 0; j < own.Columns.size(); ++j) {
                ASSERT_EQ(own.Columns[j].size(), parser.Columns[j].size());
                // -0.0 equals 0.0, so the comparison of values below would not notice a lost sign.
                // The row "-0,0.5" in the first case depends on this loop.
                for (std::size_t r = 0; r < own.Columns[j].size(); ++r)
                    ASSERT_EQ(std::signbit(own.Columns[j][r]), std::signbit(parser.Columns[j][r])) << r;
                EXPECT_EQ(own.Columns[j], parser.Columns[j]);
            }
        }
    }
}

TEST(CsvSampleFails, OnAMissingFile)
{
    TSample sample;
    // The folder exists and only the file is absent, so the message must give the file as the
    // reason.
    const std::string name = TestFolder.Path().string() + "/missing.csv";
    try {
        ReadCsvSample(sample, name);
        ADD_FAILURE() << "read without error";
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(std::string(e.what()), "Не удаётся открыть файл " + name + ": файл не найден");
    }
}

} // namespace
